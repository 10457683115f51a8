/* The control's interface maps and its own interface parts other than the
 * dual interface. */
#include "control/ctrl_parts.h"

#include "classlib/archive.h"
#include "control/hostcheck.h"
#include "control/namedwriter.h"

namespace {

/* IPersistHistory's id, which the system's uuid library does not carry. */
const IID kIID_IPersistHistory = { 0x91A565C1, 0xE38F, 0x11D0, { 0x94, 0xBF, 0x00, 0xA0, 0xC9, 0x05, 0x5C, 0xBF } };

HRESULT ControlClassId(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_Plexa;
    return S_OK;
}

}  // namespace

/* ---- interface maps ---- */

/* An entry answered by one of the control's own parts. */
#define ORV_CTRL_PART(iid, member)                                                        \
    { &(iid), [](CCmdTarget* t) -> void* {                                                \
          return static_cast<IUnknown*>(&static_cast<COrv3dCtrl*>(t)->m_ctrlParts->member); } },
/* An entry answered by the class layer's control parts. */
#define ORV_BASE_PART(iid) \
    { &(iid), [](CCmdTarget* t) -> void* { return static_cast<COrv3dCtrl*>(t)->BaseInterface(iid); } },

#define ORV_CTRL_OWN_ENTRIES                                \
    ORV_CTRL_PART(IID_IViewObjectEx, view)                  \
    ORV_CTRL_PART(IID_IViewObject, view)                    \
    ORV_CTRL_PART(IID_IViewObject2, view)                   \
    ORV_CTRL_PART(IID_IObjectSafety, safety)                \
    ORV_CTRL_PART(IID_ISupportErrorInfo, errorInfo)         \
    ORV_CTRL_PART(IID_IPlexa_Dual, dual)                    \
    ORV_CTRL_PART(kIID_IPersistHistory, history)             \
    ORV_CTRL_PART(IID_IPersistNamedValues, named)           \
    ORV_CTRL_PART(IID_IOrvPageControl, pageControl)         \
    ORV_DISPATCH_INTERFACE(DIID__DPlexa)

const OrvInterfaceMap* COrv3dCtrl::ThisInterfaceMap()
{
    static const OrvInterfaceEntry entries[] = { ORV_CTRL_OWN_ENTRIES { nullptr, nullptr } };
    static const OrvInterfaceMap map = { COrv3dCtrlBase::ThisInterfaceMap(), entries };
    return &map;
}

const OrvInterfaceMap* COrv3dCtrl::SpecialHostInterfaceMap()
{
    /* The class layer's interfaces one by one, the view object the
     * control's own, and no base map after them: no property bags. */
    static const OrvInterfaceEntry entries[] = {
        ORV_BASE_PART(IID_IQuickActivate)
        ORV_BASE_PART(IID_IOleObject)
        ORV_BASE_PART(IID_IPersistMemory)
        ORV_BASE_PART(IID_IPersistStreamInit)
        ORV_BASE_PART(IID_IProvideClassInfo2)
        ORV_BASE_PART(IID_IConnectionPointContainer)
        ORV_BASE_PART(IID_IOleControl)
        ORV_BASE_PART(IID_IOleInPlaceObject)
        ORV_BASE_PART(IID_IOleInPlaceObjectWindowless)
        ORV_BASE_PART(IID_IOleInPlaceActiveObject)
        ORV_BASE_PART(IID_IDispatch)
        ORV_BASE_PART(IID_IOleCache)
        ORV_BASE_PART(IID_IDataObject)
        ORV_BASE_PART(IID_ISpecifyPropertyPages)
        ORV_BASE_PART(IID_IPerPropertyBrowsing)
        ORV_BASE_PART(IID_IProvideClassInfo)
        ORV_BASE_PART(IID_IPersist)
        ORV_BASE_PART(IID_IPersistStorage)
        ORV_CTRL_OWN_ENTRIES
        { nullptr, nullptr },
    };
    static const OrvInterfaceMap map = { nullptr, entries };
    return &map;
}

const OrvInterfaceMap* COrv3dCtrl::GetInterfaceMap() const
{
    return OrvIsSpecialHost() ? SpecialHostInterfaceMap() : ThisInterfaceMap();
}

void* COrv3dCtrl::BaseInterface(REFIID iid)
{
    for (const OrvInterfaceMap* map = COrv3dCtrlBase::ThisInterfaceMap(); map; map = map->base) {
        for (const OrvInterfaceEntry* e = map->entries; e->iid; ++e) {
            if (IsEqualIID(iid, *e->iid)) {
                if (void* p = e->part(this))
                    return p;
            }
        }
    }
    return nullptr;
}

/* ---- history persistence ---- */

STDMETHODIMP COrv3dCtrl::XPersistHistory::GetClassID(CLSID* clsid) { return ControlClassId(clsid); }

STDMETHODIMP COrv3dCtrl::XPersistHistory::LoadHistory(IStream* stream, IBindCtx*)
{
    if (!stream)
        return E_POINTER;
    COrv3dCtrl* c = This();
    HRESULT hr = c->Guarded([&] {
        COrvStreamFile file(stream);
        return c->LoadFromFile(file);
    });
    if (FAILED(hr)) {
        /* Whatever was half read goes: the control starts afresh. */
        c->ResetGuarded();
        return E_FAIL;
    }
    return S_OK;
}

STDMETHODIMP COrv3dCtrl::XPersistHistory::SaveHistory(IStream* stream)
{
    if (!stream)
        return E_POINTER;
    COrv3dCtrl* c = This();
    HRESULT hr = c->Guarded([&] {
        COrvStreamFile file(stream);
        return c->SaveToFile(file);
    });
    return FAILED(hr) ? E_FAIL : S_OK;
}

/* ---- named persistence ---- */

STDMETHODIMP COrv3dCtrl::XNamedPersist::GetClassID(CLSID* clsid) { return ControlClassId(clsid); }

STDMETHODIMP COrv3dCtrl::XNamedPersist::SaveToSink(INamedValueSink* sink, IDispatch* element)
{
    /* A failure raised while writing (the sink's own included) ends the
     * call with its status; what was written stays written. */
    COrv3dCtrl* c = This();
    return c->Guarded([&] {
        COrvWriterContext context(sink, element);
        c->WriteNamedProperties(context);
        return S_OK;
    });
}

/* ---- view object ---- */

STDMETHODIMP COrv3dCtrl::XViewObject::Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target,
                                           HDC targetDC, HDC dc, LPCRECTL bounds, LPCRECTL windowBounds,
                                           BOOL(STDMETHODCALLTYPE* cont)(ULONG_PTR), ULONG_PTR contArg)
{
    if (windowBounds) {
        RECT& noted = This()->m_metafileBounds;
        noted.left = windowBounds->left;
        noted.top = windowBounds->top;
        noted.right = windowBounds->right;
        noted.bottom = windowBounds->bottom;
    }
    IViewObjectEx* base = Base();
    return base ? base->Draw(aspect, index, aspectData, target, targetDC, dc, bounds, windowBounds, cont, contArg)
                : E_NOTIMPL;
}

STDMETHODIMP COrv3dCtrl::XViewObject::GetColorSet(DWORD aspect, LONG index, void*, DVTARGETDEVICE* target, HDC ic,
                                                  LOGPALETTE** colors)
{
    IViewObjectEx* base = Base();
    return base ? base->GetColorSet(aspect, index, nullptr, target, ic, colors) : E_NOTIMPL;
}

STDMETHODIMP COrv3dCtrl::XViewObject::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink)
{
    IViewObjectEx* base = Base();
    return base ? base->SetAdvise(aspects, flags, sink) : E_NOTIMPL;
}

STDMETHODIMP COrv3dCtrl::XViewObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    IViewObjectEx* base = Base();
    return base ? base->GetAdvise(aspects, flags, sink) : E_NOTIMPL;
}

STDMETHODIMP COrv3dCtrl::XViewObject::GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, LPSIZEL size)
{
    IViewObjectEx* base = Base();
    return base ? base->GetExtent(aspect, index, target, size) : E_NOTIMPL;
}

STDMETHODIMP COrv3dCtrl::XViewObject::GetRect(DWORD aspect, LPRECTL rect)
{
    IViewObjectEx* base = Base();
    return base ? base->GetRect(aspect, rect) : E_NOTIMPL;
}

STDMETHODIMP COrv3dCtrl::XViewObject::GetViewStatus(DWORD* status)
{
    IViewObjectEx* base = Base();
    return base ? base->GetViewStatus(status) : E_NOTIMPL;
}

STDMETHODIMP COrv3dCtrl::XViewObject::QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT pt, LONG close,
                                                    DWORD* result)
{
    IViewObjectEx* base = Base();
    return base ? base->QueryHitPoint(aspect, bounds, pt, close, result) : E_NOTIMPL;
}

STDMETHODIMP COrv3dCtrl::XViewObject::QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT rect, LONG close,
                                                   DWORD* result)
{
    IViewObjectEx* base = Base();
    return base ? base->QueryHitRect(aspect, bounds, rect, close, result) : E_NOTIMPL;
}

STDMETHODIMP COrv3dCtrl::XViewObject::GetNaturalExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, HDC ic,
                                                       DVEXTENTINFO* info, LPSIZEL size)
{
    IViewObjectEx* base = Base();
    return base ? base->GetNaturalExtent(aspect, index, target, ic, info, size) : E_NOTIMPL;
}
