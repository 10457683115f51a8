/* The control's drawing: painting into a container's context or metafile
 * through the chart window's own procedure, the colour set, and the output
 * methods with their checks. */
#include "control/ctrl.h"

#include "classlib/module.h"
#include "control/argconv.h"
#include "control/bytearray.h"
#include "control/drawmap.h"
#include "control/enumcheck.h"

#include "capture.h"
#include "output.h"
#include "palette.h"

namespace {

/* The hidden top-level window the controls of this thread keep their
 * window in while they are not active. */
HWND ParkingWindow()
{
    static thread_local HWND parking = nullptr;
    if (!parking || !IsWindow(parking))
        parking = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, OrvModuleInstance(),
                                  nullptr);
    return parking;
}

}  // namespace

bool COrv3dCtrl::EnsureWindow()
{
    if (GetSafeHwnd())
        return true;
    HWND parking = ParkingWindow();
    if (!parking)
        return false;
    int cx = 0, cy = 0;
    GetControlSize(&cx, &cy);
    RECT pos = { 0, 0, cx, cy };
    return CreateControlWindow(parking, pos);
}

/* ---- drawing ---- */

void COrv3dCtrl::OnPaint()
{
    HWND window = GetSafeHwnd();
    if (!window)
        return;
    /* A Repaint handler may let go of the last reference to the control. */
    ExternalAddRef();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client = { 0, 0, 0, 0 };
    GetClientRect(window, &client);
    const bool html = IsInHtmlDocument() != FALSE;
    if (html) {
        /* The document draws nothing of the control outside its client
         * area.  A region that changed with the window's size shows the
         * part it uncovers again. */
        HRGN current = CreateRectRgn(0, 0, 0, 0);
        int kind = current ? GetWindowRgn(window, current) : ERROR;
        RECT box = { 0, 0, 0, 0 };
        if (kind != ERROR)
            GetRgnBox(current, &box);
        if (current)
            DeleteObject(current);
        if (kind != SIMPLEREGION || !EqualRect(&box, &client)) {
            HRGN region = CreateRectRgnIndirect(&client);
            if (region && !SetWindowRgn(window, region, kind != ERROR))
                DeleteObject(region);
        }
    }
    if (dc)
        OnDraw(dc, client, &ps.rcPaint);
    if (IsWindow(window)) {
        if (!html)
            ValidateRect(window, nullptr);
        EndPaint(window, &ps);
    }
    ExternalRelease();
}

void COrv3dCtrl::OnDraw(HDC dc, const RECT& bounds, const RECT*)
{
    if (!dc || !EnsureWindow())
        return;
    HWND window = GetSafeHwnd();
    RECT client = { 0, 0, 0, 0 };
    GetClientRect(window, &client);

    OrvDrawMapping mapping;
    if (OrvIsMetafileContext(dc)) {
        POINT corners[2] = { { bounds.left, bounds.top }, { bounds.right, bounds.bottom } };
        if (!LPtoDP(dc, corners, 2)) {
            corners[0] = { bounds.left, bounds.top };
            corners[1] = { bounds.right, bounds.bottom };
        }
        RECT device = { corners[0].x, corners[0].y, corners[1].x, corners[1].y };
        mapping = OrvMetafileMapping(device, m_metafileBounds, client.right - client.left, client.bottom - client.top);
    } else {
        /* The class layer places the control's window wholly inside the
         * container's clip area: no clipping offset. */
        POINT offset = { 0, 0 };
        mapping = OrvScreenMapping(client, bounds, offset);
    }
    if (!mapping.draw)
        return;
    int saved = SaveDC(dc);
    if (OrvApplyDrawMapping(dc, mapping))
        DefWindowProcedure(WM_PAINT, (WPARAM)dc, 0);
    if (saved)
        RestoreDC(dc, saved);
}

bool COrv3dCtrl::OnGetColorSet(DVTARGETDEVICE*, HDC, LOGPALETTE** colors)
{
    if (!colors)
        return false;
    *colors = nullptr;
    HPALETTE palette = Orv3dGetPalette(m_graph);
    if (!palette)
        return false;
    UINT count = GetPaletteEntries(palette, 0, 0, nullptr);
    if (count == 0 || count > 0xFFFF)
        return false;
    size_t size = sizeof(LOGPALETTE) + (count - 1) * sizeof(PALETTEENTRY);
    LOGPALETTE* set = static_cast<LOGPALETTE*>(CoTaskMemAlloc(size));
    if (!set)
        return false;
    set->palVersion = 0x300;
    set->palNumEntries = (WORD)count;
    if (GetPaletteEntries(palette, 0, count, set->palPalEntry) != count) {
        CoTaskMemFree(set);
        return false;
    }
    *colors = set;
    return true;
}

/* ---- output methods ---- */

BOOL COrv3dCtrl::DrawToDC(long hdc, short format, short scale, long left, long top, long width, long height)
{
    CheckEnumValue(ORV_ENUM_FORMAT, format, TRUE);
    CheckEnumValue(ORV_ENUM_SCALE, scale, TRUE);
    EnsureWindow();
    return Orv3dDrawToDCSaved(m_graph, (HDC)(LONG_PTR)hdc, format, scale, left, top, width, height) ? TRUE : FALSE;
}

BOOL COrv3dCtrl::PrintChart(short format, short scale, long left, long top, long width, long height)
{
    CheckEnumValue(ORV_ENUM_FORMAT, format, TRUE);
    CheckEnumValue(ORV_ENUM_SCALE, scale, TRUE);
    EnsureWindow();
    return Orv3dPrintGraph(m_graph, format, scale, left, top, width, height) ? TRUE : FALSE;
}

BOOL COrv3dCtrl::CopyToClipboard(short format)
{
    CheckEnumValue(ORV_ENUM_FORMAT, format, TRUE);
    EnsureWindow();
    return Orv3dCopyToClipboard(m_graph, format) ? TRUE : FALSE;
}

bool COrv3dCtrl::PrepareFileOutput(const std::wstring& file, std::string* name)
{
    if (WritesNoFiles())
        return false;
    *name = OrvAnsiFileName(file);
    if (name->empty())
        return false;
    EnsureWindow();
    return true;
}

BOOL COrv3dCtrl::DrawToFile(const std::wstring& file, short format)
{
    if (WritesNoFiles())
        return FALSE;
    CheckEnumValue(ORV_ENUM_FORMAT, format, TRUE);
    std::string name;
    if (!PrepareFileOutput(file, &name))
        return FALSE;
    return Orv3dSaveImage(m_graph, name.c_str(), format) ? TRUE : FALSE;
}

BOOL COrv3dCtrl::SaveImageAsJpeg(const std::wstring& file, long quality, BOOL gray, BOOL optimize, BOOL progressive)
{
    std::string name;
    if (!PrepareFileOutput(file, &name))
        return FALSE;
    return Orv3dSaveImageAsJpeg(m_graph, name.c_str(), (int)quality, gray ? 1 : 0, optimize ? 1 : 0,
                                progressive ? 1 : 0)
               ? TRUE
               : FALSE;
}

BOOL COrv3dCtrl::SaveImageAsPng(const std::wstring& file, BOOL interlace)
{
    std::string name;
    if (!PrepareFileOutput(file, &name))
        return FALSE;
    return Orv3dSaveImageAsPng(m_graph, name.c_str(), interlace ? 1 : 0) ? TRUE : FALSE;
}

VARIANT COrv3dCtrl::SaveImageAsJpegBytes(long quality, BOOL gray, BOOL optimize, BOOL progressive)
{
    EnsureWindow();
    Orv3dGraph* g = m_graph;
    return OrvImageBytes([=](void* buffer, long size) {
        return Orv3dSaveImageAsJpegBytes(g, (int)quality, gray ? 1 : 0, optimize ? 1 : 0, progressive ? 1 : 0,
                                         buffer, size);
    });
}

VARIANT COrv3dCtrl::SaveImageAsPngBytes(BOOL interlace)
{
    EnsureWindow();
    Orv3dGraph* g = m_graph;
    return OrvImageBytes([=](void* buffer, long size) {
        return Orv3dSaveImageAsPngBytes(g, buffer, size, interlace ? 1 : 0);
    });
}

VARIANT COrv3dCtrl::SaveImageAsDibBytes()
{
    EnsureWindow();
    Orv3dGraph* g = m_graph;
    return OrvImageBytes([=](void* buffer, long size) { return Orv3dSaveImageAsDibBytes(g, buffer, size); });
}
