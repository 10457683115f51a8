/* Scope guards for the control's batching and repaint hold: whatever leaves
 * the scope (a return or an exception), the control is left as it was
 * found.  A release that fails (the control went away meanwhile) is
 * ignored: nothing is left to release then. */
#ifndef ORV_OBJECTS_BATCHGUARD_H
#define ORV_OBJECTS_BATCHGUARD_H

#include "control/orvcmdtarget.h"

/* Batches the control for the scope when it was not batched. */
class COrvBatchGuard {
public:
    explicit COrvBatchGuard(COrvCmdTarget* object) : m_object(object), m_set(false)
    {
        if (!object->GetIsBatched()) {
            object->SetIsBatched(TRUE);
            m_set = true;
        }
    }
    ~COrvBatchGuard()
    {
        if (!m_set)
            return;
        try {
            m_object->SetIsBatched(FALSE);
        } catch (...) {
        }
    }
    COrvBatchGuard(const COrvBatchGuard&) = delete;
    COrvBatchGuard& operator=(const COrvBatchGuard&) = delete;

private:
    COrvCmdTarget* m_object;
    bool m_set;
};

/* Holds the control's repainting for the scope. */
class COrvRepaintHoldGuard {
public:
    explicit COrvRepaintHoldGuard(COrvCmdTarget* object) : m_object(object) { object->SetRepaintHold(TRUE); }
    ~COrvRepaintHoldGuard()
    {
        try {
            m_object->SetRepaintHold(FALSE);
        } catch (...) {
        }
    }
    COrvRepaintHoldGuard(const COrvRepaintHoldGuard&) = delete;
    COrvRepaintHoldGuard& operator=(const COrvRepaintHoldGuard&) = delete;

private:
    COrvCmdTarget* m_object;
};

#endif
