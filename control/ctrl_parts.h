/* The control's own interface parts: the dual interface, object safety,
 * error information, history persistence, named persistence and the view
 * object that records the bounds of a metafile drawing. */
#ifndef ORV_CONTROL_CTRL_PARTS_H
#define ORV_CONTROL_CTRL_PARTS_H

#include <perhist.h>

#include "control/ctrl.h"
#include "control/ctrl_pagepart.h"

/* Gives clients early-bound access to the control through a vtable. The slot order comes from
   IPlexa_Dual and not from the order of the declarations here, and override makes a signature that
   drifts from the interface a compile error. */
class COrv3dCtrl::XDual : public COrvDualPart<IPlexa_Dual> {
    ORV_DUAL_OWNER(XDual, IPlexa_Dual, COrv3dCtrl)
    STDMETHODIMP get_IsBatched(VARIANT_BOOL *value) override;
    /* A VARIANT_BOOL true is -1 while BOOL TRUE is 1, so a flag crossing between this interface
       and the control must be tested against zero, never compared with TRUE. */
    STDMETHODIMP put_IsBatched(VARIANT_BOOL value) override;
    STDMETHODIMP get_IsDoubleBuffered(VARIANT_BOOL *value) override;
    STDMETHODIMP put_IsDoubleBuffered(VARIANT_BOOL value) override;
    /* By COM rules an interface pointer handed out here carries a reference that the client
       releases; the same goes for the other getters that return objects. */
    STDMETHODIMP get_Header(ITitle_Dual **value) override;
    STDMETHODIMP get_Footer(ITitle_Dual **value) override;
    STDMETHODIMP get_Legend(ILegend_Dual **value) override;
    STDMETHODIMP get_Border(IBorder_Dual **value) override;
    STDMETHODIMP get_Interior(IInterior_Dual **value) override;
    STDMETHODIMP get_ChartArea(IChartArea_Dual **value) override;
    STDMETHODIMP get_ChartGroups(IChartGroupCollection_Dual **value) override;
    STDMETHODIMP get_ErrorOffset(LONG *value) override;
    STDMETHODIMP put_ErrorOffset(LONG value) override;
    STDMETHODIMP get_ChartLabels(IChartLabelCollection_Dual **value) override;
    STDMETHODIMP get_ActionMaps(IActionMapCollection_Dual **value) override;
    STDMETHODIMP get_PreviewMethod(PreviewMethodConstants *value) override;
    STDMETHODIMP put_PreviewMethod(PreviewMethodConstants value) override;
    STDMETHODIMP get_hWnd(LONG *value) override;
    STDMETHODIMP get_AllowUserChanges(VARIANT_BOOL *value) override;
    STDMETHODIMP put_AllowUserChanges(VARIANT_BOOL value) override;
    STDMETHODIMP get_ChartDispatch(IDispatch **value) override;
    STDMETHODIMP get_DataPath(BSTR *value) override;
    STDMETHODIMP put_DataPath(BSTR value) override;
    STDMETHODIMP get_PropertyPageHelpfile(BSTR *value) override;
    STDMETHODIMP put_PropertyPageHelpfile(BSTR value) override;
    STDMETHODIMP get_CBorder(IBorder_Dual **value) override;
    STDMETHODIMP Refresh() override;
    /* The control's Load returns FALSE for a file it cannot open or for an archive exception,
       while other exceptions leave it. None of them may cross the COM boundary as a C++ exception. */
    STDMETHODIMP Load(BSTR FileName, VARIANT_BOOL *result) override;
    STDMETHODIMP Save(BSTR FileName, VARIANT_BOOL *result) override;
    STDMETHODIMP CallAction(ActionConstants Action, LONG XCoord, LONG YCoord) override;
    STDMETHODIMP DrawToDC(LONG Hdc, FormatConstants Format, ScaleConstants Scale, LONG Left, LONG Top, LONG Width, LONG Height, VARIANT_BOOL *result) override;
    STDMETHODIMP PrintChart(FormatConstants Format, ScaleConstants Scale, LONG Left, LONG Top, LONG Width, LONG Height, VARIANT_BOOL *result) override;
    STDMETHODIMP CopyToClipboard(FormatConstants Format, VARIANT_BOOL *result) override;
    STDMETHODIMP DrawToFile(BSTR FileName, FormatConstants Format, VARIANT_BOOL *result) override;
    STDMETHODIMP ShowChartEditorElement(short Element, VARIANT_BOOL Show, VARIANT_BOOL *result) override;
    STDMETHODIMP IsChartEditorElementVisible(short Element, VARIANT_BOOL *result) override;
    STDMETHODIMP LoadURL(BSTR URLName, VARIANT_BOOL *result) override;
    STDMETHODIMP SaveImageAsJpeg(BSTR FileName, LONG Quality, VARIANT_BOOL GrayScale, VARIANT_BOOL OptimizeCompression, VARIANT_BOOL ProgressiveJpeg, VARIANT_BOOL *result) override;
    STDMETHODIMP SaveImageAsPng(BSTR FileName, VARIANT_BOOL Interlace, VARIANT_BOOL *result) override;
    STDMETHODIMP AboutBox() override;
    STDMETHODIMP ValidateInstance(BSTR Name) override;
    STDMETHODIMP get_UseTrueType(VARIANT_BOOL *value) override;
    STDMETHODIMP put_UseTrueType(VARIANT_BOOL value) override;
    STDMETHODIMP get_FontRotation(FontRotationConstants *value) override;
    STDMETHODIMP put_FontRotation(FontRotationConstants value) override;
    /* The image goes back in a VARIANT instead of a file named by the caller, who then owns the
       contents and frees them with VariantClear. */
    STDMETHODIMP SaveImageAsJpegBytes(LONG Quality, VARIANT_BOOL GrayScale, VARIANT_BOOL OptimizeCompression, VARIANT_BOOL ProgressiveJpeg, VARIANT *result) override;
    STDMETHODIMP SaveImageAsPngBytes(VARIANT_BOOL Interlace, VARIANT *result) override;
    STDMETHODIMP SaveImageAsDibBytes(VARIANT *result) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP get_Font(IFontDisp **value) override;
    STDMETHODIMP putref_Font(IFontDisp *value) override;};

/* Lets a browser keep the chart's state when the user leaves a page and return it when the user
   comes back. The state travels by stream alone, since both position cookie methods refuse. */
class COrv3dCtrl::XPersistHistory : public COrvInterfacePart<IPersistHistory> {
public:
    explicit XPersistHistory(CCmdTarget* owner) : COrvInterfacePart<IPersistHistory>(owner) {}
    /* The cast is unchecked. It holds because CtrlParts passes the control itself as the owner of
       the part. */
    COrv3dCtrl* This() { return static_cast<COrv3dCtrl*>(m_owner); }
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP LoadHistory(IStream* stream, IBindCtx* context) override;
    STDMETHODIMP SaveHistory(IStream* stream) override;
    STDMETHODIMP SetPositionCookie(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetPositionCookie(DWORD* cookie) override
    {
        /* The output is cleared although the call fails, so a caller that ignores the result reads
           0 and not leftover memory. */
        if (cookie)
            *cookie = 0;
        return E_NOTIMPL;
    }
};

/* Works in one direction: the part declares a save into a sink and no load to match it. */
class COrv3dCtrl::XNamedPersist : public COrvInterfacePart<IPersistNamedValues> {
public:
    explicit XNamedPersist(CCmdTarget* owner) : COrvInterfacePart<IPersistNamedValues>(owner) {}
    COrv3dCtrl* This() { return static_cast<COrv3dCtrl*>(m_owner); }
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP SaveToSink(INamedValueSink* sink, IDispatch* element) override;
};

/* The view object: the class layer's, with the window bounds of a drawing
 * noted first and no freezing. */
class COrv3dCtrl::XViewObject : public COrvInterfacePart<IViewObjectEx> {
public:
    explicit XViewObject(CCmdTarget* owner) : COrvInterfacePart<IViewObjectEx>(owner) {}
    COrv3dCtrl* This() { return static_cast<COrv3dCtrl*>(m_owner); }
    /* windowBounds has meaning when dc records a metafile, where it gives the window origin and
       extent; for other devices it may be null and has to be tested before use. */
    STDMETHODIMP Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC targetDC, HDC dc,
                      LPCRECTL bounds, LPCRECTL windowBounds, BOOL(STDMETHODCALLTYPE* cont)(ULONG_PTR),
                      ULONG_PTR contArg) override;
    STDMETHODIMP GetColorSet(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC ic,
                             LOGPALETTE** colors) override;
    /* No freeze is ever granted, so no valid cookie exists and Unfreeze refuses every one. */
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD* cookie) override
    {
        if (cookie)
            *cookie = 0;
        return E_NOTIMPL;
    }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, LPSIZEL size) override;
    STDMETHODIMP GetRect(DWORD aspect, LPRECTL rect) override;
    STDMETHODIMP GetViewStatus(DWORD* status) override;
    STDMETHODIMP QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT pt, LONG close, DWORD* result) override;
    STDMETHODIMP QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT rect, LONG close, DWORD* result) override;
    STDMETHODIMP GetNaturalExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, HDC ic, DVEXTENTINFO* info,
                                  LPSIZEL size) override;

private:
    /* The class layer's view object (no reference). */
    IViewObjectEx* Base() { return static_cast<IViewObjectEx*>(This()->BaseInterface(IID_IViewObjectEx)); }
};

/* Holds the parts by value, so they are built and destroyed together and none may outlive this
   struct. */
struct COrv3dCtrl::CtrlParts {
    explicit CtrlParts(COrv3dCtrl* c)
        : errorInfo(c), dual(c), safety(c, &c->m_safety), history(c), named(c), view(c), pageControl(c)
    {
    }
    /* Construction follows this declaration order, whatever the initialiser list says, so a new
       part goes in the same place in both. */
    COrvSupportErrorInfoPart errorInfo;
    XDual dual;
    /* Given the address of the control's m_safety, not a copy, so the part and the control work on
       one value and the control has to outlive the part. */
    COrvObjectSafetyPart safety;
    XPersistHistory history;
    XNamedPersist named;
    XViewObject view;
    /* Held by value, so the full definition of XPageControl has to be visible here; a forward
       declaration would not compile. */
    XPageControl pageControl;
};

#endif
