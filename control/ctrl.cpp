/*
 * Builds the chart control around one engine record and keeps window, fonts and repainting in step
 * with it. The constructor creates the record and binds the embedded objects to it; OnCreate later
 * attaches the window. Batching and the repaint hold share the engine's REPAINT value, which
 * decides whether a change reaches the screen now or waits. Font changes run under a temporary
 * hold and end in a single invalidation.
 */
#include "control/ctrl.h"
#include "control/ctrl_parts.h"

#include <exception>

#include "classlib/module.h"
#include "control/enumcheck.h"
#include "control/errors.h"
#include "control/module.h"

#include "resmodule.h"
#include "window.h"

namespace {

/* {626FC520-A41E-11CF-A731-00A0C9082637} */
const IID kIID_IHTMLDocument = { 0x626FC520, 0xA41E, 0x11CF, { 0xA7, 0x31, 0x00, 0xA0, 0xC9, 0x08, 0x26, 0x37 } };

// Marks both coordinates of the frame position as not yet chosen, until SetFramePosition stores a
// point.
const LONG kFramePositionUnset = (LONG)0x80000000;

}  // namespace

CCmdTarget* COrv3dCtrl::Create() { return new COrv3dCtrl; }

COrv3dCtrl::COrv3dCtrl()
    : m_graph(nullptr),
      m_errorOffset(ORV_ERROR_BASE_DEFAULT),
      m_allowUserChanges(TRUE),
      m_metafileBounds{ 0, 0, 0, 0 },
      m_framePos{ kFramePositionUnset, kFramePositionUnset },
      m_loadNesting(0),
      m_resetting(FALSE),
      m_pendingChange(FALSE),
      m_rebatchAfterRepaint(FALSE),
      m_repaintHold(FALSE),
      m_loadedVersion(8, 0, 7),
      m_urlBusy(FALSE),
      m_htmlHost(-1),
      m_ctrlParts(nullptr)
{
    for (COrvOlePropertyPage*& page : m_openPages)
        page = nullptr;
    /* The embedded objects live in the control's memory: a client holding
     * one holds the control. */
    CCmdTarget* embedded[] = { &m_header, &m_footer, &m_legend, &m_border, &m_interior,
                               &m_chartArea, &m_chartGroups, &m_chartLabels, &m_actionMaps };
    for (CCmdTarget* object : embedded)
        object->SetLifetimeOwner(this);
    m_ctrlParts = new CtrlParts(this);
    try {
        OrvSetResourceHandle(OrvModuleInstance());
        int cx = 0, cy = 0;
        GetControlSize(&cx, &cy);
        SIZE size = InitialSize(cx, cy);
        SetInitialSize(size.cx, size.cy);
        CreateChart();
        /* A new chart, its sample surface included, is not a change. */
        SetModifiedFlag(false);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the parts are freed here.
        delete m_ctrlParts;
        m_ctrlParts = nullptr;
        throw;
    }
    m_editorMask.ShowAll();
    m_framePos.x = m_framePos.y = kFramePositionUnset;
}

COrv3dCtrl::~COrv3dCtrl()
{
    /* Objects a client still holds are cut off from the control first; the
     * chart goes next (with a chart window still attached), and only then
     * the strings and the embedded objects, which touch neither. */
    DetachAllObjects();
    Orv3dDestroy(m_graph);
    m_graph = nullptr;
    delete m_ctrlParts;
}

SIZE COrv3dCtrl::InitialSize(int cx, int cy)
{
    // Each side is raised on its own, so 120 by 300 becomes 200 by 300 and the proportions may
    // change.
    SIZE s = { cx < ORV_MIN_INITIAL_SIZE ? ORV_MIN_INITIAL_SIZE : cx, cy < ORV_MIN_INITIAL_SIZE ? ORV_MIN_INITIAL_SIZE : cy };
    return s;
}

void COrv3dCtrl::CreateChart()
{
    // The record has to exist first, because every Init call below hands its pointer to an
    // embedded object. The exception for a null record passes through the constructor's catch
    // block.
    m_graph = Orv3dCreate();
    if (!m_graph)
        OrvThrowComException(E_FAIL);
    Orv3dSetRedrawMode(m_graph, 1);
    m_header.InitChildren(this, this, m_graph, ORV_OWNER_HEADER);
    m_footer.InitChildren(this, this, m_graph, ORV_OWNER_FOOTER);
    m_legend.InitChildren(this, this, m_graph, ORV_OWNER_LEGEND);
    m_border.Init(this, this, m_graph, ORV_OWNER_CHART, ORV_INDEX_NONE);
    m_interior.InitChildren(this, this, m_graph, ORV_OWNER_CHART);
    m_chartArea.InitChildren(this, this, m_graph, ORV_OWNER_GRAPH);
    m_chartGroups.InitChildren(this, this, m_graph, ORV_OWNER_CHART_GROUP);
    m_chartLabels.Init(this, this, m_graph, ORV_OWNER_LABEL, ORV_INDEX_NONE);
    m_actionMaps.Init(this, this, m_graph, ORV_OWNER_ACTION_MAPS);
}

COrvCmdTarget* COrv3dCtrl::EmbeddedObject(int index)
{
    COrvCmdTarget* objects[] = { &m_header, &m_footer, &m_legend, &m_border, &m_interior,
                                 &m_chartArea, &m_chartGroups, &m_chartLabels, &m_actionMaps };
    // The bound 9 is the length of the table above and has to change with it.
    return index >= 0 && index < 9 ? objects[index] : nullptr;
}

/* ---- chart values ---- */

void COrv3dCtrl::SetChartValue(WORD id, intptr_t value) { Orv3dSetValues(m_graph, (int)id, value, 0); }

intptr_t COrv3dCtrl::GetChartValue(WORD id)
{
    // Starting from 0 gives a defined result even if the engine leaves the value untouched. The
    // last 0 in the call ends the list of ids.
    intptr_t value = 0;
    Orv3dGetValues(m_graph, (int)id, &value, 0);
    return value;
}

/* ---- window ---- */

DWORD COrv3dCtrl::ExtendedStyleFor(DWORD requested)
{
    return (requested & WS_EX_NOPARENTNOTIFY) ? 0 : requested;
}

void COrv3dCtrl::PreCreateWindow(CREATESTRUCTW& cs)
{
    COrv3dCtrlBase::PreCreateWindow(cs);
    // The base class fills the structure first, so that the class name and style set here are the
    // ones that stay.
    cs.lpszClass = ORV_CHART_WINDOW_CLASS;
    cs.dwExStyle = ExtendedStyleFor(cs.dwExStyle);
}

int COrv3dCtrl::OnCreate()
{
    if (COrv3dCtrlBase::OnCreate() == -1)
        return -1;
    /* Without the chart window class there is no chart window to attach. */
    if (!OrvChartClassReady())
        return -1;
    HWND window = GetSafeHwnd();
    Orv3dAttachWindow(m_graph, window);
    Orv3dSetParentWindow(m_graph, window);
    // When the engine names a resource module, it replaces the handle the constructor set, and
    // later resource lookups use it.
    if (HINSTANCE module = Orv3dGetResourceModule(m_graph))
        OrvSetResourceHandle(module);
    return 0;
}

bool COrv3dCtrl::OnSetExtent(const SIZEL& extent)
{
    // Without a window the chart gets its pixel size from the extent, which is in hundredths of a
    // millimetre, 2540 to the inch: 5080 at 96 dots per inch gives 192 pixels. Negative extents
    // are left to the base class.
    if (!GetSafeHwnd() && extent.cx >= 0 && extent.cy >= 0) {
        HDC screen = GetDC(nullptr);
        int cx = MulDiv(extent.cx, GetDeviceCaps(screen, LOGPIXELSX), 2540);
        int cy = MulDiv(extent.cy, GetDeviceCaps(screen, LOGPIXELSY), 2540);
        ReleaseDC(nullptr, screen);
        Orv3dSetValues(m_graph, (int)WIDTH, (intptr_t)cx, (int)HEIGHT, (intptr_t)cy, 0);
    }
    return COrv3dCtrlBase::OnSetExtent(extent);
}

void COrv3dCtrl::OnFontChanged() { ReapplyFonts(false); }

void COrv3dCtrl::OnAmbientPropertyChange(DISPID id)
{
    COrv3dCtrlBase::OnAmbientPropertyChange(id);
    if (id == DISPID_AMBIENT_FONT)
        ReapplyFonts(true);
}

std::wstring COrv3dCtrl::GetUserTypeName() const
{
    std::wstring name = OrvLoadString(ORV_IDS_CONTROL_TYPE_NAME);
    return name.empty() ? std::wstring(L"3D Chart Control") : name;
}

namespace {

/* Holds the chart's drawing while the fonts go over and puts the repaint
 * flag and the hold back as they were, however the re-apply ends. */
class FontReapplyHold {
public:
    FontReapplyHold(Orv3dGraph* graph, BOOL& hold) : m_graph(graph), m_hold(hold), m_savedHold(hold)
    {
        // The old value has to be read before REPAINT is set to 0 below, or the destructor would
        // put back 0 and leave the chart batched.
        Orv3dGetValues(m_graph, (int)REPAINT, &m_savedRepaint, 0);
        m_hold = TRUE;
        Orv3dSetValues(m_graph, (int)REPAINT, (intptr_t)0, 0);
    }
    ~FontReapplyHold()
    {
        // Written straight to the engine, because SetRepaintHold(FALSE) would refresh the window
        // at once, ahead of the single invalidation in ReapplyFonts.
        Orv3dSetValues(m_graph, (int)REPAINT, m_savedRepaint, 0);
        m_hold = m_savedHold;
    }
    FontReapplyHold(const FontReapplyHold&) = delete;
    FontReapplyHold& operator=(const FontReapplyHold&) = delete;

private:
    Orv3dGraph* m_graph;
    BOOL& m_hold;
    BOOL m_savedHold;
    intptr_t m_savedRepaint = 1;
};

}  // namespace

void COrv3dCtrl::ReapplyFonts(bool ambientChanged)
{
    // The record is null until CreateChart has made it and again once the destructor has destroyed
    // it.
    if (!m_graph)
        return;
    /* A font taken from the host is no change of the chart's own. */
    const bool modified = IsModified();
    /* One font that cannot be applied keeps none of the others from it;
     * the first failure goes on to the caller afterwards. */
    std::exception_ptr failure;
    auto reapply = [&](COrvFont& font) {
        try {
            font.Reapply(ambientChanged);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        // The enclosing block ends the hold before InvalidateUnlessBatched runs; with REPAINT
        // still 0 that call would take the chart for batched and do nothing.
        FontReapplyHold hold(m_graph, m_repaintHold);
        CAxis& x = m_chartArea.Axes().Axis(0);
        reapply(m_header.Font());
        reapply(m_footer.Font());
        reapply(m_legend.Font());
        reapply(x.AnnotationFont().TrueTypeFont());
        reapply(x.TitleFont().TrueTypeFont());
        for (long i = 0; i < m_chartLabels.GetCount(); ++i)
            if (CChartLabel* label = m_chartLabels.LabelAt(i))
                reapply(label->Font());
    }
    // Only an ambient change gets its earlier flag back; after a change of the stock font the flag
    // stays as the font objects left it.
    if (ambientChanged)
        SetModifiedFlag(modified);
    /* One repaint for all of them, when the chart is not batched. */
    InvalidateUnlessBatched(nullptr);
    if (failure)
        std::rethrow_exception(failure);
}

bool COrv3dCtrl::PreTranslateMessage(MSG* msg)
{
    // Tab and the four arrow keys are raised as key events here, before the message is dispatched.
    // Other keys go straight to the base class.
    if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) &&
        (msg->wParam == VK_TAB || (msg->wParam >= VK_LEFT && msg->wParam <= VK_DOWN))) {
        short code = (short)msg->wParam;
        // The modifiers add up as bits, 1 for Shift, 2 for Control and 4 for Alt, so Control with
        // Shift gives 3.
        short shift = (short)((GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
                              (GetKeyState(VK_MENU) < 0 ? 4 : 0));
        if (msg->message == WM_KEYDOWN)
            FireKeyDown(&code, shift);
        else
            FireKeyUp(&code, shift);
        // The event receives the code by pointer and can change it: 0 swallows the key, and
        // another value replaces it in the message passed on.
        if (code == 0)
            return true;
        // Going through unsigned short keeps a negative code from being sign-extended into the
        // high bits of wParam.
        msg->wParam = (WPARAM)(unsigned short)code;
    }
    return COrv3dCtrlBase::PreTranslateMessage(msg);
}

/* ---- repaint and batching ---- */

BOOL COrv3dCtrl::GetIsBatched() { return GetChartValue(REPAINT) ? FALSE : TRUE; }

void COrv3dCtrl::SetIsBatched(BOOL batched)
{
    // REPAINT is the inverse of batching, so 0 means batched. GetIsBatched reads this same value,
    // and no separate flag is kept.
    SetChartValue(REPAINT, batched ? 0 : 1);
    if (!batched)
        Refresh();
    if (!GetIsBatched())
        RepaintChanged();
}

void COrv3dCtrl::InvalidateUnlessBatched(const RECT* rect)
{
    if (!GetIsBatched())
        InvalidateControl(rect, true);
}

void COrv3dCtrl::RepaintChanged()
{
    if (GetIsBatched())
        return;
    // The engine reports the area its changes touched. An empty rectangle means there is nothing
    // to show, and neither invalidation nor painting follows.
    RECT changed = { 0, 0, 0, 0 };
    Orv3dGetChangedRect(m_graph, &changed);
    if (IsRectEmpty(&changed))
        return;
    InvalidateUnlessBatched(&changed);
    HWND window = GetSafeHwnd();
    // Only an in-place active control paints immediately; otherwise the invalidated area waits for
    // the next paint message.
    if (window && IsInPlaceActive())
        UpdateWindow(window);
}

void COrv3dCtrl::SetModifiedAndRepaint(BOOL modified)
{
    SetModifiedFlag(modified != FALSE);
    RepaintChanged();
}

void COrv3dCtrl::SetRepaintHold(BOOL hold)
{
    // A hold also makes GetIsBatched return TRUE, and releasing it sets REPAINT to 1 and so ends
    // batching as well. The member records the hold itself for GetRepaintHold.
    m_repaintHold = hold;
    SetChartValue(REPAINT, hold ? 0 : 1);
    if (!hold) {
        Refresh();
        RepaintChanged();
    }
}

void COrv3dCtrl::Refresh()
{
    // Refresh does not look at the batching state: it invalidates the whole control and paints at
    // once when there is a window.
    Orv3dRealizePalette(m_graph);
    InvalidateControl(nullptr, true);
    if (HWND window = GetSafeHwnd())
        UpdateWindow(window);
}

IFont* COrv3dCtrl::GetAmbientFont()
{
    IFontDisp* disp = AmbientFont();
    if (!disp)
        return nullptr;
    IFont* font = nullptr;
    if (FAILED(disp->QueryInterface(IID_IFont, reinterpret_cast<void**>(&font))))
        font = nullptr;
    // This gives back only the reference from AmbientFont. The one QueryInterface added goes to
    // the caller, who has to release the returned font.
    disp->Release();
    return font;
}

BOOL COrv3dCtrl::CheckEnumValue(int kind, long value, BOOL raise)
{
    /* Before the module has started nothing counts as legal, and nothing
     * is raised either. */
    if (!OrvTheModule().m_started)
        return FALSE;
    return COrv3dCtrlBase::CheckEnumValue(kind, value, raise);
}

BOOL COrv3dCtrl::IsInHtmlDocument()
{
    // The member is -1 until the first call, then 0 or 1. It becomes 0 before the site is asked,
    // so a missing site, a missing container or a failed query counts as no, and later calls reuse
    // the answer.
    if (m_htmlHost < 0) {
        m_htmlHost = 0;
        IOleClientSite* site = GetClientSite();
        IOleContainer* container = nullptr;
        if (site && SUCCEEDED(site->GetContainer(&container)) && container) {
            IUnknown* document = nullptr;
            if (SUCCEEDED(container->QueryInterface(kIID_IHTMLDocument, reinterpret_cast<void**>(&document))) &&
                document) {
                // Having the interface is the whole test, so the pointer is released without being
                // used.
                m_htmlHost = 1;
                document->Release();
            }
            container->Release();
        }
    }
    return m_htmlHost != 0;
}
