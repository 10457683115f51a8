/* The control's property pages and property frame: the page lists, the
 * pages open now, and the frame the chart window's Properties action opens. */
#include "control/ctrl.h"

#include "classlib/module.h"
#include "control/proppages.h"

#include "palette.h"

namespace {

/* The window a modal frame over `parent` is owned by: the top-level window
 * of the parent, or the popup it last activated. */
HWND SafeOwner(HWND parent)
{
    if (!parent)
        return nullptr;
    HWND root = GetAncestor(parent, GA_ROOT);
    if (!root)
        root = parent;
    HWND popup = GetLastActivePopup(root);
    return popup ? popup : root;
}

/* The owner disabled while the frame is up, enabled again however the
 * frame ends; an owner that was disabled already stays so. */
class ModalOwner {
public:
    explicit ModalOwner(HWND owner) : m_owner(owner), m_disabled(false)
    {
        if (m_owner && IsWindowEnabled(m_owner)) {
            EnableWindow(m_owner, FALSE);
            m_disabled = true;
        }
    }
    ~ModalOwner()
    {
        if (m_disabled && IsWindow(m_owner))
            EnableWindow(m_owner, TRUE);
    }
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

private:
    HWND m_owner;
    bool m_disabled;
};

}  // namespace

/* ---- pages ---- */

void COrv3dCtrl::GetPropPageIDs(std::vector<CLSID>& pages)
{
    ULONG count = 0;
    const CLSID* all = OrvAllPageIDs(&count);
    pages.assign(all, all + count);
}

std::vector<CLSID> COrv3dCtrl::GetVisiblePropPageIDs()
{
    return OrvVisiblePageIDs([this](short element) { return m_editorMask.IsVisible(element) != FALSE; });
}

bool COrv3dCtrl::RegisterPage(COrvOlePropertyPage* page) { return OrvAddOpenPage(m_openPages, page); }

void COrv3dCtrl::UnregisterPage(COrvOlePropertyPage* page) { OrvRemoveOpenPage(m_openPages, page); }

int COrv3dCtrl::OpenPageCount() const { return OrvOpenPageCount(m_openPages); }

COrvOlePropertyPage* COrv3dCtrl::OpenPage(int index) const
{
    return index >= 0 && index < OpenPageCount() ? m_openPages[index] : nullptr;
}

/* ---- the frame ---- */

void COrv3dCtrl::OnShowPropertyFrame()
{
    if (!m_allowUserChanges)
        return;
    HPALETTE palette = Orv3dGetPalette(m_graph);
    HWND window = GetSafeHwnd();
    HWND parent = window ? GetParent(window) : nullptr;
    HWND owner = SafeOwner(parent);
    IUnknown* object = GetIDispatch(false);
    LCID locale = AmbientLocaleID();

    std::vector<CLSID> pages = GetVisiblePropPageIDs();
    if (pages.empty())
        return;

    RECT parentRect = { 0, 0, 0, 0 }, ownerRect = { 0, 0, 0, 0 };
    if (parent)
        GetWindowRect(parent, &parentRect);
    if (owner)
        GetWindowRect(owner, &ownerRect);
    const RECT* relativeTo = parent ? &parentRect : nullptr;
    /* While the frame is up the pages read and write it in screen terms. */
    OrvFramePositionToScreen(&m_framePos, relativeTo);

    std::wstring caption = GetUserTypeName();
    POINT at = OrvFrameOrigin(parentRect, ownerRect);
    {
        ModalOwner modal(owner);
        OrvCreatePropertyFrame(owner, (UINT)at.x, (UINT)at.y, caption.c_str(), 1, &object, (ULONG)pages.size(),
                               pages.data(), locale);
    }
    if (Orv3dGetPalette(m_graph) != palette)
        Refresh();
    OrvFramePositionFromScreen(&m_framePos, relativeTo);
}
