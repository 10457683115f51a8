/* The interface parts of COleControl (private to the layer). */
#ifndef ORV_CLASSLIB_CTLPARTS_H
#define ORV_CLASSLIB_CTLPARTS_H

#include "classlib/olecontrol.h"

#define ORV_PART(Name, Itf)                                                  \
    struct COleControl::Name : public COrvInterfacePart<Itf> {              \
        explicit Name(COleControl* c) : COrvInterfacePart<Itf>(c) {}        \
        COleControl* This() const { return static_cast<COleControl*>(m_owner); }

ORV_PART(XOleObject, IOleObject)
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** m) override { if (m) *m = nullptr; return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** d) override { if (d) *d = nullptr; return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG verb, LPMSG msg, IOleClientSite* site, LONG index, HWND parent, LPCRECT pos) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** e) override;
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* clsid) override;
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* type) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** e) override;
    STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
};

ORV_PART(XInPlaceObject, IOleInPlaceObjectWindowless)
    STDMETHODIMP GetWindow(HWND* hwnd) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT pos, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetDropTarget(IDropTarget** t) override { if (t) *t = nullptr; return E_NOTIMPL; }
};

ORV_PART(XInPlaceActiveObject, IOleInPlaceActiveObject)
    STDMETHODIMP GetWindow(HWND* hwnd) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(LPMSG msg) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
};

ORV_PART(XOleControl, IOleControl)
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP OnMnemonic(MSG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID id) override;
    STDMETHODIMP FreezeEvents(BOOL freeze) override;
};

ORV_PART(XViewObject, IViewObjectEx)
    STDMETHODIMP Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC targetDC, HDC dc,
                      LPCRECTL bounds, LPCRECTL windowBounds, BOOL(STDMETHODCALLTYPE* cont)(ULONG_PTR),
                      ULONG_PTR contArg) override;
    STDMETHODIMP GetColorSet(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC ic,
                             LOGPALETTE** colors) override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD* cookie) override { if (cookie) *cookie = 0; return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, LPSIZEL size) override;
    STDMETHODIMP GetRect(DWORD aspect, LPRECTL rect) override;
    STDMETHODIMP GetViewStatus(DWORD* status) override;
    STDMETHODIMP QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT pt, LONG, DWORD* result) override;
    STDMETHODIMP QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT rect, LONG, DWORD* result) override;
    STDMETHODIMP GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, LPSIZEL) override { return E_NOTIMPL; }
};

ORV_PART(XDataObject, IDataObject)
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override
    {
        if (out)
            out->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC** e) override { if (e) *e = nullptr; return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP DUnadvise(DWORD cookie) override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** e) override;
};

ORV_PART(XPersistStreamInit, IPersistStreamInit)
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP IsDirty() override;
    STDMETHODIMP Load(LPSTREAM stream) override;
    STDMETHODIMP Save(LPSTREAM stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
    STDMETHODIMP InitNew() override;
};

ORV_PART(XPersistStorage, IPersistStorage)
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP IsDirty() override;
    STDMETHODIMP InitNew(IStorage* stg) override;
    STDMETHODIMP Load(IStorage* stg) override;
    STDMETHODIMP Save(IStorage* stg, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }
};

ORV_PART(XPersistPropertyBag, IPersistPropertyBag)
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP InitNew() override;
    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;
};

ORV_PART(XPersistMemory, IPersistMemory)
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP IsDirty() override;
    STDMETHODIMP Load(LPVOID data, ULONG size) override;
    STDMETHODIMP Save(LPVOID data, BOOL clearDirty, ULONG size) override;
    STDMETHODIMP GetSizeMax(ULONG* size) override;
    STDMETHODIMP InitNew() override;
};

ORV_PART(XProvideClassInfo, IProvideClassInfo2)
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;
};

ORV_PART(XConnPtContainer, IConnectionPointContainer)
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** e) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;
};

ORV_PART(XSpecifyPropertyPages, ISpecifyPropertyPages)
    STDMETHODIMP GetPages(CAUUID* pages) override;
};

ORV_PART(XQuickActivate, IQuickActivate)
    STDMETHODIMP QuickActivate(QACONTAINER* container, QACONTROL* control) override;
    STDMETHODIMP SetContentExtent(LPSIZEL size) override;
    STDMETHODIMP GetContentExtent(LPSIZEL size) override;
};

ORV_PART(XOleCache, IOleCache)
    STDMETHODIMP Cache(FORMATETC*, DWORD, DWORD* c) override { if (c) *c = 0; return E_NOTIMPL; }
    STDMETHODIMP Uncache(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumCache(IEnumSTATDATA** e) override { if (e) *e = nullptr; return E_NOTIMPL; }
    STDMETHODIMP InitCache(IDataObject*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
};

ORV_PART(XPerPropertyBrowsing, IPerPropertyBrowsing)
    STDMETHODIMP GetDisplayString(DISPID, BSTR* s) override { if (s) *s = nullptr; return E_NOTIMPL; }
    STDMETHODIMP MapPropertyToPage(DISPID, CLSID* c) override { if (c) *c = CLSID_NULL; return E_NOTIMPL; }
    STDMETHODIMP GetPredefinedStrings(DISPID, CALPOLESTR* s, CADWORD* c) override
    {
        if (s) { s->cElems = 0; s->pElems = nullptr; }
        if (c) { c->cElems = 0; c->pElems = nullptr; }
        return E_NOTIMPL;
    }
    STDMETHODIMP GetPredefinedValue(DISPID, DWORD, VARIANT*) override { return E_NOTIMPL; }
};

#undef ORV_PART

struct COleControl::Parts {
    explicit Parts(COleControl* c)
        : oleObject(c), inPlaceObject(c), inPlaceActiveObject(c), oleControl(c), viewObject(c), dataObject(c),
          persistStreamInit(c), persistStorage(c), persistPropertyBag(c), persistMemory(c), provideClassInfo(c),
          connPtContainer(c), specifyPropertyPages(c), quickActivate(c), oleCache(c), perPropertyBrowsing(c)
    {
    }
    XOleObject oleObject;
    XInPlaceObject inPlaceObject;
    XInPlaceActiveObject inPlaceActiveObject;
    XOleControl oleControl;
    XViewObject viewObject;
    XDataObject dataObject;
    XPersistStreamInit persistStreamInit;
    XPersistStorage persistStorage;
    XPersistPropertyBag persistPropertyBag;
    XPersistMemory persistMemory;
    XProvideClassInfo provideClassInfo;
    XConnPtContainer connPtContainer;
    XSpecifyPropertyPages specifyPropertyPages;
    XQuickActivate quickActivate;
    XOleCache oleCache;
    XPerPropertyBrowsing perPropertyBrowsing;
};

#endif
