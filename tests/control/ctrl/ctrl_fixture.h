/* A control made in the test program, with its dual interface and its
 * dispatch; the chart window class is registered once per program. */
#ifndef ORV_TEST_CTRL_FIXTURE_H
#define ORV_TEST_CTRL_FIXTURE_H

#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "control/ctrl.h"
#include "control/module.h"
#include "window.h"

/* Gives each test a fresh control, reached directly and through its dual and dispatch interfaces,
   and takes them apart in order afterwards. SetUp leaves three references, the creation one and
   one for each interface, and TearDown gives all three back after the host window is destroyed and
   before COM is closed. The helpers build a host window, drain the message queue, attach event
   sinks, call through IDispatch and read the thread's error information. A test that connects a
   sink must disconnect it before the sink leaves scope. */
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        /* The module's start-up registers the chart window class. */
        static bool started = OrvTheModule().InitInstance() && OrvChartClassReady();
        /* The start-up result sits in a function static, so it is worked out for the first test
           only and a failure then fails the later tests as well. */
        ASSERT_TRUE(started);
        /* Drops error information left on this thread by an earlier test, so ErrorText reports
           only what this one caused. */
        SetErrorInfo(0, nullptr);
        ctrl = new COrv3dCtrl;
        ASSERT_EQ(ctrl->ExternalQueryInterface(IID_IPlexa_Dual, reinterpret_cast<void**>(&dual)), S_OK);
        ASSERT_EQ(ctrl->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&disp)), S_OK);
    }

    void TearDown() override
    {
        /* TearDown runs even when SetUp stopped at a failed assertion, hence the null tests.
           Destroying the host also destroys the control's child window, while the control is still
           there to handle it. */
        if (parent) {
            DestroyWindow(parent);
            parent = nullptr;
        }
        if (disp)
            disp->Release();
        if (dual)
            dual->Release();
        if (ctrl)
            ctrl->ExternalRelease();  /* the creation reference */
        /* Comes last, since the releases above may still run COM code. */
        CoUninitialize();
    }

    /* The control's window inside a visible top-level window. */
    HWND MakeWindow(int width = 320, int height = 240)
    {
        /* The host is 40 wider and 60 taller than the control, 360 by 300 for the default 320 by
           240, which leaves room for its frame and caption. Call MakeWindow once per test, as
           TearDown destroys only the window last stored in parent. */
        parent = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width + 40,
                                 height + 60, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        RECT pos = { 0, 0, width, height };
        /* On failure parent stays set, so TearDown still destroys a host without a control in it. */
        if (!parent || !ctrl->CreateControlWindow(parent, pos))
            return nullptr;
        ShowWindow(ctrl->GetSafeHwnd(), SW_SHOW);
        Pump();
        return ctrl->GetSafeHwnd();
    }

    static void Pump()
    {
        MSG m;
        /* Three rounds with a 10 ms pause after each also catch messages that arrive once the
           queue has been emptied, such as a late paint or timer. */
        for (int round = 0; round < 3; ++round) {
            while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessageW(&m);
            }
            Sleep(10);
        }
    }

    /* Connects `sink` to the control's connection point `iid`. */
    DWORD Connect(REFIID iid, IUnknown* sink)
    {
        /* The container and the point are needed only to make the connection and are released at
           once. Zero means no connection, so callers test the cookie before going on. */
        IConnectionPointContainer* cpc = nullptr;
        IConnectionPoint* point = nullptr;
        DWORD cookie = 0;
        if (SUCCEEDED(ctrl->ExternalQueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc)))) {
            if (SUCCEEDED(cpc->FindConnectionPoint(iid, &point))) {
                if (FAILED(point->Advise(sink, &cookie)))
                    cookie = 0;
                point->Release();
            }
            cpc->Release();
        }
        return cookie;
    }
    void Disconnect(REFIID iid, DWORD cookie)
    {
        /* Looks the point up again from the IID, so pass the same IID that went to Connect
           together with its cookie. */
        IConnectionPointContainer* cpc = nullptr;
        IConnectionPoint* point = nullptr;
        if (SUCCEEDED(ctrl->ExternalQueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc)))) {
            if (SUCCEEDED(cpc->FindConnectionPoint(iid, &point))) {
                point->Unadvise(cookie);
                point->Release();
            }
            cpc->Release();
        }
    }

    /* IDispatch::Invoke by id; `args` last to first. */
    HRESULT Call(DISPID id, WORD flags, std::vector<VARIANT> args, VARIANT* result, EXCEPINFO* info = nullptr)
    {
        /* Automation stores arguments in reverse, so the first parameter of the member is the last
           element of args. Call does not clear the variants; what they own stays with the caller. */
        DISPPARAMS p = { args.empty() ? nullptr : args.data(), nullptr, (UINT)args.size(), 0 };
        DISPID put = DISPID_PROPERTYPUT;
        /* A property put must name its new value DISPID_PROPERTYPUT; the one named argument is
           args[0]. */
        if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
            p.rgdispidNamedArgs = &put;
            p.cNamedArgs = 1;
        }
        EXCEPINFO local;
        /* Zeroed first, so strings the callee leaves unset are null, which SysFreeString accepts. */
        ZeroMemory(&local, sizeof local);
        UINT argErr = 0;
        HRESULT hr = disp->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &p, result, info ? info : &local,
                                  &argErr);
        /* Strings in an EXCEPINFO passed by the caller are the caller's to free. */
        if (!info) {
            SysFreeString(local.bstrDescription);
            SysFreeString(local.bstrSource);
            SysFreeString(local.bstrHelpFile);
        }
        return hr;
    }

    /* A long owns nothing, so the result needs no VariantClear. */
    static VARIANT I4(long v)
    {
        VARIANT x;
        V_VT(&x) = VT_I4;
        V_I4(&x) = v;
        return x;
    }

    /* The thread's error information, taken. */
    static std::wstring ErrorText(GUID* guid = nullptr)
    {
        IErrorInfo* info = nullptr;
        std::wstring text;
        /* GetErrorInfo also clears the thread's slot: a second call without a new failure gives an
           empty text and leaves guid as the caller set it. */
        if (GetErrorInfo(0, &info) == S_OK && info) {
            BSTR d = nullptr;
            info->GetDescription(&d);
            text = d ? d : L"";
            SysFreeString(d);
            if (guid)
                info->GetGUID(guid);
            info->Release();
        }
        return text;
    }

    COrv3dCtrl* ctrl = nullptr;
    IPlexa_Dual* dual = nullptr;
    IDispatch* disp = nullptr;
    HWND parent = nullptr;
};

#endif
