/* COleControl: drawing for the container (IViewObjectEx) and metafile
 * pictures (IDataObject). */
#include "classlib/ctlparts.h"

namespace {

bool IsPicture(const FORMATETC* f)
{
    if (!f || f->dwAspect != DVASPECT_CONTENT)
        return false;
    return (f->cfFormat == CF_METAFILEPICT && (f->tymed & TYMED_MFPICT)) ||
           (f->cfFormat == CF_ENHMETAFILE && (f->tymed & TYMED_ENHMF));
}

}  // namespace

/* --- IViewObjectEx ---------------------------------------------------------- */

STDMETHODIMP COleControl::XViewObject::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds,
                                            LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_OPAQUE && aspect != DVASPECT_TRANSPARENT)
        return DV_E_DVASPECT;
    if (!dc)
        return E_INVALIDARG;
    COleControl* c = This();
    RECT r;
    if (bounds) {
        r = {bounds->left, bounds->top, bounds->right, bounds->bottom};
    } else if (c->m_inPlaceActive) {
        r = c->m_pos;
    } else {
        return E_INVALIDARG;
    }
    return c->Guarded([&] {
        c->OnDraw(dc, r, nullptr);
        return S_OK;
    });
}

STDMETHODIMP COleControl::XViewObject::GetColorSet(DWORD aspect, LONG, void*, DVTARGETDEVICE* target, HDC ic,
                                                   LOGPALETTE** colors)
{
    if (!colors)
        return E_POINTER;
    *colors = nullptr;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    COleControl* c = This();
    return c->Guarded([&] { return c->OnGetColorSet(target, ic, colors) ? S_OK : S_FALSE; });
}

STDMETHODIMP COleControl::XViewObject::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink)
{
    COleControl* c = This();
    if (sink)
        sink->AddRef();
    if (c->m_viewAdviseSink)
        c->m_viewAdviseSink->Release();
    c->m_viewAdviseSink = sink;
    c->m_viewAdviseFlags = flags;
    if (sink && (flags & ADVF_PRIMEFIRST) && (aspects & DVASPECT_CONTENT))
        sink->OnViewChange(DVASPECT_CONTENT, -1);
    return S_OK;
}

STDMETHODIMP COleControl::XViewObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    COleControl* c = This();
    if (aspects)
        *aspects = DVASPECT_CONTENT;
    if (flags)
        *flags = c->m_viewAdviseFlags;
    if (sink) {
        *sink = c->m_viewAdviseSink;
        if (*sink)
            (*sink)->AddRef();
    }
    return S_OK;
}

STDMETHODIMP COleControl::XViewObject::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *size = This()->m_extent;
    return S_OK;
}

STDMETHODIMP COleControl::XViewObject::GetRect(DWORD aspect, LPRECTL rect)
{
    if (!rect)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *rect = {0, 0, This()->m_extent.cx, This()->m_extent.cy};
    return S_OK;
}

STDMETHODIMP COleControl::XViewObject::GetViewStatus(DWORD* status)
{
    if (!status)
        return E_POINTER;
    *status = VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND;
    return S_OK;
}

STDMETHODIMP COleControl::XViewObject::QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT pt, LONG, DWORD* result)
{
    if (!bounds || !result)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *result = PtInRect(bounds, pt) ? HITRESULT_HIT : HITRESULT_OUTSIDE;
    return S_OK;
}

STDMETHODIMP COleControl::XViewObject::QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT rect, LONG, DWORD* result)
{
    if (!bounds || !rect || !result)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    RECT both;
    *result = IntersectRect(&both, bounds, rect) ? HITRESULT_HIT : HITRESULT_OUTSIDE;
    return S_OK;
}

/* --- IDataObject --------------------------------------------------------------- */

STDMETHODIMP COleControl::XDataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (!format || !medium)
        return E_POINTER;
    if (!IsPicture(format))
        return DV_E_FORMATETC;
    COleControl* c = This();
    return c->Guarded([&]() -> HRESULT {
        int cx = 0, cy = 0;
        c->GetControlSize(&cx, &cy);
        RECT bounds = {0, 0, cx, cy};
        ZeroMemory(medium, sizeof *medium);
        if (format->cfFormat == CF_ENHMETAFILE) {
            RECT frame = {0, 0, c->m_extent.cx, c->m_extent.cy};
            HDC dc = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
            if (!dc)
                return E_OUTOFMEMORY;
            c->OnDraw(dc, bounds, nullptr);
            HENHMETAFILE emf = CloseEnhMetaFile(dc);
            if (!emf)
                return E_OUTOFMEMORY;
            medium->tymed = TYMED_ENHMF;
            medium->hEnhMetaFile = emf;
            return S_OK;
        }
        HDC dc = CreateMetaFileW(nullptr);
        if (!dc)
            return E_OUTOFMEMORY;
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetWindowExtEx(dc, cx, cy, nullptr);
        c->OnDraw(dc, bounds, nullptr);
        HMETAFILE mf = CloseMetaFile(dc);
        if (!mf)
            return E_OUTOFMEMORY;
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
        METAFILEPICT* pict = h ? static_cast<METAFILEPICT*>(GlobalLock(h)) : nullptr;
        if (!pict) {
            if (h)
                GlobalFree(h);
            DeleteMetaFile(mf);
            return E_OUTOFMEMORY;
        }
        pict->mm = MM_ANISOTROPIC;
        pict->xExt = c->m_extent.cx;
        pict->yExt = c->m_extent.cy;
        pict->hMF = mf;
        GlobalUnlock(h);
        medium->tymed = TYMED_MFPICT;
        medium->hMetaFilePict = h;
        return S_OK;
    });
}

STDMETHODIMP COleControl::XDataObject::QueryGetData(FORMATETC* format)
{
    if (!format)
        return E_POINTER;
    return IsPicture(format) ? S_OK : DV_E_FORMATETC;
}

STDMETHODIMP COleControl::XDataObject::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie)
{
    COleControl* c = This();
    if (!c->m_dataAdviseHolder && FAILED(CreateDataAdviseHolder(&c->m_dataAdviseHolder)))
        return E_OUTOFMEMORY;
    return c->m_dataAdviseHolder->Advise(this, format, flags, sink, cookie);
}

STDMETHODIMP COleControl::XDataObject::DUnadvise(DWORD cookie)
{
    COleControl* c = This();
    return c->m_dataAdviseHolder ? c->m_dataAdviseHolder->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP COleControl::XDataObject::EnumDAdvise(IEnumSTATDATA** e)
{
    if (!e)
        return E_POINTER;
    *e = nullptr;
    COleControl* c = This();
    return c->m_dataAdviseHolder ? c->m_dataAdviseHolder->EnumAdvise(e) : OLE_E_ADVISENOTSUPPORTED;
}
