/* The data object as the data dialogs' table source. */
#include "pages/tabledata.h"

#include "control/ctrlbase.h"
#include "objects/data.h"

#include "dataops.h"

int COrvDataSource::Layout() { return m_data->GetLayout(); }
long COrvDataSource::RowCount() { return m_data->GetRowCount(); }
long COrvDataSource::ColumnCount() { return m_data->GetColumnCount(); }

Orv3dData* COrvDataSource::CopyData()
{
    /* The object's fields are its data (a batched or detached object has
     * not built them into a set): a copy made from them. */
    try {
        COrvDataBatch batch(m_data);
        IDispatch* copy = m_data->Copy();
        CData* made = CData::FromDispatch(copy);
        Orv3dData* set = made ? Orv3dDataCopy(made->GetOwnEngineData()) : nullptr;
        if (copy)
            copy->Release();
        return set;
    } catch (...) {
        return nullptr;
    }
}

void COrvDataSource::ReplaceData(Orv3dData* set)
{
    if (!set)
        OrvThrowMemoryException();
    /* The set's values are read into new arrays before anything of the
     * object changes; only then does the object take it. */
    CData::LoadFromEngineData(m_data, set);
    if (!m_data->GetIsBatched())
        m_data->ApplyToChart();
}

std::vector<double> COrvDataSource::Spacings(bool rows, long count)
{
    std::vector<double> out;
    for (long i = 1; i <= count; ++i)
        out.push_back(rows ? m_data->GetRowDelta(i) : m_data->GetColumnDelta(i));
    return out;
}

void COrvDataSource::SetSpacings(bool rows, const std::vector<double>& spacings)
{
    const BOOL batched = m_data->GetIsBatched();
    std::vector<double> before = Spacings(rows, (long)spacings.size());
    m_data->HoldBatch(TRUE);
    try {
        for (size_t i = 0; i < spacings.size(); ++i) {
            if (rows)
                m_data->SetRowDelta((long)i + 1, spacings[i]);
            else
                m_data->SetColumnDelta((long)i + 1, spacings[i]);
        }
    } catch (...) {
        for (size_t i = 0; i < before.size(); ++i) {
            try {
                if (rows)
                    m_data->SetRowDelta((long)i + 1, before[i]);
                else
                    m_data->SetColumnDelta((long)i + 1, before[i]);
            } catch (...) {
            }
        }
        m_data->HoldBatch(batched);
        throw;
    }
    m_data->HoldBatch(batched);
    if (!batched)
        m_data->GetEngineData(FALSE);
}

void COrvDataSource::RefreshControl()
{
    if (COrv3dCtrlBase* control = m_data->GetControl())
        control->Refresh();
}
