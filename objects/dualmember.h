/* The shape every automation object of the chart shares: its interface map,
 * its two interface parts (the dual part, then the error-information part,
 * last in the object) and the members of its dual part.
 *
 * A class declares its part and the two part members with
 * ORV_OBJECT_PARTS, and defines its map with ORV_OBJECT_INTERFACE_MAP:
 *
 *     class CThing : public COrvCmdTarget {
 *         ORV_DECLARE_INTERFACE_MAP()
 *         ...
 *         class XThing : public COrvDualPart<IThing_Dual> {
 *             ORV_DUAL_OWNER(XThing, IThing_Dual, CThing)
 *             ORV_DUAL_DECLARE_PARENT()
 *             ORV_DUAL_DECLARE_PROPERTY(Width, long)
 *         };
 *         ORV_OBJECT_PARTS(XThing)
 *     };
 *
 *     ORV_OBJECT_INTERFACE_MAP(CThing, IID_IThing_Dual, DIID_IThing)
 *     ORV_DUAL_PARENT_GET(CThing::XThing, IID_IThing_Dual)
 *     ORV_DUAL_VALUE_PROPERTY(CThing::XThing, IID_IThing_Dual, Width, long, long, GetWidth, SetWidth)
 *
 * The member shapes (control/dualexcept.h) run each member inside the dual
 * guard: a boolean goes out as VARIANT_TRUE or 0 and reaches a setter as 1
 * or 0; a sub-object getter hands out the child's own dual interface and
 * leaves the out pointer null when the child does not answer it.  Since
 * IDispatch calls go through the same dual members, a client sees the same
 * conversions and the same errors either way.
 */
#ifndef ORV_OBJECTS_DUALMEMBER_H
#define ORV_OBJECTS_DUALMEMBER_H

#include "objects/objectparts.h"

/* The dual part and the error-information part, last in the object. */
#define ORV_OBJECT_PARTS(Part)                                                  \
    Part m_xDual{this};                                                         \
    COrvSupportErrorInfoPart m_xErrorInfo{this};

/* The object of this module behind a client's IDispatch, found through its
 * dual interface `iid` when that is the object's own part `part` (checked
 * by its function table, so a foreign object is never cast); else null.
 * Called from a member of Object (the part is private). */
template <class Object, class Dual, class Part>
Object* OrvOwnObjectOf(IDispatch* dispatch, REFIID iid, Part Object::*part)
{
    if (!dispatch)
        return nullptr;
    Dual* dual = nullptr;
    if (FAILED(dispatch->QueryInterface(iid, reinterpret_cast<void**>(&dual))) || !dual)
        return nullptr;
    static void* const ownTable = [part] {
        Object probe;
        return *reinterpret_cast<void**>(static_cast<Dual*>(&(probe.*part)));
    }();
    Object* found = nullptr;
    if (*reinterpret_cast<void**>(dual) == ownTable)
        found = static_cast<Part*>(dual)->This();
    dual->Release();
    return found;
}

/* The map of a class with the shared parts: its dual interface, the
 * error information and its dispinterface (IDispatch itself comes from the
 * command target). */
#define ORV_OBJECT_INTERFACE_MAP(Class, DualIid, DispIid)                       \
    ORV_BEGIN_INTERFACE_MAP(Class, COrvCmdTarget)                               \
        ORV_INTERFACE_PART(DualIid, m_xDual)                                    \
        ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)                 \
        ORV_DISPATCH_INTERFACE(DispIid)                                         \
    ORV_END_INTERFACE_MAP()

/* Declarations inside a part class. */
#define ORV_DUAL_DECLARE_PARENT() STDMETHODIMP get_Parent(IDispatch** value) override;
#define ORV_DUAL_DECLARE_GET(Name, Type) STDMETHODIMP get_##Name(Type* value) override;
#define ORV_DUAL_DECLARE_PROPERTY(Name, Type)                                   \
    STDMETHODIMP get_##Name(Type* value) override;                              \
    STDMETHODIMP put_##Name(Type value) override;

/* get_Font / putref_Font over an embedded font object `Member` (a
 * COrvFont): the font's dispatch interface, and a new font (null: the
 * default font). */
#define ORV_DUAL_DECLARE_FONT()                                                 \
    STDMETHODIMP get_Font(IFontDisp** value) override;                          \
    STDMETHODIMP putref_Font(IFontDisp* value) override;
#define ORV_DUAL_FONT_PROPERTY(Part, Iid, Member)                                                 \
    STDMETHODIMP Part::get_Font(IFontDisp** value)                                                \
    {                                                                                             \
        if (!value)                                                                               \
            return E_POINTER;                                                                     \
        *value = nullptr;                                                                         \
        return OrvDualGuard(m_owner, Iid, [&] { *value = This()->Member().GetFont(); });         \
    }                                                                                             \
    STDMETHODIMP Part::putref_Font(IFontDisp* value)                                              \
    {                                                                                             \
        return OrvDualGuard(m_owner, Iid, [&] { This()->Member().SetFont(value); });             \
    }

/* get_Parent: the parent's IDispatch with a reference added; Nothing when
 * the object has no parent. */
#define ORV_DUAL_PARENT_GET(Part, Iid)                                                            \
    STDMETHODIMP Part::get_Parent(IDispatch** value)                                              \
    {                                                                                             \
        return OrvDualGetValue(m_owner, Iid, value, [&] { return This()->GetParent(); });        \
    }

/* get_Name / put_Name of a double. */
#define ORV_DUAL_DOUBLE_PROPERTY(Part, Iid, Name, Getter, Setter)                                 \
    ORV_DUAL_VALUE_PROPERTY(Part, Iid, Name, double, double, Getter, Setter)

/* get_Name / put_Name of a colour: the setter receives the OLE_COLOR as a
 * long. */
#define ORV_DUAL_COLOR_PROPERTY(Part, Iid, Name, Getter, Setter)                                  \
    ORV_DUAL_VALUE_PROPERTY(Part, Iid, Name, OLE_COLOR, long, Getter, Setter)

#endif
