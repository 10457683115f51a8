/* The control base of the class layer: what an embeddable ActiveX control
 * answers to its container.
 *
 * A control class derives from COleControl, names its class id, event
 * interface and dispatch interface, and overrides what it needs:
 * DoPropExchange (persistence), OnDraw (drawing into any context),
 * PreCreateWindow / OnCreate (its window), OnResetState, GetPropPageIDs.
 *
 * Interfaces: IOleObject, IOleInPlaceObject(Windowless), IOleInPlaceActiveObject,
 * IOleControl, IViewObjectEx, IDataObject (metafile pictures),
 * IPersistStreamInit, IPersistStorage, IPersistPropertyBag, IPersistMemory,
 * IProvideClassInfo2, IConnectionPointContainer (the event interface and
 * IPropertyNotifySink), ISpecifyPropertyPages, IQuickActivate, IOleCache and
 * IPerPropertyBrowsing; members the control has no behaviour for answer
 * E_NOTIMPL (or the interface's own "not supported" code).
 *
 * Events are fired through IDispatch::Invoke on every sink of the event
 * connection point; none is fired while the container freezes events.
 * Stream, storage and memory persistence use the binary archive (Serialize,
 * by default DoPropExchange over an archive exchange); property bags use
 * DoPropExchange over a bag exchange.  Nothing thrown inside any member
 * leaves through a COM interface.
 */
#ifndef ORV_CLASSLIB_OLECONTROL_H
#define ORV_CLASSLIB_OLECONTROL_H

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "classlib/cmdtarget.h"
#include "classlib/connpoint.h"
#include "classlib/propexchange.h"

/* The property frame goes through one hook (tests replace it so that no
 * modal frame opens); with no hook, OleCreatePropertyFrame.  Returns the
 * previous hook. */
typedef HRESULT (*OrvPropertyFrameHook)(HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount,
                                        IUnknown** objects, ULONG pageCount, const CLSID* pages, LCID locale);
OrvPropertyFrameHook OrvSetPropertyFrameHook(OrvPropertyFrameHook hook);
HRESULT OrvCreatePropertyFrame(HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount, IUnknown** objects,
                               ULONG pageCount, const CLSID* pages, LCID locale);

/* The stock properties the archive and bag carry after "_StockProps". */
#define ORV_STOCK_FONT 0x0001

class COleControl : public CCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    COleControl();
    ~COleControl() override;

    /* --- what a control class names ------------------------------------ */
    /* The class id and the event (source) interface; none by default. */
    virtual const CLSID& GetClassID() const { return CLSID_NULL; }
    virtual const IID& GetEventIID() const { return IID_NULL; }
    /* OLEMISC bits for IOleObject::GetMiscStatus. */
    virtual DWORD GetMiscStatus() const { return OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST |
                                                 OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE; }
    /* The name of the control's type for users (IOleObject::GetUserType
     * and the caption of the property frame); empty: the registry's. */
    virtual std::wstring GetUserTypeName() const { return std::wstring(); }
    /* The property pages (ISpecifyPropertyPages and the property frame). */
    virtual void GetPropPageIDs(std::vector<CLSID>& pages) { pages.clear(); }

    /* --- errors ---------------------------------------------------------- */
    /* Raises a dispatch exception with the status `status`, the description
     * string `descriptionId` and the help context `helpId` (the string id when
     * (UINT)-1).  Does not return. */
    [[noreturn]] void ThrowError(HRESULT status, UINT descriptionId, UINT helpId = (UINT)-1);
    [[noreturn]] void ThrowError(HRESULT status, const std::wstring& description, UINT helpId = 0);

    /* --- window ---------------------------------------------------------- */
    /* The creation parameters of the control's window; the base gives a
     * child window of the layer's own class.  The class name points into
     * storage that outlives the call. */
    virtual void PreCreateWindow(CREATESTRUCTW& cs);
    /* After the window exists (already subclassed); -1 fails the creation
     * and destroys the window. */
    virtual int OnCreate() { return 0; }
    /* Messages of the control's window; the base fires the stock mouse and
     * key events, paints through OnDraw (unless subclassed) and passes the
     * rest to the window class's own procedure. */
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    /* A subclassed control leaves painting to its window class's procedure. */
    virtual bool IsSubclassedControl() const { return false; }
    LRESULT DefWindowProcedure(UINT msg, WPARAM wParam, LPARAM lParam);
    /* Makes the window (child of `parent` at `pos`); false when it cannot. */
    bool CreateControlWindow(HWND parent, const RECT& pos);
    void DestroyControlWindow();
    HWND GetSafeHwnd() const { return m_hWnd; }
    /* Keyboard messages before the container translates them; true consumes. */
    virtual bool PreTranslateMessage(MSG* msg);

    /* --- drawing --------------------------------------------------------- */
    /* Draws the control into `dc` within `bounds` (logical units of dc). */
    virtual void OnDraw(HDC dc, const RECT& bounds, const RECT* invalid);
    /* The palette for IViewObject::GetColorSet (task-allocated); false: none. */
    virtual bool OnGetColorSet(DVTARGETDEVICE* target, HDC ic, LOGPALETTE** colors);
    /* Invalidates the control (all when rect is null) in its window, or
     * tells the view's advise sink when there is no window. */
    void InvalidateControl(const RECT* rect = nullptr, bool erase = true);
    virtual void Refresh();

    /* --- extent, modified flag ------------------------------------------- */
    SIZEL GetExtent() const { return m_extent; }  /* HIMETRIC */
    virtual bool OnSetExtent(const SIZEL& extent);
    void GetControlSize(int* cx, int* cy) const;  /* pixels */
    void SetInitialSize(int cx, int cy);          /* pixels */
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    bool IsModified() const { return m_modified; }

    /* --- ambient properties ---------------------------------------------- */
    bool GetAmbientProperty(DISPID id, VARTYPE vt, void* value);
    bool AmbientUserMode();
    LCID AmbientLocaleID();
    /* The container's font (a reference for the caller), or null. */
    IFontDisp* AmbientFont();
    virtual void OnAmbientPropertyChange(DISPID) {}
    IOleClientSite* GetClientSite() const { return m_clientSite; }
    bool IsInPlaceActive() const { return m_inPlaceActive; }

    /* --- stock properties ------------------------------------------------ */
    /* The stock font (a reference for the caller); made from the ambient
     * font, or the default, when first asked for. */
    IFontDisp* GetFont();
    void SetFont(IFontDisp* font);
    virtual void OnFontChanged() {}
    /* The window while in-place active, else 0. */
    OLE_HANDLE GetHwnd() const { return m_inPlaceActive ? (OLE_HANDLE)(INT_PTR)m_hWnd : 0; }

    /* --- events ---------------------------------------------------------- */
    /* Calls Invoke(id) on every event sink; args in the order of the
     * event's parameters (the layer reverses them for DISPPARAMS). */
    void FireEvent(DISPID id, VARIANT* args, UINT count);
    void FireClick();
    void FireDblClick();
    void FireKeyDown(short* keyCode, short shift);
    void FireKeyUp(short* keyCode, short shift);
    void FireKeyPress(short* keyAscii);
    void FireMouseDown(short button, short shift, long x, long y);
    void FireMouseMove(short button, short shift, long x, long y);
    void FireMouseUp(short button, short shift, long x, long y);
    void FireError(short number, const std::wstring& description, long scode, const std::wstring& source,
                   const std::wstring& helpFile, long helpContext, bool* cancelDisplay);
    /* Property notifications: OnChanged on every IPropertyNotifySink
     * (DISPID_UNKNOWN for all). */
    void BoundPropertyChanged(DISPID id);
    void NotifyAllPropertiesChanged() { BoundPropertyChanged(DISPID_UNKNOWN); }
    COrvConnectionPoint& EventPoint() { return m_eventPoint; }
    COrvConnectionPoint& PropNotifyPoint() { return m_notifyPoint; }

    /* --- persistence ----------------------------------------------------- */
    virtual void DoPropExchange(CPropExchange*) {}
    /* The archive form; by default DoPropExchange over an archive exchange. */
    virtual void Serialize(CArchive& ar);
    /* Every property to its default (IPersist*::InitNew): DoPropExchange
     * over the reset exchange. */
    virtual void OnResetState();
    /* The extent as "_ExtentX" and "_ExtentY". */
    void ExchangeExtent(CPropExchange* px);
    /* "_StockProps": saving writes `saved` (ORV_STOCK_ bits) and the stock
     * properties it names; loading reads whichever the state carries. */
    void ExchangeStockProps(CPropExchange* px, long saved);

    /* --- activation ------------------------------------------------------ */
    HRESULT OnActivateInPlace(bool uiActivate, MSG* msg);
    HRESULT InPlaceDeactivate();
    HRESULT UIDeactivate();
    /* The container's property frame; when it shows none, the frame with
     * GetPropPageIDs, through the frame hook. */
    HRESULT OnProperties(HWND owner);

    /* OnResetState with every exception turned into a status (InitNew). */
    HRESULT ResetGuarded() noexcept;

protected:
    /* Catches every exception of a member body and turns it into a status. */
    template <class Body>
    HRESULT Guarded(Body&& body) noexcept;
    HRESULT LoadFromFile(COrvFile& file);
    HRESULT SaveToFile(COrvFile& file);
    HRESULT SetClientSite(IOleClientSite* site);
    void ReleaseSites();
    void ReleaseFrames();
    void FireKeyEvent(DISPID id, short* keyCode, short shift);
    void FireMouseEvent(DISPID id, short button, short shift, long x, long y);
    static LRESULT CALLBACK ControlWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;
    WNDPROC m_classProc = nullptr;
    SIZEL m_extent;
    bool m_modified = false;
    bool m_inPlaceActive = false;
    bool m_uiActive = false;
    bool m_mouseCaptured = false;
    int m_freezeEvents = 0;
    IOleClientSite* m_clientSite = nullptr;
    IOleInPlaceSite* m_inPlaceSite = nullptr;
    IOleInPlaceFrame* m_frame = nullptr;
    IOleInPlaceUIWindow* m_uiWindow = nullptr;
    IOleAdviseHolder* m_oleAdviseHolder = nullptr;
    IDataAdviseHolder* m_dataAdviseHolder = nullptr;
    IAdviseSink* m_viewAdviseSink = nullptr;
    DWORD m_viewAdviseFlags = 0;
    IFont* m_font = nullptr;
    RECT m_pos = {0, 0, 0, 0};
    COrvConnectionPoint m_eventPoint;
    COrvConnectionPoint m_notifyPoint;

public:
    /* The interface parts (nested, one per interface). */
    struct XOleObject;
    struct XInPlaceObject;
    struct XInPlaceActiveObject;
    struct XOleControl;
    struct XViewObject;
    struct XDataObject;
    struct XPersistStreamInit;
    struct XPersistStorage;
    struct XPersistPropertyBag;
    struct XPersistMemory;
    struct XProvideClassInfo;
    struct XConnPtContainer;
    struct XSpecifyPropertyPages;
    struct XQuickActivate;
    struct XOleCache;
    struct XPerPropertyBrowsing;
    struct Parts;
    Parts* m_parts;
};

template <class Body>
HRESULT COleControl::Guarded(Body&& body) noexcept
{
    try {
        return body();
    } catch (const COrvException& e) {
        return FAILED(e.Status()) ? e.Status() : E_FAIL;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

#endif
