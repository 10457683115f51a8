/* COrv3dCtrl: the 3D chart control.
 *
 * One control per chart: it owns the engine chart record (created in the
 * constructor, destroyed first in the destructor), embeds the chart's
 * top-level automation objects and binds them to the record, and gives its
 * window the chart window class, whose procedure paints the control.
 *
 * Its members are those of the dispatch interface _DPlexa (ctrl_props.cpp),
 * offered again through the dual interface IPlexa_Dual (ctrl_dual.cpp); its
 * own COM interface parts and its two interface maps are in ctrl_parts.cpp.
 * Persistence is in ctrl_persist.cpp, painting and the output methods in
 * ctrl_output.cpp, the chart window's notices in ctrl_notify.cpp and the
 * property frame in ctrl_frame.cpp.
 */
#ifndef ORV_CONTROL_CTRL_H
#define ORV_CONTROL_CTRL_H

#include <windows.h>
#include <ocidl.h>

#include <string>
#include <vector>

#include "plexa.h"
#include "namedvalues.h"

#include "classlib/errorinfopart.h"
#include "classlib/module.h"
#include "control/ctrlbase.h"
#include "control/dualexcept.h"
#include "control/editormask.h"
#include "control/safetypart.h"
#include "control/version.h"

#include "objects/actionmaps.h"
#include "objects/border.h"
#include "objects/chartarea.h"
#include "objects/chartgroups.h"
#include "objects/chartlabels.h"
#include "objects/interior.h"
#include "objects/legend.h"
#include "objects/title.h"

#include "orv3d.h"
#include "window.h"

class COrvOlePropertyPage;
class COrvWriterContext;

/* "3D Chart Control" */
#define ORV_IDS_CONTROL_TYPE_NAME 210
#define ORV_OPEN_PAGES_MAX 20
/* The control's window class (registered by the chart window module). */
#define ORV_CHART_WINDOW_CLASS L"" ORV3D_WINDOW_CLASS
/* The smallest initial width and height of a new control, in pixels. */
#define ORV_MIN_INITIAL_SIZE 200

/* Marks an open property page modified, so that its frame's Apply becomes
 * possible (by default the page's modified flag); tests replace it.
 * Returns the previous one. */
typedef void (*OrvPageModifiedHook)(COrvOlePropertyPage* page);
OrvPageModifiedHook OrvSetPageModifiedHook(OrvPageModifiedHook hook);

class COrv3dCtrl : public COrv3dCtrlBase {
public:
    COrv3dCtrl();
    ~COrv3dCtrl() override;

    static CCmdTarget* Create();

    /* ---- identity ---- */
    const CLSID& GetClassID() const override { return CLSID_Plexa; }
    const IID& GetEventIID() const override { return DIID__DPlexaEvents; }
    const IID* GetDispatchIID() const override { return &IID_IPlexa_Dual; }
    DWORD GetMiscStatus() const override { return 0x20191; }
    bool IsSubclassedControl() const override { return true; }

    /* ---- interface maps ---- */
    static const OrvInterfaceMap* ThisInterfaceMap();
    /* The map of the one host that must not see property bags. */
    static const OrvInterfaceMap* SpecialHostInterfaceMap();
    const OrvInterfaceMap* GetInterfaceMap() const override;
    /* An interface of the class layer's own control parts (no reference). */
    void* BaseInterface(REFIID iid);

    /* ---- window ---- */
    void PreCreateWindow(CREATESTRUCTW& cs) override;
    int OnCreate() override;
    bool OnSetExtent(const SIZEL& extent) override;
    /* The stock Font changed: every font object hands its font to the
     * chart again. */
    void OnFontChanged() override;
    /* The host's ambient font changed: the font objects that follow it
     * take the new one, the others hand theirs over again. */
    void OnAmbientPropertyChange(DISPID id) override;
    bool PreTranslateMessage(MSG* msg) override;
    /* "3D Chart Control" (string 210). */
    std::wstring GetUserTypeName() const override;
    /* The extended style a window of the control gets for the one the host
     * asks for: none at all when it asks for no parent notification. */
    static DWORD ExtendedStyleFor(DWORD requested);
    /* The initial size for an extent of cx by cy pixels: each at least
     * ORV_MIN_INITIAL_SIZE. */
    static SIZE InitialSize(int cx, int cy);

    /* ---- services of the automation objects ---- */
    BOOL GetIsBatched() override;
    void SetIsBatched(BOOL batched) override;
    void SetPendingChange(BOOL pending) override;
    BOOL GetPendingChange() { return m_pendingChange; }
    void SetModifiedAndRepaint(BOOL modified) override;
    void SetRepaintHold(BOOL hold) override;
    BOOL GetRepaintHold() override { return m_repaintHold; }
    void Refresh() override;
    BOOL IsResetting() override { return m_resetting; }
    COrvVersion GetLoadedVersion() override { return m_loadedVersion; }
    IFont* GetAmbientFont() override;
    BOOL CheckEnumValue(int kind, long value, BOOL raise) override;
    void InvalidateUnlessBatched(const RECT* rect);
    void RepaintChanged();
    BOOL IsInHtmlDocument();

    /* ---- properties and methods (_DPlexa) ---- */
    BOOL GetIsDoubleBuffered();
    void SetIsDoubleBuffered(BOOL value);
    IDispatch* GetHeader() { return m_header.GetIDispatch(true); }
    IDispatch* GetFooter() { return m_footer.GetIDispatch(true); }
    IDispatch* GetLegend() { return m_legend.GetIDispatch(true); }
    IDispatch* GetBorder() { return m_border.GetIDispatch(true); }
    IDispatch* GetInterior() { return m_interior.GetIDispatch(true); }
    IDispatch* GetChartArea() { return m_chartArea.GetIDispatch(true); }
    CChartArea& ChartArea() { return m_chartArea; }
    /* The embedded objects the control's pages edit. */
    CTitle& Header() { return m_header; }
    CTitle& Footer() { return m_footer; }
    CLegend& Legend() { return m_legend; }
    CBorder& Border() { return m_border; }
    CInterior& Interior() { return m_interior; }
    CChartGroupCollection& ChartGroups() { return m_chartGroups; }
    CChartLabelCollection& ChartLabels() { return m_chartLabels; }
    IDispatch* GetChartGroups() { return m_chartGroups.GetIDispatch(true); }
    IDispatch* GetChartLabels() { return m_chartLabels.GetIDispatch(true); }
    IDispatch* GetActionMaps() { return m_actionMaps.GetIDispatch(true); }
    IDispatch* GetChartDispatch() { return GetIDispatch(true); }
    long GetErrorOffset() { return m_errorOffset; }
    void SetErrorOffset(long offset);
    short GetPreviewMethod();
    void SetPreviewMethod(long method);
    BOOL GetAllowUserChanges() { return m_allowUserChanges; }
    void SetAllowUserChanges(BOOL allow);
    BOOL GetUseTrueType();
    void SetUseTrueType(BOOL value);
    short GetFontRotation();
    void SetFontRotation(long rotation);
    std::wstring GetPropertyPageHelpfile() { return m_propPageHelpfile; }
    void SetPropertyPageHelpfile(const std::wstring& file);
    long GetHwndProperty() { return (long)GetHwnd(); }
    void CallAction(short action, long x, long y);
    BOOL ShowChartEditorElement(short element, BOOL show) { return m_editorMask.Show(element, show); }
    BOOL IsChartEditorElementVisible(short element) { return m_editorMask.IsVisible(element); }
    void ValidateInstance(const std::wstring&) {}
    void Reset();
    void AboutBox();

    /* Chart files and URLs (ctrl_persist.cpp). */
    std::wstring GetDataPath() { return m_dataPath; }
    void SetDataPath(const std::wstring& path);
    BOOL Load(const std::wstring& file);
    BOOL Save(const std::wstring& file);
    BOOL LoadURL(const std::wstring& url);

    /* ---- drawing and output (ctrl_output.cpp) ---- */
    /* WM_PAINT of the control's own window: in an HTML document the window
     * is first clipped to its client area; the chart is drawn through
     * OnDraw; otherwise the whole window is validated afterwards. */
    void OnPaint();
    void OnDraw(HDC dc, const RECT& bounds, const RECT* invalid) override;
    bool OnGetColorSet(DVTARGETDEVICE* target, HDC ic, LOGPALETTE** colors) override;
    /* The control's window, made hidden when the control is not active, so
     * that the chart can be drawn and captured; false when none can be had. */
    bool EnsureWindow();
    BOOL DrawToDC(long hdc, short format, short scale, long left, long top, long width, long height);
    BOOL PrintChart(short format, short scale, long left, long top, long width, long height);
    BOOL CopyToClipboard(short format);
    BOOL DrawToFile(const std::wstring& file, short format);
    BOOL SaveImageAsJpeg(const std::wstring& file, long quality, BOOL gray, BOOL optimize, BOOL progressive);
    BOOL SaveImageAsPng(const std::wstring& file, BOOL interlace);
    VARIANT SaveImageAsJpegBytes(long quality, BOOL gray, BOOL optimize, BOOL progressive);
    VARIANT SaveImageAsPngBytes(BOOL interlace);
    VARIANT SaveImageAsDibBytes();

    /* ---- chart window notices (ctrl_notify.cpp) ---- */
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    /* ---- property frame, pages and pending changes (ctrl_frame.cpp) ---- */
    /* All twelve pages (the Properties verb). */
    void GetPropPageIDs(std::vector<CLSID>& pages) override;
    /* The pages whose editor element is visible, in order. */
    std::vector<CLSID> GetVisiblePropPageIDs();
    /* The Properties action of the chart window: the frame with the visible
     * pages, unless the user may not change the chart. */
    void OnShowPropertyFrame();
    /* The pages open now: at most ORV_OPEN_PAGES_MAX are listed. */
    bool RegisterPage(COrvOlePropertyPage* page);
    void UnregisterPage(COrvOlePropertyPage* page);
    int OpenPageCount() const;
    COrvOlePropertyPage* OpenPage(int index) const;
    void SetFramePosition(POINT position) { m_framePos = position; }
    bool InPropertyExchange() const { return m_loadNesting > 0; }
    void ApplyPendingChanges();
    void SetRebatchAfterRepaint(BOOL rebatch) { m_rebatchAfterRepaint = rebatch ? TRUE : FALSE; }
    BOOL GetRebatchAfterRepaint() const { return m_rebatchAfterRepaint; }

    /* The named form: only what differs from the defaults. */
    void WriteNamedProperties(COrvWriterContext& tree);

    /* ---- persistence (ctrl_persist.cpp) ---- */
    /* Property bags: the version block, "DataPath" and the chart archive
     * framed as "ControlProperties". */
    void DoPropExchange(CPropExchange* px) override;
    /* The chart archive of streams, storages, memory, history and files. */
    void Serialize(CArchive& ar) override;
    /* Every value to its default; every child resets itself. */
    void OnResetState() override;
    /* "_StockProps": none saved; whichever a state carries is read. */
    virtual void ExchangeStockProps(CPropExchange* px);
    /* The whole chart: version block, children, the control's own values. */
    virtual void ExchangeChartProperties(CPropExchange* px);
    /* Version, revision, the chart identity when asked for, the extent and
     * the stock properties; a newer or foreign state is refused. */
    virtual void ExchangeVersionBlob(CPropExchange* px, BOOL identity);
    long GetLoadNesting() const { return m_loadNesting; }
    BOOL IsUrlLoadBusy() const { return m_urlBusy; }

    /* ---- what tests and the parts read ---- */
    Orv3dGraph* GetGraph() const { return m_graph; }
    const COrvEditorMask& EditorMask() const { return m_editorMask; }
    const OrvSafetyFlags& Safety() const { return m_safety; }
    /* Marked safe for scripting or for data: no member writes a file. */
    bool WritesNoFiles() const override { return m_safety.Any(); }
    bool IsSavingAside() const override { return m_aside == Aside::Saving; }
    bool IsRestoringAside() const override { return m_aside == Aside::Restoring; }
    COrvKeptBlocks* KeptBlocks() const override { return m_kept; }
    const RECT& MetafileBounds() const { return m_metafileBounds; }
    POINT FramePosition() const { return m_framePos; }
    short HtmlHostState() const { return m_htmlHost; }
    /* The embedded objects, in declaration order (0 Header to 8 ActionMaps). */
    COrvCmdTarget* EmbeddedObject(int index);

private:
    void CreateChart();
    /* Every font object (header, footer, legend, the chart area's two and
     * each chart label's) hands its font to the chart again, the ambient
     * ones first taking the host's font when `ambientChanged`; the chart
     * is invalidated once at the end. */
    void ReapplyFonts(bool ambientChanged);
    void ExchangeOwnValues(CPropExchange* px);
    /* Loads through `body`; when it fails, the state before it comes back
     * and the failure goes on to the caller. */
    template <class Body>
    void LoadKeepingState(Body&& body);
    BOOL DownloadChart(const std::wstring& url, std::wstring& error);
    void SetChartValue(WORD id, intptr_t value);
    void OnChartNotice(UINT msg, LPARAM lParam);
    /* Before writing a file: false when the control is marked safe or the
     * name cannot be used; else the name in the system's code page. */
    bool PrepareFileOutput(const std::wstring& file, std::string* name);
    intptr_t GetChartValue(WORD id);

    /* Keeps the module loaded while the control lives. */
    COrvModuleLock m_lock;

    /* ---- members, in this order ---- */
    COrvOlePropertyPage* m_openPages[ORV_OPEN_PAGES_MAX + 1];
    Orv3dGraph* m_graph;
    long m_errorOffset;
    CTitle m_header;
    CTitle m_footer;
    CLegend m_legend;
    CBorder m_border;
    CInterior m_interior;
    CChartArea m_chartArea;
    CChartGroupCollection m_chartGroups;
    CChartLabelCollection m_chartLabels;
    CActionMapCollection m_actionMaps;
    BOOL m_allowUserChanges;
    COrvEditorMask m_editorMask;
    RECT m_metafileBounds;
    OrvSafetyFlags m_safety;
    std::wstring m_propPageHelpfile;
    POINT m_framePos;
    long m_loadNesting;
    BOOL m_resetting;
    BOOL m_pendingChange;
    BOOL m_rebatchAfterRepaint;
    BOOL m_repaintHold;
    COrvVersion m_loadedVersion;
    std::wstring m_dataPath;
    BOOL m_urlBusy;
    short m_htmlHost;
    /* What the state kept aside around a load is doing. */
    enum class Aside { None, Saving, Restoring };
    Aside m_aside = Aside::None;
    /* The blocks that copy holds, while it is saved or put back. */
    COrvKeptBlocks* m_kept = nullptr;

public:
    /* The six interface parts (ctrl_parts.h). */
    class XDual;
    class XObjectSafety;
    class XPersistHistory;
    class XNamedPersist;
    class XViewObject;
    class XPageControl;
    struct CtrlParts;

private:
    CtrlParts* m_ctrlParts;
};

#endif
