/* CActionMap: one entry of the chart window's action table, an item of the
 * action map collection.  Its key (message, modifier, key code) is fixed
 * when the collection makes it; its action is written into the chart's
 * action list.  Once the collection lets it go (Remove, RemoveAll, Reset,
 * a reload) it is detached: it still reports its key and action, and
 * writing its action raises tqErrorNotConnected (12). */
#ifndef ORV_OBJECTS_ACTIONMAP_H
#define ORV_OBJECTS_ACTIONMAP_H

#include "objects/dualmember.h"

class CActionMap : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CActionMap() = default;
    CActionMap(short message, short modifier, short keycode, long action)
        : m_message(message), m_modifier(modifier), m_keycode(keycode), m_action(action)
    {
    }
    const IID* GetDispatchIID() const override { return &IID_IActionMap_Dual; }

    short GetMessageCode() const { return m_message; }
    short GetModifier() const { return m_modifier; }
    short GetKeycode() const { return m_keycode; }
    long GetAction() const { return m_action; }
    /* 0 raises tqErrorInvalidValue (4); any other value is stored and
     * entered for the key in the chart's action list (nothing is redrawn). */
    void SetAction(long action);

    bool HasKey(short message, short modifier, short keycode) const
    {
        return m_message == message && m_modifier == modifier && m_keycode == keycode;
    }

    class XActionMap : public COrvDualPart<IActionMap_Dual> {
        ORV_DUAL_OWNER(XActionMap, IActionMap_Dual, CActionMap)
        ORV_DUAL_DECLARE_GET(Message, short)
        ORV_DUAL_DECLARE_GET(Modifier, short)
        ORV_DUAL_DECLARE_GET(Keycode, short)
        ORV_DUAL_DECLARE_PROPERTY(Action, ActionConstants)
        ORV_DUAL_DECLARE_PROPERTY(_Action, ActionConstants)
        ORV_DUAL_DECLARE_PARENT()
    };

private:
    short m_message = 0;
    short m_modifier = 0;
    short m_keycode = 0;
    long m_action = 0;

    ORV_OBJECT_PARTS(XActionMap)
};

#endif
