#include "control/loadscope.h"

#include "control/ctrlbase.h"

#include "classlib/archive.h"
#include "classlib/propexchange.h"

long COrvKeptBlocks::Keep(Orv3dValueBlock* block)
{
    if (!block)
        return -1;
    try {
        m_blocks.push_back(block);
    } catch (...) {
        return -1;
    }
    orv3d_value_block_hold(block);
    return (long)m_blocks.size() - 1;
}

Orv3dValueBlock* COrvKeptBlocks::Take(long number)
{
    if (number < 0 || (size_t)number >= m_blocks.size())
        return nullptr;
    Orv3dValueBlock* block = m_blocks[(size_t)number];
    m_blocks[(size_t)number] = nullptr;
    return block;
}

void COrvKeptBlocks::Clear()
{
    for (Orv3dValueBlock* block : m_blocks)
        orv3d_value_block_release(block);
    m_blocks.clear();
}

void OrvRequireStateBytes(CPropExchange* px, ULONGLONG count, ULONGLONG perItem)
{
    if (!px || !px->IsLoading() || px->IsResetting() || px->IsKeyedByName() || count == 0)
        return;
    const ULONGLONG left = px->BytesLeft();
    if (left == COrvFile::kUnknown)
        return;
    if (perItem == 0)
        perItem = 1;
    if (count > left / perItem)
        OrvThrowArchiveException(COrvArchiveException::endOfFile, STG_E_READFAULT);
}

COrvChartLoadScope::COrvChartLoadScope(COrv3dCtrlBase& control, long& nesting, bool loading)
    : m_control(control), m_nesting(nesting), m_savedNesting(nesting), m_loading(loading)
{
    m_wasBatched = m_control.GetIsBatched() != FALSE;
    if (m_loading && !m_wasBatched)
        m_control.SetIsBatched(TRUE);
    ++m_nesting;
}

void COrvChartLoadScope::Finish()
{
    if (m_finished)
        return;
    m_nesting = m_savedNesting;
    if (m_loading) {
        if (!m_wasBatched)
            m_control.SetIsBatched(FALSE);
        else
            m_control.Refresh();
    }
    m_finished = true;
}

COrvChartLoadScope::~COrvChartLoadScope()
{
    if (m_finished)
        return;
    m_nesting = m_savedNesting;
    if (m_loading && !m_wasBatched) {
        try {
            m_control.SetIsBatched(FALSE);
        } catch (...) {
            /* The exception on its way out is the one the caller hears of. */
        }
    }
}
