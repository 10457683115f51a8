/* "Enter Series Data". */
#include "pages/enterseriesdlg.h"

#include <cmath>

#include "objects/data.h"
#include "pages/pageids.h"

// Needs layout 3 with at least one series. m_point is set before TakeSeries, which limits it to
// the points the series has.
bool CEnterSeriesDataDlg::OnInitDialog()
{
    if (!m_data || m_data->GetLayout() != 3 || m_data->GetNumSeries() < 1) {
        EndDialog(IDCANCEL);
        return false;
    }
    m_point = 1;
    // TakeSeries may add a point and so alter the data, which is why it runs through Change. If
    // that fails, there is no usable series and the dialog cancels.
    if (!Change([&] { TakeSeries(1); })) {
        EndDialog(IDCANCEL);
        return false;
    }
    ShowLong(ORV_IDC_SERIES_INDEX, 1);
    ShowDouble(ORV_IDC_SERIES_HOLE, m_data->GetHoleValue());
    Refresh();
    return true;
}

// m_series counts from 1 and the lookup from 0, so series 1 is item 0. The result can be null, and
// callers test it.
CDataCoordCollection* CEnterSeriesDataDlg::Series() const { return m_data->GetPointSeriesAt(m_series - 1); }

long CEnterSeriesDataDlg::PointCount() const
{
    CDataCoordCollection* series = Series();
    return series ? series->GetCount() : 0;
}

// Null when the series is missing or m_point lies outside 1 to the count, so callers must check
// before reading or writing coordinates.
CDataCoord* CEnterSeriesDataDlg::Point() const
{
    CDataCoordCollection* series = Series();
    return series && m_point >= 1 && m_point <= series->GetCount() ? series->GetItemAt(m_point - 1) : nullptr;
}

void CEnterSeriesDataDlg::TakeSeries(long series)
{
    // Must be set first, because Series() looks up whatever m_series names.
    m_series = series;
    CDataCoordCollection* points = Series();
    if (!points)
        return;
    if (points->GetCount() == 0) {
        const double hole = m_data->GetHoleValue();
        points->AddInternal(hole, hole, hole);
        m_data->GetEngineData(FALSE);
        m_point = 1;
    }
    // Keeps the point number when it still fits: moving from point 8 to a series of 5 points
    // selects point 5.
    if (m_point > points->GetCount())
        m_point = points->GetCount();
}

// Rewrites the count, the point and both spin ranges, since a change of series or count affects
// them together. Without a current point the coordinate fields keep their text.
void CEnterSeriesDataDlg::Refresh()
{
    Change([&] {
        m_data->GetEngineData(FALSE);
        const long count = PointCount();
        ShowLong(ORV_IDC_SERIES_COUNT, count);
        ShowLong(ORV_IDC_POINT_INDEX, m_point);
        if (CDataCoord* point = Point()) {
            ShowDouble(ORV_IDC_POINT_X, point->GetX());
            ShowDouble(ORV_IDC_POINT_Y, point->GetY());
            ShowDouble(ORV_IDC_POINT_Z, point->GetZ());
        }
        SetUpDownRange(ORV_IDC_SERIES_SPIN, 1, m_data->GetNumSeries());
        SetUpDownRange(ORV_IDC_POINT_SPIN, 1, count);
    });
}

// The count is read as a double, so fractions and very large numbers can be judged before the
// conversion to long. Zero, negative or unchanged counts alter nothing, and the field is reset to
// the real count.
void CEnterSeriesDataDlg::ApplyCount()
{
    double wanted = 0.0;
    if (!ReadDouble(ORV_IDC_SERIES_COUNT, &wanted))
        return;
    CDataCoordCollection* points = Series();
    const long count = PointCount();
    if (!points || wanted <= 0.0 || wanted == (double)count) {
        Refresh();
        return;
    }
    /* Beyond what the data object could hold: refused before any point is
     * made.  The count wanted is taken once: rounded up when points are
     * added, down when they are removed. */
    if (wanted > (double)points->MaxLoadedPoints()) {
        MessageBoxId(ORV_IDS_PAGE_OUT_OF_RANGE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // With 5 points present, 7.2 gives a target of 8 and 3.7 a target of 3. The target is fixed
    // before the loops change the count.
    const long target = wanted > (double)count ? (long)std::ceil(wanted) : (long)std::floor(wanted);
    Change([&] {
        {
            // New points get the hole value in all three coordinates. The inner braces end the
            // batch before m_point is adjusted and Refresh reads the data.
            COrvDataBatch batch(m_data);
            const double hole = m_data->GetHoleValue();
            while (points->GetCount() < target)
                points->AddInternal(hole, hole, hole);
            while (points->GetCount() > target) {
                VARIANT last;
                V_VT(&last) = VT_I4;
                // Remove is given a 1-based index equal to the count, so points leave from the end
                // and the earlier ones keep their numbers.
                V_I4(&last) = points->GetCount();
                points->Remove(&last);
            }
        }
        if (m_point > points->GetCount())
            m_point = points->GetCount();
    });
    Refresh();
}

// Typed series and point numbers out of range fall back to 1. Changing the series goes through
// TakeSeries, while a new point number only moves m_point.
void CEnterSeriesDataDlg::ApplyField(int id)
{
    long index = 0;
    double v = 0.0;
    switch (id) {
    case ORV_IDC_SERIES_HOLE:
        if (ApplyHoleValue(id))
            Refresh();
        return;
    case ORV_IDC_SERIES_INDEX:
        if (ReadLong(id, &index)) {
            if (index < 1 || index > m_data->GetNumSeries()) {
                index = 1;
                ShowLong(id, 1);
            }
            Change([&] { TakeSeries(index); });
        }
        Refresh();
        return;
    case ORV_IDC_SERIES_COUNT:
        ApplyCount();
        return;
    case ORV_IDC_POINT_INDEX:
        if (ReadLong(id, &index)) {
            if (index < 1 || index > PointCount()) {
                index = 1;
                ShowLong(id, 1);
            }
            m_point = index;
        }
        Refresh();
        return;
    case ORV_IDC_POINT_X:
    case ORV_IDC_POINT_Y:
    case ORV_IDC_POINT_Z:
        if (!ReadDouble(id, &v))
            return;
        Change([&] {
            CDataCoord* point = Point();
            if (!point)
                return;
            double x, y, z;
            // All three coordinates are read, one is replaced and they are written back together.
            // Typing 9 for y turns (1, 2, 3) into (1, 9, 3).
            point->GetXYZ(&x, &y, &z);
            if (id == ORV_IDC_POINT_X)
                x = v;
            else if (id == ORV_IDC_POINT_Y)
                y = v;
            else
                z = v;
            point->SetXYZ(x, y, z);
        });
        Refresh();
        return;
    default:
        return;
    }
}

// On OK the engine data is requested before the base class handles the command. The outcome is not
// checked, so the command is passed on either way.
bool CEnterSeriesDataDlg::OnCommand(WORD id, WORD code, HWND control)
{
    if (id == IDOK && code == BN_CLICKED && m_data)
        Change([&] { m_data->GetEngineData(FALSE); });
    return COrvDataEntryDialog::OnCommand(id, code, control);
}

// The point limit is counted anew at each call, as it depends on the current series and on
// ApplyCount.
bool CEnterSeriesDataDlg::UpDownOf(int upDownId, int* buddyId, long* low, long* high)
{
    if (upDownId == ORV_IDC_SERIES_SPIN) {
        *buddyId = ORV_IDC_SERIES_INDEX;
        *high = m_data->GetNumSeries();
    } else if (upDownId == ORV_IDC_POINT_SPIN) {
        *buddyId = ORV_IDC_POINT_INDEX;
        *high = PointCount();
    } else {
        return false;
    }
    *low = 1;
    return true;
}
