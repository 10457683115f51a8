/* What a property page needs of the control it edits.  The control answers
 * this private interface (IID_IOrvPageControl) from QueryInterface; a page
 * accepts an object as its control only through it.  It is a C++ interface
 * for the module's own use (never marshalled): the page and the control live
 * in the same module and thread. */
#ifndef ORV_PAGES_PAGECONTROL_H
#define ORV_PAGES_PAGECONTROL_H

#include <windows.h>
#include <unknwn.h>

#include <string>

struct Orv3dGraph;
class CChartArea;
class COrv3dCtrl;
class COrvOlePropertyPage;

extern "C" const IID IID_IOrvPageControl;

/* The dispatch id of the container-wrapped control's "ChartDispatch". */
const DISPID ORV_DISPID_CHART_DISPATCH = 24;

/* Most pages a control keeps registered. */
const int ORV_MAX_REGISTERED_PAGES = 20;

struct IOrvPageControl : public IUnknown {
    /* Open pages: registering fails (false) when 20 are registered. */
    virtual bool RegisterPage(COrvOlePropertyPage* page) = 0;
    virtual void UnregisterPage(COrvOlePropertyPage* page) = 0;
    virtual int RegisteredPageCount() = 0;
    /* Where the property frame was left; ORV_FRAME_POSITION_UNSET when never. */
    virtual POINT GetFramePosition() = 0;
    virtual void SetFramePosition(POINT position) = 0;
    virtual bool IsBatched() = 0;
    /* The pages changed something: marks them modified (the first page's
     * modified flag) so that the frame's Apply is active. */
    virtual void SetPendingChange(bool pending) = 0;
    /* Applies what the pages changed while batched. */
    virtual void ApplyPendingChanges() = 0;
    /* Tells the control's property-notify sinks that everything changed. */
    virtual void NotifyAllPropertiesChanged() = 0;
    /* The ambient user mode: true at run time. */
    virtual bool AmbientUserMode() = 0;
    /* The control's PropertyPageHelpfile property. */
    virtual std::wstring PropertyPageHelpFile() = 0;
    /* Whether a chart-editor element is shown at run time. */
    virtual bool IsEditorElementVisible(long element) = 0;
    /* The chart, for its palette; null when there is none. */
    virtual Orv3dGraph* Chart() = 0;
    /* The chart area the object pages edit (embedded in the control). */
    virtual CChartArea* ChartArea() = 0;
    /* The control object itself, whose members and objects the pages edit;
     * null for a stand-in. */
    virtual COrv3dCtrl* Ctrl() { return nullptr; }
};

#endif
