/*
 * Writes an entry's new action into the chart's table and exposes the entry to COM callers, whose
 * property calls are forwarded to the plain methods of CActionMap through the dual-interface
 * helpers.
 */
#include "objects/actionmap.h"

#include "actions.h"
#include "control/errors.h"

void CActionMap::SetAction(long action)
{
    if (action == 0)
        ThrowError(tqErrorInvalidValue);
    /* A detached entry has no chart to write to; it answers as the
     * control's objects do. */
    if (!m_control || !m_graph)
        OrvThrowControlError(tqErrorNotConnected);
    // Reached only when both checks have passed, so a refused call leaves the table and m_action
    // as they were.
    Orv3dSetAction(m_graph, m_message, m_modifier, m_keycode, (int)action);
    m_action = action;
}

ORV_OBJECT_INTERFACE_MAP(CActionMap, IID_IActionMap_Dual, DIID_IActionMap)

STDMETHODIMP CActionMap::XActionMap::get_Message(short* value)
{
    return OrvDualGetValue(m_owner, IID_IActionMap_Dual, value, [&] { return This()->GetMessageCode(); });
}

STDMETHODIMP CActionMap::XActionMap::get_Modifier(short* value)
{
    return OrvDualGetValue(m_owner, IID_IActionMap_Dual, value, [&] { return This()->GetModifier(); });
}

STDMETHODIMP CActionMap::XActionMap::get_Keycode(short* value)
{
    return OrvDualGetValue(m_owner, IID_IActionMap_Dual, value, [&] { return This()->GetKeycode(); });
}

// Action and _Action use the same getter and setter, so a value written through one is read
// through the other.
ORV_DUAL_VALUE_PROPERTY(CActionMap::XActionMap, IID_IActionMap_Dual, Action, ActionConstants, long, GetAction, SetAction)
ORV_DUAL_VALUE_PROPERTY(CActionMap::XActionMap, IID_IActionMap_Dual, _Action, ActionConstants, long, GetAction, SetAction)
ORV_DUAL_PARENT_GET(CActionMap::XActionMap, IID_IActionMap_Dual)
