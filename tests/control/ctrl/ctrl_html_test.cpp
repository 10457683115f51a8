// Whether the control sits in an HTML document: asked of the container once.
#include "ctrl_fixture.h"

namespace {

// Puts a control on a client site whose container can pose as an HTML document, and checks that
// the control asks once and keeps the answer. The control holds the answer as a state, -1 before
// the question, then 1 or 0. The fake site counts GetContainer calls and can change its mind
// afterwards, which shows whether a later answer comes from the kept state.
const IID kIID_IHTMLDocument = { 0x626FC520, 0xA41E, 0x11CF, { 0xA7, 0x31, 0x00, 0xA0, 0xC9, 0x08, 0x26, 0x37 } };

/* A client site whose container may answer the HTML document interface,
 * counting how often it is asked. */
class FakeSite : public IOleClientSite, public IOleContainer {
public:
    bool html = false;
    int containerAsked = 0;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        // IUnknown is answered through the IOleClientSite base in every case, because the class
        // has two bases that derive from IUnknown and COM identity needs a single pointer.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite)) {
            *out = static_cast<IOleClientSite*>(this);
            return S_OK;
        }
        if (IsEqualIID(iid, IID_IOleContainer) || IsEqualIID(iid, IID_IParseDisplayName)) {
            *out = static_cast<IOleContainer*>(this);
            return S_OK;
        }
        // Only the success of this query matters. The pointer is still an IOleContainer, so
        // methods of the HTML interface must not be called on it.
        if (html && IsEqualIID(iid, kIID_IHTMLDocument)) {
            *out = static_cast<IOleContainer*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Fixed counts: the site is a local and its lifetime is its scope, whatever references are
    // taken or dropped.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP SaveObject() override { return S_OK; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** m) override
    {
        *m = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetContainer(IOleContainer** c) override
    {
        ++containerAsked;
        *c = this;
        return S_OK;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
    STDMETHODIMP ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumObjects(DWORD, IEnumUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP LockContainer(BOOL) override { return S_OK; }
};

TEST_F(ControlTest, TheHtmlDocumentTestIsWorkedOutOnce)
{
    struct Case {
        bool html;
        BOOL answer;
    };
    for (const Case& c : { Case{ true, TRUE }, Case{ false, FALSE } }) {
        // A new control for each row, since the state is kept per control and the first row would
        // otherwise decide the second.
        COrv3dCtrl* other = new COrv3dCtrl;
        FakeSite site;
        site.html = c.html;
        IOleObject* ole = nullptr;
        ASSERT_EQ(other->ExternalQueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)), S_OK);
        ASSERT_EQ(ole->SetClientSite(&site), S_OK);
        // Being given a site does not yet settle the question; the first IsInHtmlDocument call
        // does.
        EXPECT_EQ(other->HtmlHostState(), -1);
        // Setting the site may already have asked for the container, so the count is compared with
        // this starting value.
        int before = site.containerAsked;
        EXPECT_EQ(other->IsInHtmlDocument(), c.answer);
        EXPECT_EQ(other->HtmlHostState(), c.answer ? 1 : 0);
        // Never asked again, whatever the container says later.
        site.html = !c.html;
        EXPECT_EQ(other->IsInHtmlDocument(), c.answer);
        EXPECT_EQ(site.containerAsked, before + 1);
        // Detach the site before it goes out of scope, so the control is left with no pointer to
        // it.
        ole->SetClientSite(nullptr);
        ole->Release();
        other->ExternalRelease();
    }
    // Without a site the answer is no.
    EXPECT_FALSE(ctrl->IsInHtmlDocument());
    // The answer without a site is recorded as well: the state moves from -1 to 0.
    EXPECT_EQ(ctrl->HtmlHostState(), 0);
}

}  // namespace
