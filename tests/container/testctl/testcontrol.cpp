/* The container tests' control: one persisted property, a member that
 * fires a custom event, the stock font, window and refresh, drawn in a
 * colour that follows its value. */
#include "orvctltest.h"

#include "classlib/dualguard.h"
#include "classlib/errorinfopart.h"
#include "classlib/factory.h"
#include "classlib/module.h"
#include "classlib/olecontrol.h"
#include "classlib/registry.h"

namespace {

// The control's own state is m_value; clients reach it through the nested XDual part, whose
// methods each run their body inside OrvDualGuard with the owner and the interface id.
class CTestControl : public COleControl {
    ORV_DECLARE_INTERFACE_MAP()
public:
    static CCmdTarget* Create() { return new CTestControl; }
    const CLSID& GetClassID() const override { return CLSID_OrvTestControl; }
    const IID& GetEventIID() const override { return DIID_ITestControlEvents; }
    const IID* GetDispatchIID() const override { return &IID_ITestControl_Dual; }

    // Version, extent and value are exchanged in a fixed order. Keep it, since any storage read
    // sequentially depends on it.
    void DoPropExchange(CPropExchange* px) override
    {
        DWORD version = 0x00010000;
        px->ExchangeVersion(version, 0x00010000, true);
        ExchangeExtent(px);
        PX_Long(px, L"Value", m_value, 0);
    }

    // Only the green part follows the value: 42 gives 90 + 42 = 132, and 142 gives 132 too, so a
    // test that looks for a colour change needs values that differ modulo 100. The white bar is 20
    // units high and stays near the top, so in a 320 x 240 area the centre shows the value's
    // colour.
    void OnDraw(HDC dc, const RECT& bounds, const RECT*) override
    {
        HBRUSH b = CreateSolidBrush(RGB(40, 90 + (m_value % 100), 200));
        FillRect(dc, &bounds, b);
        // The solid brush is created on each draw and must be deleted here; the stock brush below
        // needs no deletion.
        DeleteObject(b);
        RECT inner = {bounds.left + 10, bounds.top + 10, bounds.right - 10, bounds.top + 30};
        FillRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }

    long m_value = 0;

private:
    class XDual : public COrvDualPart<ITestControl_Dual> {
    public:
        explicit XDual(CCmdTarget* owner) : COrvDualPart<ITestControl_Dual>(owner) {}
        // The downcast holds because m_xDual is constructed with the enclosing CTestControl as its
        // owner.
        CTestControl* This() const { return static_cast<CTestControl*>(m_owner); }
        STDMETHODIMP get_Value(long* v) override
        {
            return OrvDualGuard(m_owner, IID_ITestControl_Dual, [&] { *v = This()->m_value; });
        }
        // The value is stored before the change is announced, so a listener that reads it back
        // gets the new one. There is no test for an equal value: setting the same number again
        // still marks the control modified, notifies and invalidates.
        STDMETHODIMP put_Value(long v) override
        {
            return OrvDualGuard(m_owner, IID_ITestControl_Dual, [&] {
                This()->m_value = v;
                This()->SetModifiedFlag(true);
                This()->BoundPropertyChanged(1);
                This()->InvalidateControl();
            });
        }
        STDMETHODIMP FireTest(long n) override
        {
            return OrvDualGuard(m_owner, IID_ITestControl_Dual, [&] {
                // A VT_I4 owns no memory, so the argument can live on the stack and needs no
                // VariantClear.
                VARIANT arg;
                VariantInit(&arg);
                V_VT(&arg) = VT_I4;
                V_I4(&arg) = n;
                This()->FireEvent(1, &arg, 1);
            });
        }
        STDMETHODIMP get_UserMode(VARIANT_BOOL* v) override
        {
            // VARIANT_TRUE is -1, not 1, hence the explicit mapping.
            return OrvDualGuard(m_owner, IID_ITestControl_Dual,
                                [&] { *v = This()->AmbientUserMode() ? VARIANT_TRUE : VARIANT_FALSE; });
        }
        STDMETHODIMP get_Font(IFontDisp** f) override
        {
            return OrvDualGuard(m_owner, IID_ITestControl_Dual, [&] { *f = This()->GetFont(); });
        }
        STDMETHODIMP putref_Font(IFontDisp* f) override
        {
            return OrvDualGuard(m_owner, IID_ITestControl_Dual, [&] { This()->SetFont(f); });
        }
        STDMETHODIMP get_hWnd(long* v) override
        {
            return OrvDualGuard(m_owner, IID_ITestControl_Dual, [&] { *v = (long)This()->GetHwnd(); });
        }
        STDMETHODIMP Refresh() override
        {
            // The qualified name calls the base class version directly, without virtual dispatch.
            return OrvDualGuard(m_owner, IID_ITestControl_Dual, [&] { This()->COleControl::Refresh(); });
        }
    };
    // Declared before the two parts, so it is constructed ahead of them and destroyed after them.
    COrvModuleLock m_lock;
    XDual m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

// Pairs each extra interface id with the member that implements it; a new part needs both a member
// and an entry here.
ORV_BEGIN_INTERFACE_MAP(CTestControl, COleControl)
    ORV_INTERFACE_PART(IID_ITestControl_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
ORV_END_INTERFACE_MAP()

COrvClassFactory g_factory(CLSID_OrvTestControl, &CTestControl::Create, L"OrvCtlTest.Control.1",
                           L"Control base test control");

}  // namespace

extern "C" {

HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** result)
{
    return OrvDllGetClassObject(clsid, iid, result);
}

HRESULT STDAPICALLTYPE DllCanUnloadNow() { return OrvDllCanUnloadNow(); }

// The type library goes first, and the classes are registered only if that succeeded.
HRESULT STDAPICALLTYPE DllRegisterServer()
{
    HRESULT hr = OrvRegisterTypeLib(nullptr);
    return SUCCEEDED(hr) ? COrvClassFactory::UpdateRegistryAll(true) : hr;
}

// Both removals run even if the first fails, so as much as possible is cleaned up. The class
// result takes precedence: if both fail, the caller sees hr, and tl is returned only when hr
// succeeded.
HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    HRESULT hr = COrvClassFactory::UpdateRegistryAll(false);
    HRESULT tl = OrvUnregisterTypeLib();
    return FAILED(hr) ? hr : tl;
}

}
