/* The control's answers to its chart window's private notices, and the
 * pending-change protocol of the property pages and automation objects. */
#include "control/ctrl.h"

#include "control/notices.h"
#include "control/pending.h"

#include "pages/orvproppage.h"

#include "palette.h"

namespace {

/* The reflected WM_COMMAND a container may send its controls. */
const UINT kReflectedCommand = 0x2111;

/* What the pending-change protocol asks of the control. */
class PendingHost : public IOrvPendingHost {
public:
    explicit PendingHost(COrv3dCtrl* control) : m_control(control) {}
    bool InPropertyExchange() override { return m_control->InPropertyExchange(); }
    bool HasOpenPage() override { return m_control->OpenPageCount() > 0; }
    void MarkFirstPageModified() override;
    bool IsChartBatched() override { return m_control->GetIsBatched() != FALSE; }
    void SetChartBatched(bool batched) override { m_control->SetIsBatched(batched ? TRUE : FALSE); }
    void InvalidateWholeControl() override { m_control->InvalidateUnlessBatched(nullptr); }
    void NotifyAllChanged() override { m_control->NotifyAllPropertiesChanged(); }

private:
    COrv3dCtrl* m_control;
};

/* An open page marked modified tells its frame that Apply is possible. */
void MarkModified(COrvOlePropertyPage* page) { page->SetModifiedFlag(true); }

OrvPageModifiedHook g_pageModified = MarkModified;

void PendingHost::MarkFirstPageModified()
{
    if (g_pageModified && m_control->OpenPage(0))
        g_pageModified(m_control->OpenPage(0));
}

/* Keeps the control alive while a handler runs: a handler may let go of
 * the last reference to the control from inside its event. */
class Hold {
public:
    explicit Hold(CCmdTarget* target) : m_target(target) { m_target->ExternalAddRef(); }
    ~Hold() { m_target->ExternalRelease(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    CCmdTarget* m_target;
};

}  // namespace

OrvPageModifiedHook OrvSetPageModifiedHook(OrvPageModifiedHook hook)
{
    OrvPageModifiedHook previous = g_pageModified;
    g_pageModified = hook;
    return previous;
}

/* ---- notices ---- */

LRESULT COrv3dCtrl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == kReflectedCommand)
        return 0;
    /* The control paints its own window; a paint into a given context goes
     * on to the chart window's procedure. */
    if (msg == WM_PAINT && !wParam && GetSafeHwnd()) {
        OnPaint();
        return 0;
    }
    /* The palette notice has no handler; a notice that is not the control's
     * own (another window's, another thread's, without its record) gets the
     * default handling. */
    if (msg != ORV3D_MSG_PALETTE_CHANGED && OrvIsOwnChartNotice(GetSafeHwnd(), msg, wParam, lParam)) {
        OnChartNotice(msg, lParam);
        return 0;
    }
    return COrv3dCtrlBase::WindowProc(msg, wParam, lParam);
}

void COrv3dCtrl::OnChartNotice(UINT msg, LPARAM lParam)
{
    Hold hold(this);
    OrvEventFirer fire = [this](DISPID id, VARIANT* args, UINT count) { FireEvent(id, args, count); };
    switch (msg) {
    case ORV3D_MSG_NEW_SIZE:
        OrvFireResize(fire, *reinterpret_cast<const Orv3dSizeNotice*>(lParam));
        break;
    case ORV3D_MSG_DRAWN: {
        PendingHost host(this);
        OrvRebatchAfterRepaint(host, m_rebatchAfterRepaint);
        OrvFireRepaint(fire, *reinterpret_cast<const Orv3dDrawnNotice*>(lParam));
        break;
    }
    case ORV3D_MSG_MODIFY_START:
        OrvFireModifyStart(fire, *reinterpret_cast<Orv3dStartNotice*>(lParam));
        break;
    case ORV3D_MSG_MODIFY_END:
        OrvFireModifyEnd(fire);
        break;
    case ORV3D_MSG_ROTATION:
        OrvFireView3DModify(fire, *reinterpret_cast<Orv3dRotationNotice*>(lParam));
        break;
    case ORV3D_MSG_VIEWPORT:
        OrvFireViewportModify(fire, *reinterpret_cast<Orv3dViewportNotice*>(lParam));
        break;
    case ORV3D_MSG_PROPERTIES:
        OnShowPropertyFrame();
        break;
    default:
        break;
    }
}

/* ---- pending changes ---- */

void COrv3dCtrl::SetPendingChange(BOOL pending)
{
    PendingHost host(this);
    OrvSetPendingChange(host, m_pendingChange, pending);
}

void COrv3dCtrl::ApplyPendingChanges()
{
    PendingHost host(this);
    OrvApplyPendingChanges(host, m_pendingChange, m_rebatchAfterRepaint);
}
