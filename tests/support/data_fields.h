// The fields of a data object as one comparable record, and the small data
// sets the persistence tests round-trip: a regular 3 x 4 grid, an irregular
// 4 x 3 grid with row spacings 1, 2, 3, and two point series of 3 and 1
// points.
#ifndef PLEXA_TESTS_DATA_FIELDS_H
#define PLEXA_TESTS_DATA_FIELDS_H

#include <algorithm>
#include <string>
#include <vector>

#include "objects/data.h"

// Turns a CData object into a plain value, so that two objects can be checked against each other
// with one ==. FieldsOf flattens the contents into numbers in an order that depends on the layout;
// layout and sizes are compared too, so equal vectors also mean equal positions. Doubles must
// match exactly, with no tolerance. Regular, Irregular and Points fill an object with known
// contents and have the signature Give takes as its fill argument.
struct Fields {
    long layout, rows, columns, series;
    double hole, rowOrigin, columnOrigin;
    std::wstring fileName;
    std::vector<double> numbers;
    bool operator==(const Fields& o) const
    {
        return layout == o.layout && rows == o.rows && columns == o.columns && series == o.series &&
               hole == o.hole && rowOrigin == o.rowOrigin && columnOrigin == o.columnOrigin &&
               fileName == o.fileName && numbers == o.numbers;
    }
};

inline Fields FieldsOf(CData* d)
{
    Fields f{ d->GetLayout(), d->GetRowCount(), d->GetColumnCount(), d->GetNumSeries(), d->GetHoleValue(),
              d->GetRowOrigin(), d->GetColumnOrigin(), d->GetFileName(), {} };
    // Each series becomes its point count, then x, y, z per point, so the series boundaries take
    // part in the comparison. Points yields 1 + 9 + 1 + 3 = 14 numbers.
    if (f.layout == 3) {
        for (long s = 0; s < f.series; ++s) {
            CDataCoordCollection* series = d->GetPointSeriesAt(s);
            f.numbers.push_back((double)series->GetCount());
            for (long p = 0; p < series->GetCount(); ++p) {
                double x, y, z;
                series->GetItemAt(p)->GetXYZ(&x, &y, &z);
                f.numbers.insert(f.numbers.end(), { x, y, z });
            }
        }
        return f;
    }
    // Four rows have deltas 1 to 3; the max still reads delta 1 when there are fewer than two
    // rows.
    for (long r = 1; r < std::max(2L, f.rows); ++r)
        f.numbers.push_back(d->GetRowDelta(r));
    for (long c = 1; c < std::max(2L, f.columns); ++c)
        f.numbers.push_back(d->GetColumnDelta(c));
    for (long r = 1; r <= f.rows; ++r) {
        for (long c = 1; c <= f.columns; ++c)
            f.numbers.push_back(d->GetDataValue(r, c));
    }
    return f;
}

inline void Regular(CData* d)
{
    d->SetRowCount(3);
    d->SetColumnCount(4);
    d->SetRowDelta(1, 0.5);
    d->SetColumnDelta(1, 2.0);
    d->SetRowOrigin(-1.0);
    d->SetColumnOrigin(3.0);
    for (long r = 1; r <= 3; ++r) {
        for (long c = 1; c <= 4; ++c)
            d->SetDataValue(r, c, r * 10.0 + c);
    }
    // Must follow the loop, which would otherwise overwrite the hole with 22.
    d->SetDataValue(2, 2, ORV_DATA_HOLE);
}

inline void Irregular(CData* d)
{
    d->ChangeLayout(2);
    d->SetRowCount(4);
    d->SetColumnCount(3);
    d->SetRowDelta(1, 1.0);
    d->SetRowDelta(2, 2.0);
    d->SetRowDelta(3, 3.0);
    d->SetColumnDelta(1, 1.0);
    d->SetColumnDelta(2, 2.0);
    d->SetRowOrigin(5.0);
    for (long r = 1; r <= 4; ++r) {
        for (long c = 1; c <= 3; ++c)
            d->SetDataValue(r, c, r - c * 0.25);
    }
}

inline void Points(CData* d)
{
    d->ChangeLayout(3);
    // The series must exist before they are fetched below; they count from 0, grid rows and
    // columns from 1.
    d->SetSeriesCount(2, FALSE);
    d->GetPointSeriesAt(0)->AddInternal(1, 2, 3);
    d->GetPointSeriesAt(0)->AddInternal(4, 5, 6);
    d->GetPointSeriesAt(0)->AddInternal(7, 8, 9);
    d->GetPointSeriesAt(1)->AddInternal(-1, -2, -3);
}

#endif
