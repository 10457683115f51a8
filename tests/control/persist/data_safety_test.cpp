/* A control marked safe (either IObjectSafety option, set on the control
 * only) keeps its data objects away from the disk: data Save writes nothing,
 * Load of a path and LoadURL or DataPath of a file: or UNC address read
 * nothing, a saved state whose data names a local file reads nothing, and
 * its own stream save writes no external file.  The same calls on an
 * unmarked control work.  A probe file with values of its own proves what
 * was read. */
#include "controls_fixture.h"

#include <objsafe.h>

#include <fstream>
#include <sstream>

#include "objects/chartgroups.h"
#include "objects/data.h"
#include "state_bytes.h"
#include "urlserver.h"

namespace {

const wchar_t kProbe[] = L"probe.dat";
/* The probe's only value, which no chart has by itself. */
const double kProbeValue = 4242.5;

std::wstring FullPath(const wchar_t* name)
{
    wchar_t full[MAX_PATH];
    GetFullPathNameW(name, MAX_PATH, full, nullptr);
    return full;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string Text(const std::wstring& path)
{
    std::ifstream in(path.c_str());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/* A one-value grid file. */
void WriteProbe()
{
    std::ofstream out(kProbe, std::ios::trunc);
    out << "GRID 1 1\n1e+308\n1 1\n0 0\n" << kProbeValue << " \n";
}

struct Option {
    const char* name;
    DWORD bit;
};
const Option kOptions[] = {
    { "safe for untrusted callers", INTERFACESAFE_FOR_UNTRUSTED_CALLER },
    { "safe for untrusted data", INTERFACESAFE_FOR_UNTRUSTED_DATA },
    { "both options in one call", INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA },
};

class DataSafety : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        WriteProbe();
    }
    static CData* Elevation(COrv3dCtrl* c) { return c->ChartGroups().Group().ElevationData(); }
    static void Mark(COrv3dCtrl* c, DWORD bit)
    {
        IObjectSafety* s = nullptr;
        ASSERT_EQ(c->ExternalQueryInterface(IID_IObjectSafety, reinterpret_cast<void**>(&s)), S_OK);
        EXPECT_EQ(s->SetInterfaceSafetyOptions(IID_IDispatch, bit, bit), S_OK);
        s->Release();
    }
    /* Whether the data shows the probe's value. */
    static bool ShowsProbe(CData* d)
    {
        return d->GetLayout() == 1 && d->GetRowCount() == 1 && d->GetColumnCount() == 1 &&
               d->GetDataValue(1, 1) == kProbeValue;
    }
    /* The control's state in a stream (IPersistStreamInit::Save). */
    static std::vector<BYTE> SaveStream(COrv3dCtrl* c)
    {
        std::vector<BYTE> bytes;
        IPersistStreamInit* ps = nullptr;
        if (c->ExternalQueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&ps)) != S_OK)
            return bytes;
        IStream* stream = nullptr;
        CreateStreamOnHGlobal(nullptr, TRUE, &stream);
        EXPECT_EQ(ps->Save(stream, TRUE), S_OK);
        ps->Release();
        HGLOBAL mem = nullptr;
        GetHGlobalFromStream(stream, &mem);
        STATSTG st = {};
        stream->Stat(&st, STATFLAG_NONAME);
        const BYTE* p = (const BYTE*)GlobalLock(mem);
        bytes.assign(p, p + st.cbSize.QuadPart);
        GlobalUnlock(mem);
        stream->Release();
        return bytes;
    }
};

}  // namespace

TEST_F(DataSafety, AMarkedControlsDataReadsAndWritesNoFile)
{
    const std::wstring probe = FullPath(kProbe);
    const std::wstring refused[] = { probe, L"file:///" + probe, L"\\\\127.0.0.1\\share\\probe.dat" };
    for (const Option& o : kOptions) {
        SCOPED_TRACE(o.name);
        COrv3dCtrl* c = NewControl();
        Mark(c, o.bit);
        CData* d = Elevation(c);
        ASSERT_NE(d, nullptr);
        const double sample = d->GetDataValue(1, 1);
        EXPECT_TRUE(d->GetSafety().untrustedCallers == FALSE && d->GetSafety().untrustedData == FALSE)
            << "the data object itself is not marked";

        const std::wstring out = FullPath(L"safe-out.dat");
        DeleteFileW(out.c_str());
        EXPECT_FALSE(d->Save(out));
        EXPECT_FALSE(Exists(out)) << "nothing written";
        EXPECT_FALSE(d->Load(probe));
        for (const std::wstring& address : refused) {
            EXPECT_FALSE(d->LoadURL(address));
            EXPECT_FALSE(d->Load(address));
        }
        EXPECT_FALSE(ShowsProbe(d));
        EXPECT_EQ(d->GetDataValue(1, 1), sample) << "the data is as it was";

        /* The contour data asks the same control. */
        EXPECT_FALSE(c->ChartGroups().Group().ContourData()->Save(out));
        EXPECT_FALSE(Exists(out));

        /* A copy, and the object taken out of its chart group, stay safe. */
        IDispatch* copy = d->Copy();
        CData* copied = CData::FromDispatch(copy);
        ASSERT_NE(copied, nullptr);
        EXPECT_FALSE(copied->Save(out));
        EXPECT_FALSE(copied->Load(probe));
        copy->Release();
        d->ExternalAddRef();  /* held as a script holds it */
        IDispatch* fresh = CData::Create()->GetIDispatch(false);
        c->ChartGroups().Group().SetElevationData(fresh);
        fresh->Release();
        EXPECT_EQ(d->GetParentTarget(), nullptr) << "detached";
        EXPECT_FALSE(d->Save(out));
        EXPECT_FALSE(d->Load(probe));
        EXPECT_FALSE(Exists(out));
        d->ExternalRelease();
    }
}

TEST_F(DataSafety, AnUnmarkedControlsDataReadsAndWritesFiles)
{
    const std::wstring probe = FullPath(kProbe);
    COrv3dCtrl* c = NewControl();
    CData* d = Elevation(c);
    const std::wstring out = FullPath(L"trusted-out.dat");
    DeleteFileW(out.c_str());
    EXPECT_TRUE(d->Save(out));
    EXPECT_TRUE(Exists(out));
    EXPECT_TRUE(d->Load(probe));
    EXPECT_TRUE(ShowsProbe(d));

    /* A file: address is the file it names, in either slash. */
    std::wstring forward = probe;
    for (wchar_t& ch : forward)
        if (ch == L'\\')
            ch = L'/';
    for (const std::wstring& address : { L"file:///" + probe, L"FILE:///" + forward }) {
        SCOPED_TRACE(std::string(address.begin(), address.end()));
        d->SetDefaultData();
        ASSERT_FALSE(ShowsProbe(d));
        EXPECT_TRUE(d->LoadURL(address));
        EXPECT_TRUE(ShowsProbe(d));
    }
    /* One that names no file, or a folder, reads nothing and keeps the data. */
    for (const std::wstring& address : { std::wstring(L"file:///") + FullPath(L"no-such-file.dat"),
                                         L"file:///" + FullPath(L".") }) {
        SCOPED_TRACE(std::string(address.begin(), address.end()));
        EXPECT_FALSE(d->LoadURL(address));
        EXPECT_TRUE(ShowsProbe(d));
    }
}

TEST_F(DataSafety, AStateNamingALocalDataFileReadsNothingIntoAMarkedControl)
{
    /* An unmarked control keeps its values in a file of their own. */
    const std::wstring kept = FullPath(L"kept-values.dat");
    COrv3dCtrl* source = NewControl();
    CData* sd = Elevation(source);
    ASSERT_TRUE(sd->Load(FullPath(kProbe)));
    sd->SetIsSaved(FALSE);
    sd->SetFileName(kept);
    DeleteFileW(kept.c_str());
    std::vector<BYTE> state = SaveStream(source);
    ASSERT_TRUE(Exists(kept)) << "an unmarked control writes the data file";
    ASSERT_FALSE(state.empty());

    /* Read back by an unmarked control, by marked ones not. */
    COrv3dCtrl* trusted = NewControl();
    ASSERT_EQ(LoadStream(trusted, state), S_OK);
    EXPECT_TRUE(ShowsProbe(Elevation(trusted)));
    for (const Option& o : kOptions) {
        SCOPED_TRACE(o.name);
        COrv3dCtrl* c = NewControl();
        Mark(c, o.bit);
        LoadStream(c, state);
        EXPECT_FALSE(ShowsProbe(Elevation(c))) << "the named file is not read";
    }

    /* A marked control saving such data writes no file: its values stay in
     * the state instead. */
    for (const Option& o : kOptions) {
        SCOPED_TRACE(o.name);
        COrv3dCtrl* c = NewControl();
        CData* d = Elevation(c);
        ASSERT_TRUE(d->Load(FullPath(kProbe)));
        Mark(c, o.bit);
        const std::wstring named = FullPath(L"marked-values.dat");
        DeleteFileW(named.c_str());
        d->SetIsSaved(FALSE);
        d->SetFileName(named);
        std::vector<BYTE> marked = SaveStream(c);
        EXPECT_FALSE(Exists(named)) << "no external file";
        COrv3dCtrl* back = NewControl();
        ASSERT_EQ(LoadStream(back, marked), S_OK);
        EXPECT_TRUE(ShowsProbe(Elevation(back))) << "the values went into the state";
    }
}

TEST_F(DataSafety, AStatesDataPathOfAFileOrShareIsNotReadByAMarkedControl)
{
    const std::wstring probe = FullPath(kProbe);
    for (const std::wstring& path : { L"file:///" + probe, std::wstring(L"\\\\127.0.0.1\\share\\probe.dat"), probe }) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        COrv3dCtrl* source = NewControl();
        Elevation(source)->SetDataPath(path);
        std::vector<BYTE> state = SaveStream(source);
        for (const Option& o : kOptions) {
            SCOPED_TRACE(o.name);
            COrv3dCtrl* c = NewControl();
            Mark(c, o.bit);
            LoadStream(c, state);
            EXPECT_FALSE(ShowsProbe(Elevation(c)));
        }
    }
    /* A web address is read when the state loads in run mode, by a marked
     * control too. */
    if (ServerUrl(L"/").empty())
        GTEST_SKIP() << "no server";
    std::string text = Text(kProbe);
    ASSERT_TRUE(Publish("probe-path.dat", std::vector<BYTE>(text.begin(), text.end())));
    COrv3dCtrl* source = NewControl();
    Elevation(source)->SetDataPath(ServerUrl(L"/probe-path.dat"));
    std::vector<BYTE> state = SaveStream(source);
    for (DWORD bit : { 0ul, (DWORD)INTERFACESAFE_FOR_UNTRUSTED_CALLER }) {
        COrv3dCtrl* c = NewControl();
        if (bit)
            Mark(c, bit);
        ASSERT_EQ(LoadStream(c, state), S_OK);
        EXPECT_TRUE(ShowsProbe(Elevation(c))) << (bit ? "marked" : "unmarked");
    }
}

TEST_F(DataSafety, AMarkedControlsDataStillDownloadsFromTheWeb)
{
    if (ServerUrl(L"/").empty())
        GTEST_SKIP() << "no server";
    std::string text = Text(kProbe);
    ASSERT_TRUE(Publish("probe.dat", std::vector<BYTE>(text.begin(), text.end())));
    COrv3dCtrl* c = NewControl();
    Mark(c, INTERFACESAFE_FOR_UNTRUSTED_CALLER);
    EXPECT_TRUE(Elevation(c)->LoadURL(ServerUrl(L"/probe.dat")));
    EXPECT_TRUE(ShowsProbe(Elevation(c)));
}
