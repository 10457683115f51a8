/* The chart control: one chart of the engine in a window of the chart
 * window class, embedded in a host through the class layer's control base. */
#ifndef ORV_CONTROL_CTRL_H
#define ORV_CONTROL_CTRL_H

#include "plexa.h"

#include "classlib/errorinfopart.h"
#include "classlib/module.h"
#include "classlib/olecontrol.h"

struct Orv3dGraph;

class COrv3dCtrl : public COleControl {
    ORV_DECLARE_INTERFACE_MAP()
public:
    COrv3dCtrl();
    ~COrv3dCtrl() override;
    static CCmdTarget* Create();

    const CLSID& GetClassID() const override { return CLSID_Plexa; }
    const IID& GetEventIID() const override { return DIID__DPlexaEvents; }
    const IID* GetDispatchIID() const override { return &IID_IPlexa_Dual; }
    DWORD GetMiscStatus() const override { return 0x20191; }

    void PreCreateWindow(CREATESTRUCTW& cs) override;
    int OnCreate() override;
    bool IsSubclassedControl() const override { return true; }

    Orv3dGraph* Graph() const { return m_graph; }

private:
    class XDual : public COrvDualPart<IPlexa_Dual> {
    public:
        explicit XDual(CCmdTarget* owner) : COrvDualPart<IPlexa_Dual>(owner) {}
        STDMETHODIMP get_hWnd(long* value) override;
        STDMETHODIMP Refresh() override;

    private:
        COrv3dCtrl* This() const { return static_cast<COrv3dCtrl*>(m_owner); }
    };

    COrvModuleLock m_lock;
    Orv3dGraph* m_graph = nullptr;
    XDual m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
