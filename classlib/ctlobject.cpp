/* COleControl: embedding (IOleObject), in-place activation and the control
 * interfaces a container talks to while the control is active. */
#include "classlib/ctlparts.h"

#include <olectl.h>

#include <cstring>

/* --- activation -------------------------------------------------------------- */

HRESULT COleControl::OnActivateInPlace(bool uiActivate, MSG*)
{
    // Activation has two stages, each skipped if already reached: in-place (site, window) and then
    // UI (frame, focus). A call with uiActivate after an earlier one without it runs just the
    // second stage. Without a client site there is no container to activate in.
    if (!m_clientSite)
        return E_UNEXPECTED;
    if (!m_inPlaceActive) {
        IOleInPlaceSite* site = nullptr;
        if (FAILED(m_clientSite->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&site))) || !site)
            return E_NOINTERFACE;
        // A refusal comes back as S_FALSE, which is a success code, so the test is against S_OK
        // and not FAILED.
        if (site->CanInPlaceActivate() != S_OK) {
            site->Release();
            return E_FAIL;
        }
        // The member takes over the reference from QueryInterface. It is given back in the failure
        // branch below or in InPlaceDeactivate.
        m_inPlaceSite = site;
        site->OnInPlaceActivate();
        HWND parent = nullptr;
        RECT pos = {0, 0, 0, 0}, clip = {0, 0, 0, 0};
        OLEINPLACEFRAMEINFO info = {};
        // The container reads cb to learn which version of the structure it may fill, so it must
        // be set before the call.
        info.cb = sizeof info;
        // The order matters: the parent window and the position are inputs for
        // CreateControlWindow. GetWindowContext also hands over references to the frame and the
        // document window, which ReleaseFrames gives back.
        if (FAILED(site->GetWindow(&parent)) ||
            FAILED(site->GetWindowContext(&m_frame, &m_uiWindow, &pos, &clip, &info)) ||
            !CreateControlWindow(parent, pos)) {
            /* No window: the activation fails and nothing keeps a null window. */
            site->OnInPlaceDeactivate();
            // The site has already been told of the activation, so the call above balances that
            // notice. ReleaseFrames copes with a failure at any of the three steps because it
            // skips null pointers.
            ReleaseFrames();
            m_inPlaceSite = nullptr;
            site->Release();
            return E_FAIL;
        }
        // Set once the window exists, so InPlaceDeactivate has nothing to undo after a failed
        // activation. SW_SHOWNA shows the window without activating it; focus is left to the UI
        // stage.
        m_inPlaceActive = true;
        ShowWindow(m_hWnd, SW_SHOWNA);
    }
    if (uiActivate && !m_uiActive) {
        // The flag is set before the calls to the container and SetFocus, which can lead back
        // here; a nested call then skips this stage.
        m_uiActive = true;
        m_inPlaceSite->OnUIActivate();
        IOleInPlaceActiveObject* active = &m_parts->inPlaceActiveObject;
        if (m_frame) {
            m_frame->SetActiveObject(active, nullptr);
            // A null border space tells the container that the control wants no room for tools of
            // its own, so the container can leave its toolbars in place.
            m_frame->SetBorderSpace(nullptr);
        }
        // The document window can be null, as when the container's frame is also its document
        // window.
        if (m_uiWindow) {
            m_uiWindow->SetActiveObject(active, nullptr);
            m_uiWindow->SetBorderSpace(nullptr);
        }
        if (m_hWnd && GetFocus() != m_hWnd)
            SetFocus(m_hWnd);
    }
    return S_OK;
}

// Clearing both pointers makes a second call do nothing, and lets the next activation start from
// null.
void COleControl::ReleaseFrames()
{
    if (m_frame)
        m_frame->Release();
    if (m_uiWindow)
        m_uiWindow->Release();
    m_frame = nullptr;
    m_uiWindow = nullptr;
}

HRESULT COleControl::UIDeactivate()
{
    if (!m_uiActive)
        return S_OK;
    // Cleared before the container is called, so that a nested UIDeactivate returns at once. The
    // frame pointers stay, because the control is still in-place active and may become UI active
    // again.
    m_uiActive = false;
    if (m_frame)
        m_frame->SetActiveObject(nullptr, nullptr);
    if (m_uiWindow)
        m_uiWindow->SetActiveObject(nullptr, nullptr);
    if (m_inPlaceSite)
        m_inPlaceSite->OnUIDeactivate(FALSE);
    return S_OK;
}

HRESULT COleControl::InPlaceDeactivate()
{
    if (!m_inPlaceActive)
        return S_OK;
    // UI deactivation comes first because it still needs the site and the frame pointers that are
    // dropped below.
    UIDeactivate();
    m_inPlaceActive = false;
    DestroyControlWindow();
    // The reference moves to a local and the members are cleared before the site is notified. If
    // the container calls back during OnInPlaceDeactivate, it finds the control fully inactive,
    // and the site stays alive until the last call on it is over.
    IOleInPlaceSite* site = m_inPlaceSite;
    m_inPlaceSite = nullptr;
    ReleaseFrames();
    if (site) {
        site->OnInPlaceDeactivate();
        site->Release();
    }
    return S_OK;
}

/* --- IOleObject ---------------------------------------------------------------- */

STDMETHODIMP COleControl::XOleObject::SetClientSite(IOleClientSite* site) { return This()->SetClientSite(site); }

STDMETHODIMP COleControl::XOleObject::GetClientSite(IOleClientSite** site)
{
    if (!site)
        return E_POINTER;
    *site = This()->m_clientSite;
    // The caller owns the reference it gets. A control without a site answers S_OK with a null
    // pointer.
    if (*site)
        (*site)->AddRef();
    return S_OK;
}

STDMETHODIMP COleControl::XOleObject::Close(DWORD saveOption)
{
    COleControl* c = This();
    return c->Guarded([&] {
        // Deactivation comes before the save and the close notice, so advise sinks hear of the
        // close when the window is gone and any save has been requested. OLECLOSE_PROMPTSAVE saves
        // without asking, just like OLECLOSE_SAVEIFDIRTY.
        c->InPlaceDeactivate();
        if (c->m_modified && c->m_clientSite &&
            (saveOption == OLECLOSE_SAVEIFDIRTY || saveOption == OLECLOSE_PROMPTSAVE))
            c->m_clientSite->SaveObject();
        if (c->m_oleAdviseHolder)
            c->m_oleAdviseHolder->SendOnClose();
        return S_OK;
    });
}

STDMETHODIMP COleControl::XOleObject::DoVerb(LONG verb, LPMSG msg, IOleClientSite* site, LONG, HWND parent, LPCRECT)
{
    COleControl* c = This();
    // The site passed with the verb is adopted only when the control has none; an existing site is
    // not replaced.
    if (site && !c->m_clientSite)
        c->SetClientSite(site);
    return c->Guarded([&]() -> HRESULT {
        switch (verb) {
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_UIACTIVATE:
            return c->OnActivateInPlace(true, msg);
        case OLEIVERB_INPLACEACTIVATE:
            return c->OnActivateInPlace(false, msg);
        case OLEIVERB_HIDE:
            c->UIDeactivate();
            if (c->m_hWnd)
                ShowWindow(c->m_hWnd, SW_HIDE);
            return S_OK;
        case OLEIVERB_PROPERTIES:
            return c->OnProperties(parent);
        default:
            // Negative verbs are predefined by OLE, so an unhandled one, such as OLEIVERB_OPEN
            // (-2), fails. An unknown positive verb, say 5, gets OLEOBJ_S_INVALIDVERB, which is a
            // success code.
            return verb < 0 ? E_NOTIMPL : OLEOBJ_S_INVALIDVERB;
        }
    });
}

STDMETHODIMP COleControl::XOleObject::EnumVerbs(IEnumOLEVERB** e)
{
    if (!e)
        return E_POINTER;
    // The verbs come from the registry entry of the class, not from the cases handled in DoVerb;
    // the two have to be kept in step.
    return OleRegEnumVerbs(This()->GetClassID(), e);
}

STDMETHODIMP COleControl::XOleObject::GetUserClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = This()->GetClassID();
    return S_OK;
}

STDMETHODIMP COleControl::XOleObject::GetUserType(DWORD form, LPOLESTR* type)
{
    if (!type)
        return E_POINTER;
    *type = nullptr;
    std::wstring name;
    // An exception must not cross the COM boundary. An error while getting the name counts as no
    // name, and the registered one is used instead.
    try {
        name = This()->GetUserTypeName();
    } catch (...) {
        name.clear();
    }
    if (name.empty())
        return OleRegGetUserType(This()->GetClassID(), form, type);
    // The size includes the terminator: a name of 3 characters takes (3 + 1) * 2 = 8 bytes. The
    // caller frees the block with CoTaskMemFree.
    size_t bytes = (name.size() + 1) * sizeof(wchar_t);
    *type = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (!*type)
        return E_OUTOFMEMORY;
    memcpy(*type, name.c_str(), bytes);
    return S_OK;
}

STDMETHODIMP COleControl::XOleObject::SetExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    COleControl* c = This();
    // OnSetExtent can refuse the size by returning false, which the container sees as E_FAIL.
    return c->Guarded([&] { return c->OnSetExtent(*size) ? S_OK : E_FAIL; });
}

STDMETHODIMP COleControl::XOleObject::GetExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *size = This()->m_extent;
    return S_OK;
}

STDMETHODIMP COleControl::XOleObject::Advise(IAdviseSink* sink, DWORD* cookie)
{
    COleControl* c = This();
    // The holder is created by the first Advise, so the other users of it must allow for null.
    if (!c->m_oleAdviseHolder && FAILED(CreateOleAdviseHolder(&c->m_oleAdviseHolder)))
        return E_OUTOFMEMORY;
    return c->m_oleAdviseHolder->Advise(sink, cookie);
}

STDMETHODIMP COleControl::XOleObject::Unadvise(DWORD cookie)
{
    COleControl* c = This();
    // Without a holder nothing was ever advised, so no cookie can be valid.
    return c->m_oleAdviseHolder ? c->m_oleAdviseHolder->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP COleControl::XOleObject::EnumAdvise(IEnumSTATDATA** e)
{
    if (!e)
        return E_POINTER;
    *e = nullptr;
    COleControl* c = This();
    return c->m_oleAdviseHolder ? c->m_oleAdviseHolder->EnumAdvise(e) : E_FAIL;
}

STDMETHODIMP COleControl::XOleObject::GetMiscStatus(DWORD aspect, DWORD* status)
{
    if (!status)
        return E_POINTER;
    *status = aspect == DVASPECT_CONTENT ? This()->GetMiscStatus() : 0;
    return S_OK;
}

/* --- IOleInPlaceObject --------------------------------------------------------- */

STDMETHODIMP COleControl::XInPlaceObject::GetWindow(HWND* hwnd)
{
    // Here the window counts only while the control is in-place active; the active object's
    // GetWindow below reports it whenever it exists.
    if (!hwnd)
        return E_POINTER;
    *hwnd = This()->m_inPlaceActive ? This()->m_hWnd : nullptr;
    return *hwnd ? S_OK : E_FAIL;
}

STDMETHODIMP COleControl::XInPlaceObject::InPlaceDeactivate() { return This()->InPlaceDeactivate(); }
STDMETHODIMP COleControl::XInPlaceObject::UIDeactivate() { return This()->UIDeactivate(); }

STDMETHODIMP COleControl::XInPlaceObject::SetObjectRects(LPCRECT pos, LPCRECT)
{
    if (!pos)
        return E_POINTER;
    COleControl* c = This();
    // The position is kept even without a window. MoveWindow wants a size, not a corner: left 10
    // and right 110 give a width of 100.
    c->m_pos = *pos;
    if (c->m_hWnd)
        MoveWindow(c->m_hWnd, pos->left, pos->top, pos->right - pos->left, pos->bottom - pos->top, TRUE);
    return S_OK;
}

/* --- IOleInPlaceActiveObject ----------------------------------------------------- */

STDMETHODIMP COleControl::XInPlaceActiveObject::GetWindow(HWND* hwnd)
{
    if (!hwnd)
        return E_POINTER;
    *hwnd = This()->m_hWnd;
    return *hwnd ? S_OK : E_FAIL;
}

STDMETHODIMP COleControl::XInPlaceActiveObject::TranslateAccelerator(LPMSG msg)
{
    if (!msg)
        return E_POINTER;
    COleControl* c = This();
    // S_OK tells the container that the message has been used up; S_FALSE lets it go on processing
    // the key itself.
    return c->Guarded([&] { return c->PreTranslateMessage(msg) ? S_OK : S_FALSE; });
}

/* --- IOleControl ----------------------------------------------------------------- */

STDMETHODIMP COleControl::XOleControl::GetControlInfo(CONTROLINFO* info)
{
    if (!info)
        return E_POINTER;
    // A larger structure from a newer caller is accepted. The control reports no accelerators,
    // hence the empty table.
    if (info->cb < sizeof(CONTROLINFO))
        return E_INVALIDARG;
    info->hAccel = nullptr;
    info->cAccel = 0;
    info->dwFlags = 0;
    return S_OK;
}

STDMETHODIMP COleControl::XOleControl::OnAmbientPropertyChange(DISPID id)
{
    COleControl* c = This();
    return c->Guarded([&] {
        c->OnAmbientPropertyChange(id);
        return S_OK;
    });
}

STDMETHODIMP COleControl::XOleControl::FreezeEvents(BOOL freeze)
{
    COleControl* c = This();
    // Freezes nest: after two freezes and one thaw the count is 1 and events stay frozen. A thaw
    // too many is ignored, so the count cannot go below zero.
    if (freeze)
        ++c->m_freezeEvents;
    else if (c->m_freezeEvents > 0)
        --c->m_freezeEvents;
    return S_OK;
}

/* --- IQuickActivate -------------------------------------------------------------- */

STDMETHODIMP COleControl::XQuickActivate::QuickActivate(QACONTAINER* container, QACONTROL* control)
{
    if (!container || !control)
        return E_POINTER;
    // The container may pass a shorter structure that ends before hpal, since the fields read
    // below all lie ahead of it. The control's structure must be full size because it is written
    // to.
    if (container->cbSize < offsetof(QACONTAINER, hpal) || control->cbSize < sizeof(QACONTROL))
        return E_INVALIDARG;
    COleControl* c = This();
    // The event id has to be set before Advise, which asks the sink for exactly that interface.
    c->m_eventPoint.SetIID(c->GetEventIID());
    c->SetClientSite(container->pClientSite);
    if (container->pAdviseSink)
        c->m_parts->viewObject.SetAdvise(DVASPECT_CONTENT, 0, container->pAdviseSink);
    // A cookie still 0 on return tells the container that no connection was made for that sink.
    control->dwEventCookie = 0;
    control->dwPropNotifyCookie = 0;
    if (container->pUnkEventSink)
        c->m_eventPoint.Advise(container->pUnkEventSink, &control->dwEventCookie);
    if (container->pPropertyNotifySink)
        c->m_notifyPoint.Advise(container->pPropertyNotifySink, &control->dwPropNotifyCookie);
    control->dwMiscStatus = c->GetMiscStatus();
    control->dwViewStatus = VIEWSTATUS_OPAQUE;
    control->dwPointerActivationPolicy = 0;
    return S_OK;
}

STDMETHODIMP COleControl::XQuickActivate::SetContentExtent(LPSIZEL size)
{
    if (!size)
        return E_POINTER;
    COleControl* c = This();
    return c->Guarded([&] { return c->OnSetExtent(*size) ? S_OK : E_FAIL; });
}

STDMETHODIMP COleControl::XQuickActivate::GetContentExtent(LPSIZEL size)
{
    if (!size)
        return E_POINTER;
    *size = This()->m_extent;
    return S_OK;
}
