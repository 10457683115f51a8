/* The control as its property pages see it (IOrvPageControl): the open-page
 * list, the frame position, batching and pending changes, and what the
 * pages read of the control. */
#ifndef ORV_CONTROL_CTRL_PAGEPART_H
#define ORV_CONTROL_CTRL_PAGEPART_H

#include "control/ctrl.h"
#include "pages/pagecontrol.h"

class COrv3dCtrl::XPageControl : public COrvInterfacePart<IOrvPageControl> {
public:
    explicit XPageControl(CCmdTarget* owner) : COrvInterfacePart<IOrvPageControl>(owner) {}
    COrv3dCtrl* This() { return static_cast<COrv3dCtrl*>(m_owner); }
    bool RegisterPage(COrvOlePropertyPage* page) override { return This()->RegisterPage(page); }
    void UnregisterPage(COrvOlePropertyPage* page) override { This()->UnregisterPage(page); }
    int RegisteredPageCount() override { return This()->OpenPageCount(); }
    POINT GetFramePosition() override { return This()->FramePosition(); }
    void SetFramePosition(POINT position) override { This()->SetFramePosition(position); }
    bool IsBatched() override { return This()->GetIsBatched() != FALSE; }
    void SetPendingChange(bool pending) override { This()->SetPendingChange(pending ? TRUE : FALSE); }
    void ApplyPendingChanges() override { This()->ApplyPendingChanges(); }
    void NotifyAllPropertiesChanged() override { This()->NotifyAllPropertiesChanged(); }
    bool AmbientUserMode() override { return This()->AmbientUserMode(); }
    std::wstring PropertyPageHelpFile() override { return This()->GetPropertyPageHelpfile(); }
    bool IsEditorElementVisible(long element) override
    {
        return element >= -32768 && element <= 32767 && This()->IsChartEditorElementVisible((short)element) != FALSE;
    }
    Orv3dGraph* Chart() override { return This()->GetGraph(); }
    CChartArea* ChartArea() override { return &This()->ChartArea(); }
    COrv3dCtrl* Ctrl() override { return This(); }
};

#endif
