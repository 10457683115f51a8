/* What the data table editor and the data entry dialogs need of a data
 * object, as one small interface: the data object of the chart group
 * (COrvDataSource over a CData) answers it, and tests give doubles that
 * fail where a real object would not.
 *
 * Replacing the data is all or nothing: the source either holds the new
 * set afterwards or raises and holds what it held before. */
#ifndef ORV_PAGES_TABLEDATA_H
#define ORV_PAGES_TABLEDATA_H

#include <vector>

#include "orv3d_data.h"

class CData;

class COrvTableData {
public:
    virtual ~COrvTableData() = default;
    /* 1 regular grid, 2 irregular grid, 3 point data. */
    virtual int Layout() = 0;
    virtual long RowCount() = 0;
    virtual long ColumnCount() = 0;
    /* A copy of the data as the object holds it now (the caller owns it,
     * freed with Orv3dFreeData(set, 1)); null when none can be made. */
    virtual Orv3dData* CopyData() = 0;
    /* Makes `set` the object's data and shows it; the object then owns the
     * set.  Raises (a COrvException or bad_alloc) when the data cannot be
     * replaced: the object's data is then unchanged and the caller still
     * owns the set. */
    virtual void ReplaceData(Orv3dData* set) = 0;
    /* The row (or column) spacings, `count` of them. */
    virtual std::vector<double> Spacings(bool rows, long count) = 0;
    /* Stores the spacings and shows the data once; raises on failure. */
    virtual void SetSpacings(bool rows, const std::vector<double>& spacings) = 0;
    /* Redraws the control that shows the data (nothing without one). */
    virtual void RefreshControl() = 0;
};

/* The data object of this module as a table source (borrowed). */
class COrvDataSource : public COrvTableData {
public:
    explicit COrvDataSource(CData* data) : m_data(data) {}
    int Layout() override;
    long RowCount() override;
    long ColumnCount() override;
    Orv3dData* CopyData() override;
    void ReplaceData(Orv3dData* set) override;
    std::vector<double> Spacings(bool rows, long count) override;
    void SetSpacings(bool rows, const std::vector<double>& spacings) override;
    void RefreshControl() override;
    CData* Data() const { return m_data; }

private:
    CData* m_data;
};

#endif
