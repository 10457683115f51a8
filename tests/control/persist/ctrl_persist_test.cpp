/* The control's persistence: chart files, hand-built archives of older and
 * newer versions, the property-bag form, reset, downloads and DataPath. */
#include "controls_fixture.h"

#include <objsafe.h>

#include <fstream>
#include <functional>

#include "classlib/archive.h"
#include "memory_bag.h"
#include "datafile.h"
#include "objects/chartarea.h"
#include "objects/chartgroups.h"
#include "site.h"
#include "state_recorder.h"
#include "urlserver.h"

namespace {

/* Every message box the control shows, instead of showing it. */
std::vector<std::wstring>& g_boxes = RecordedBoxes();

// The tests compare recorded boxes with these texts as a whole, so a change of a message in the
// control has to be repeated here.
const wchar_t kNewer[] = L"Plexa control cannot load this newer version of saved chart properties.";
// Shown for a state whose identity is another one or empty.
const wchar_t kForeign[] = L"Plexa control cannot load these properties.";
// Shown in design mode when a download brings something the control cannot load.
const wchar_t kFileAccess[] = L"Error in file access.";

/* The control's own values. */
struct OwnValues {
    BOOL doubleBuffered;
    // In the archive from 1.1.1 on. The tests set it to 0 and 100; a stored 50 is refused.
    short preview;
    // In the archive from 1.1.3 on; older states give TRUE.
    BOOL allowUserChanges;
    // In the archive from 6.0.1 on; older states give FALSE.
    BOOL trueType;
    // In the archive from 7.0.2 on; older states give 2.
    short rotation;
    // In the archive from 8.0.6 on; older states give an empty name, even where the control had
    // one before.
    std::wstring helpFile;
    bool operator==(const OwnValues& o) const
    {
        return doubleBuffered == o.doubleBuffered && preview == o.preview && allowUserChanges == o.allowUserChanges &&
               trueType == o.trueType && rotation == o.rotation && helpFile == o.helpFile;
    }
};

// Lets a failed comparison print the values instead of raw bytes. The help file name is narrowed
// character by character, which holds for ASCII names.
std::ostream& operator<<(std::ostream& os, const OwnValues& v)
{
    return os << "{db " << v.doubleBuffered << ", preview " << v.preview << ", allow " << v.allowUserChanges
              << ", tt " << v.trueType << ", rot " << v.rotation << ", help \""
              << std::string(v.helpFile.begin(), v.helpFile.end()) << "\"}";
}

const OwnValues kDefaults = { TRUE, 0, TRUE, FALSE, 2, L"" };
// Differs from kDefaults in all six values, so a single value lost in a save or load breaks the
// comparison.
const OwnValues kChanged = { FALSE, 100, FALSE, TRUE, 1, L"pages.hlp" };

OwnValues ValuesOf(COrv3dCtrl* c)
{
    return { c->GetIsDoubleBuffered(), c->GetPreviewMethod(), c->GetAllowUserChanges(),
             c->GetUseTrueType(),      c->GetFontRotation(),  c->GetPropertyPageHelpfile() };
}

void SetValues(COrv3dCtrl* c, const OwnValues& v)
{
    c->SetIsDoubleBuffered(v.doubleBuffered);
    c->SetPreviewMethod(v.preview);
    c->SetAllowUserChanges(v.allowUserChanges);
    c->SetUseTrueType(v.trueType);
    c->SetFontRotation(v.rotation);
    c->SetPropertyPageHelpfile(v.helpFile);
}

/* A chart archive as a state of version major.minor.revision carries it,
 * with the own values that version wrote and the children at their
 * defaults as that version writes them. */
struct Archive {
    WORD major = 8, minor = 0, revision = 7;
    std::string id = "Wv_CHART.3D";
    bool wideId = false;
    OwnValues values = kChanged;

    static Archive Of(WORD major, WORD minor, WORD revision)
    {
        Archive a;
        a.major = major;
        a.minor = minor;
        a.revision = revision;
        return a;
    }

    // Writes the fields in the order the control reads them, leaving out those the version did not
    // have yet. For 1.1.0 that gives the version word, the revision, the extent, the stock
    // property word, the children and the double buffering byte, with no identity and no further
    // values.
    std::vector<BYTE> Bytes() const
    {
        CMemFile mem;
        CArchive ar(&mem, CArchive::store);
        const COrvVersion v(major, minor, revision);
        // Major in the high word, minor in the low one: 8.0 gives 0x00080000 and 1.1 gives
        // 0x00010001, the first version with a revision word after it.
        const DWORD word = ((DWORD)major << 16) | minor;
        ar.WriteLong(word);
        if (word >= 0x00010001)
            ar.WriteWord(revision);
        if (!(v < OrvVersions::V2_0_0)) {
            if (wideId) {
                // The byte 0xFF and the word 0xFFFE are the mark with which an MFC archive
                // announces a string of wide characters; the count after them is in characters,
                // not bytes.
                ar.WriteByte(0xFF);
                ar.WriteWord(0xFFFE);
                // One byte holds the count, so id has to stay under 255 characters; 0xFF there
                // would announce a longer form.
                ar.WriteByte((BYTE)id.size());
                for (char ch : id)
                    ar.WriteWord((WORD)(BYTE)ch);
            } else {
                ar.WriteString(std::wstring(id.begin(), id.end()));
            }
        }
        ar.WriteLong(5000);  /* extent */
        ar.WriteLong(4000);
        ar.WriteLong(0);     /* no stock property */
        /* A newer version's children are this version's. */
        const std::vector<BYTE> children = v > OrvVersions::Current
                                               ? StateRecorder::Children(8, 0, 7)
                                               : StateRecorder::Children(major, minor, revision);
        ar.WriteBytes(children.data(), children.size());
        // With kChanged and version 8.0.7 the own values fill the last 17 bytes: 1 + 2 + 1 + 1 +
        // 2, then 1 + 9 for "pages.hlp". DamagedFilesFailAndKeepTheState counts back from the end
        // by this layout.
        ar.WriteByte(values.doubleBuffered ? 1 : 0);
        if (!(v < OrvVersions::V1_1_1))
            ar.WriteWord((WORD)values.preview);
        if (!(v < OrvVersions::V1_1_3))
            ar.WriteByte(values.allowUserChanges ? 1 : 0);
        if (!(v < OrvVersions::V6_0_1))
            ar.WriteByte(values.trueType ? 1 : 0);
        if (!(v < OrvVersions::V7_0_2))
            ar.WriteWord((WORD)values.rotation);
        if (!(v < OrvVersions::V8_0_6))
            ar.WriteString(values.helpFile);
        // Close flushes what the archive still buffers; the bytes in mem are sure to be complete
        // only after it.
        ar.Close();
        return std::vector<BYTE>(mem.Data(), mem.Data() + mem.GetLength());
    }
};

// A file that cannot be opened gives an empty vector, the same as an empty file. The path is
// narrowed character by character, so it has to be ASCII.
std::vector<BYTE> ReadAll(const std::wstring& path)
{
    std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
    return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteAll(const std::wstring& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(std::string(path.begin(), path.end()), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
    return (bool)out;
}

class PersistTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        // The call fails when the folder is left from an earlier run, and that is ignored. Its
        // files are still there then, so a test overwrites or deletes what it is going to check.
        CreateDirectoryW(L"charts", nullptr);
    }
    static std::wstring Chart(const std::string& name)
    {
        return L"charts\\" + std::wstring(name.begin(), name.end());
    }
    /* Marks `c` safe for scripting. */
    static void MarkSafe(COrv3dCtrl* c)
    {
        IObjectSafety* s = nullptr;
        // A failing ASSERT returns from this helper only, not from the test that called it.
        ASSERT_EQ(c->ExternalQueryInterface(IID_IObjectSafety, reinterpret_cast<void**>(&s)), S_OK);
        EXPECT_EQ(s->SetInterfaceSafetyOptions(IID_IDispatch, 1, 1), S_OK);
        s->Release();
    }
};

/* ---- chart files ---- */

TEST_F(PersistTest, SavedChartFileLoadsIntoANewControl)
{
    SetValues(ctrl, kChanged);
    const std::wstring path = Chart("a.tq3");
    DeleteFileW(path.c_str());
    ASSERT_TRUE(ctrl->Save(path));
    std::vector<BYTE> bytes = ReadAll(path);
    // The version word 0x00080000 with its low byte first, the revision 7 as two bytes, the length
    // 11 and the eleven characters of the identity: 4 + 2 + 1 + 11 = 18 bytes.
    const BYTE head[] = { 0, 0, 8, 0, 7, 0, 11, 'W', 'v', '_', 'C', 'H', 'A', 'R', 'T', '.', '3', 'D' };
    ASSERT_GE(bytes.size(), sizeof head);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + sizeof head), std::vector<BYTE>(head, head + 18));

    // A successful load leaves the batching as it found it, unlike a refused one, which switches
    // it off.
    for (bool batched : { false, true }) {
        SCOPED_TRACE(batched ? "batched before" : "not batched before");
        COrv3dCtrl* fresh = NewControl();
        fresh->SetIsBatched(batched);
        EXPECT_TRUE(fresh->Load(path));
        EXPECT_EQ(ValuesOf(fresh), kChanged);
        EXPECT_EQ(fresh->GetIsBatched(), batched ? TRUE : FALSE);
        EXPECT_EQ(fresh->GetLoadNesting(), 0);
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(PersistTest, SaveReplacesAFileOnlyWhenEverythingIsWritten)
{
    const std::wstring path = Chart("replace.tq3");
    ASSERT_TRUE(WriteAll(path, { 'o', 'l', 'd' }));
    ASSERT_TRUE(ctrl->Save(path));
    EXPECT_GT(ReadAll(path).size(), 18u);
    EXPECT_EQ(GetFileAttributesW((path + L".~00").c_str()), INVALID_FILE_ATTRIBUTES);

    /* A read-only file, a folder, a missing folder: FALSE, nothing changed. */
    const std::wstring locked = Chart("locked.tq3");
    // A run that stopped midway leaves the file read-only, and WriteAll would then fail here; for
    // the same reason the test makes it writable again at its end.
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(WriteAll(locked, { 'o', 'l', 'd' }));
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    for (const std::wstring& target : { locked, std::wstring(L"charts"), std::wstring(L"no-such-folder\\a.tq3") }) {
        EXPECT_FALSE(ctrl->Save(target));
    }
    EXPECT_EQ(ReadAll(locked), std::vector<BYTE>({ 'o', 'l', 'd' }));
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(PersistTest, OlderStatesReadOnlyWhatTheirVersionWrote)
{
    struct Case {
        const char* what;
        WORD major, minor, revision;
        OwnValues expected;
    };
    /* The target starts with its defaults and the help file "before.hlp". */
    const Case cases[] = {
        { "8.0.7", 8, 0, 7, kChanged },
        { "8.0.6: the help file read", 8, 0, 6, kChanged },
        { "7.0.2: no help file, the rotation read", 7, 0, 2, { FALSE, 100, FALSE, TRUE, 1, L"" } },
        { "6.0.1: rotation 2, TrueType read", 6, 0, 1, { FALSE, 100, FALSE, TRUE, 2, L"" } },
        { "5.0.3", 5, 0, 3, { FALSE, 100, FALSE, FALSE, 2, L"" } },
        { "1.1.3: user changes read", 1, 1, 3, { FALSE, 100, FALSE, FALSE, 2, L"" } },
        { "1.1.1: preview read", 1, 1, 1, { FALSE, 100, TRUE, FALSE, 2, L"" } },
        { "1.1.0: preview left as it was", 1, 1, 0, { FALSE, 0, TRUE, FALSE, 2, L"" } },
        { "1.0: no revision, no identity", 1, 0, 0, { FALSE, 0, TRUE, FALSE, 2, L"" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Archive a = Archive::Of(c.major, c.minor, c.revision);
        // The archive is offered every value changed, and Bytes drops those the version lacks. For
        // 1.1.1 it writes double buffering and preview alone, so user changes, TrueType and
        // rotation are expected at their defaults.
        a.values = { FALSE, 100, FALSE, TRUE, 1, L"pages.hlp" };
        const std::wstring path = Chart("old.tq3");
        ASSERT_TRUE(WriteAll(path, a.Bytes()));
        COrv3dCtrl* target = NewControl();
        // A state before 8.0.6 has to clear this name: a value the version did not know goes to
        // its default. PreviewMethod before 1.1.1 is the exception, which the next test shows.
        target->SetPropertyPageHelpfile(L"before.hlp");
        EXPECT_TRUE(target->Load(path));
        EXPECT_EQ(ValuesOf(target), c.expected);
        EXPECT_EQ(target->GetLoadedVersion(), COrvVersion(c.major, c.minor, c.revision));
        EXPECT_FALSE(target->GetIsBatched());
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(PersistTest, PreviewOfAState110IsLeftAsItWas)
{
    Archive a = Archive::Of(1, 1, 0);
    ASSERT_TRUE(WriteAll(Chart("v110.tq3"), a.Bytes()));
    // The table above starts from 0, where a kept value and a reset one look alike. Starting from
    // 100, a reset to the default 0 would show.
    ctrl->SetPreviewMethod(100);
    EXPECT_TRUE(ctrl->Load(Chart("v110.tq3")));
    EXPECT_EQ(ctrl->GetPreviewMethod(), 100);
}

TEST_F(PersistTest, NewerAndForeignStatesAreRefusedAndChangeNothing)
{
    struct Case {
        const char* what;
        WORD major, minor, revision;
        std::string id;
        const wchar_t* message;
    };
    // The newer versions keep the right identity and the foreign states a version that is
    // accepted, so each case has one reason to be refused. 2.0.0 is the lowest version that
    // carries an identity at all.
    const Case cases[] = {
        { "8.0.8", 8, 0, 8, "Wv_CHART.3D", kNewer },
        { "8.1.0", 8, 1, 0, "Wv_CHART.3D", kNewer },
        { "9.0.0", 9, 0, 0, "Wv_CHART.3D", kNewer },
        { "a foreign identity", 8, 0, 7, "Xy_CHART.3D", kForeign },
        { "no identity", 8, 0, 7, "", kForeign },
        { "2.0.0, foreign", 2, 0, 0, "Other", kForeign },
    };
    for (const Case& c : cases) {
        for (bool batched : { false, true }) {
            SCOPED_TRACE(std::string(c.what) + (batched ? ", batched" : ""));
            Archive a = Archive::Of(c.major, c.minor, c.revision);
            a.id = c.id;
            ASSERT_TRUE(WriteAll(Chart("refused.tq3"), a.Bytes()));
            COrv3dCtrl* target = NewControl();
            // Rotation 0 is neither the default 2 nor the 1 in the archive, so both a reset and a
            // half-done load would show.
            SetValues(target, { TRUE, 0, TRUE, FALSE, 0, L"kept.hlp" });
            target->SetIsBatched(batched);
            g_boxes.clear();
            EXPECT_FALSE(target->Load(Chart("refused.tq3")));
            EXPECT_EQ(g_boxes, std::vector<std::wstring>({ c.message }));
            EXPECT_EQ(ValuesOf(target), (OwnValues{ TRUE, 0, TRUE, FALSE, 0, L"kept.hlp" }));
            /* Load un-batches the chart after a refusal. */
            EXPECT_FALSE(target->GetIsBatched());
            EXPECT_EQ(target->GetLoadNesting(), 0);
        }
    }
}

TEST_F(PersistTest, WideIdentityLoads)
{
    Archive a;
    a.wideId = true;
    ASSERT_TRUE(WriteAll(Chart("wide.tq3"), a.Bytes()));
    EXPECT_TRUE(ctrl->Load(Chart("wide.tq3")));
    EXPECT_EQ(ValuesOf(ctrl), kChanged);
}

TEST_F(PersistTest, DamagedFilesFailAndKeepTheState)
{
    std::vector<BYTE> good = Archive().Bytes();
    std::vector<BYTE> badEnum = good;
    // The own values start 17 bytes from the end with one byte for double buffering, so the low
    // byte of PreviewMethod stands 16 from the end. The high byte of the stored 100 is 0, so the
    // word becomes 50.
    badEnum[badEnum.size() - 16] = 50; /* PreviewMethod 50 */
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        // Tells two kinds of failure apart: broken data makes Load return FALSE, while a value the
        // property refuses leaves Load as an exception.
        bool raises;
    };
    // The 3 bytes cut off belong to the help file name; 5 bytes end inside the revision. In the
    // string case 0xFF announces a length word, here 0xFFF0 or 65520 characters, with nothing
    // behind it.
    const Case cases[] = {
        { "cut in the values", std::vector<BYTE>(good.begin(), good.end() - 3), false },
        { "cut in the head", std::vector<BYTE>(good.begin(), good.begin() + 5), false },
        { "empty", {}, false },
        { "a string longer than the file", { 0, 0, 8, 0, 7, 0, 0xFF, 0xF0, 0xFF }, false },
        { "an invalid stored value", badEnum, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteAll(Chart("damaged.tq3"), c.bytes));
        COrv3dCtrl* target = NewControl();
        SetValues(target, { TRUE, 0, TRUE, FALSE, 0, L"kept.hlp" });
        if (c.raises) {
            EXPECT_ANY_THROW(target->Load(Chart("damaged.tq3")));
        } else {
            EXPECT_FALSE(target->Load(Chart("damaged.tq3")));
        }
        // This holds after the exception too: double buffering stands before the bad value as
        // FALSE in the archive and has to be TRUE here.
        EXPECT_EQ(ValuesOf(target), (OwnValues{ TRUE, 0, TRUE, FALSE, 0, L"kept.hlp" }));
        EXPECT_FALSE(target->GetIsBatched());
        EXPECT_EQ(target->GetLoadNesting(), 0);
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(PersistTest, LoadOfWhatIsNoFileGivesFalse)
{
    // NUL and CON are device names in Windows, which can be opened though no file is behind them;
    // a folder and an empty name are tried too.
    for (const wchar_t* path : { L"", L"charts\\missing.tq3", L"charts", L"NUL", L"CON" }) {
        SCOPED_TRACE(std::string(path, path + wcslen(path)));
        EXPECT_FALSE(ctrl->Load(path));
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(PersistTest, ResetAfterALoadGivesEveryDefaultBack)
{
    ASSERT_TRUE(WriteAll(Chart("reset.tq3"), Archive().Bytes()));
    ASSERT_TRUE(ctrl->Load(Chart("reset.tq3")));
    // Without this check the defaults found after Reset could just be those the control started
    // with.
    ASSERT_EQ(ValuesOf(ctrl), kChanged);
    EXPECT_EQ(dual->Reset(), S_OK);
    EXPECT_EQ(ValuesOf(ctrl), kDefaults);
    EXPECT_FALSE(ctrl->GetIsBatched());
    EXPECT_EQ(ctrl->GetLoadNesting(), 0);
    EXPECT_FALSE(ctrl->IsResetting());
    EXPECT_EQ(ctrl->GetLoadedVersion(), OrvVersions::Current);
}

/* The hill as the chart's elevation data. */
bool LoadHill(COrv3dCtrl* c)
{
    CData* data = static_cast<CChartGroupCollection*>(c->EmbeddedObject(6))->Group().ElevationData();
    // The literals join into one path, so PLEXA_SOURCE_DIR has to be a string literal, and the
    // source tree has to be reachable on drive Z:.
    const std::string path = "Z:" PLEXA_SOURCE_DIR "/examples/data/hill.dat";
    return data && data->Load(std::wstring(path.begin(), path.end()));
}

TEST_F(PersistTest, LoadedChartLooksLikeTheSavedOne)
{
    ASSERT_TRUE(LoadHill(ctrl));
    CView3D& view = static_cast<CChartArea*>(ctrl->EmbeddedObject(5))->View3D();
    view.SetXRotation(75.0);
    view.SetZRotation(20.0);
    SetValues(ctrl, kChanged);
    ASSERT_TRUE(ctrl->SaveImageAsPng(Chart("saved.png"), FALSE));
    ASSERT_TRUE(ctrl->Save(Chart("picture.tq3")));

    COrv3dCtrl* fresh = NewControl();
    ASSERT_TRUE(LoadHill(fresh));
    ASSERT_TRUE(fresh->SaveImageAsPng(Chart("fresh.png"), FALSE));
    ASSERT_TRUE(fresh->Load(Chart("picture.tq3")));
    CView3D& loaded = static_cast<CChartArea*>(fresh->EmbeddedObject(5))->View3D();
    EXPECT_EQ(loaded.GetXRotation(), 75.0);
    EXPECT_EQ(loaded.GetZRotation(), 20.0);
    ASSERT_TRUE(fresh->SaveImageAsPng(Chart("loaded.png"), FALSE));
    EXPECT_EQ(ReadAll(Chart("loaded.png")), ReadAll(Chart("saved.png")));
    // If the settings did not show in the picture at all, the equality above would prove nothing.
    EXPECT_NE(ReadAll(Chart("fresh.png")), ReadAll(Chart("saved.png")));
}

/* ---- streams and memory ---- */

TEST_F(PersistTest, StreamAndMemoryHoldTheChartArchive)
{
    SetValues(ctrl, kChanged);
    IPersistStreamInit* ps = nullptr;
    ASSERT_EQ(ctrl->ExternalQueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&ps)), S_OK);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    ASSERT_EQ(ps->Save(stream, TRUE), S_OK);
    ps->Release();
    STATSTG st = {};
    stream->Stat(&st, STATFLAG_NONAME);
    std::vector<BYTE> file;
    ASSERT_TRUE(ctrl->Save(Chart("stream.tq3")));
    file = ReadAll(Chart("stream.tq3"));
    EXPECT_EQ(st.cbSize.QuadPart, file.size());

    COrv3dCtrl* fresh = NewControl();
    IPersistMemory* pm = nullptr;
    ASSERT_EQ(fresh->ExternalQueryInterface(IID_IPersistMemory, reinterpret_cast<void**>(&pm)), S_OK);
    EXPECT_EQ(pm->Load(file.data(), (ULONG)file.size()), S_OK);
    EXPECT_EQ(ValuesOf(fresh), kChanged);
    // The byte cut off is the last of the help file name. The values before it can still be read,
    // so the load has to hold them back or undo them.
    std::vector<BYTE> cut(file.begin(), file.end() - 1);
    SetValues(fresh, kDefaults);
    EXPECT_NE(pm->Load(cut.data(), (ULONG)cut.size()), S_OK);
    EXPECT_EQ(ValuesOf(fresh), kDefaults);
    pm->Release();
    stream->Release();
}

/* ---- property bags ---- */

class BagTest : public PersistTest {
protected:
    // Copies the blob out of the bag's array; an entry that is absent or of another type gives an
    // empty vector, which the caller's size check then reports.
    static std::vector<BYTE> BlobOf(const MemoryBag& bag)
    {
        const VARIANT* v = bag.Find(L"ControlProperties");
        if (!v || V_VT(v) != (VT_ARRAY | VT_UI1))
            return {};
        SAFEARRAY* sa = V_ARRAY(v);
        // These bounds make an empty range if the calls below fail: -1 - 0 + 1 = 0 bytes. The
        // upper bound is inclusive, hence the + 1.
        LONG lo = 0, hi = -1;
        SafeArrayGetLBound(sa, 1, &lo);
        SafeArrayGetUBound(sa, 1, &hi);
        void* data = nullptr;
        SafeArrayAccessData(sa, &data);
        std::vector<BYTE> out(static_cast<BYTE*>(data), static_cast<BYTE*>(data) + (hi - lo + 1));
        SafeArrayUnaccessData(sa);
        return out;
    }
    static void PutBlob(MemoryBag& bag, const std::vector<BYTE>& bytes)
    {
        VARIANT v;
        V_VT(&v) = VT_ARRAY | VT_UI1;
        V_ARRAY(&v) = SafeArrayCreateVector(VT_UI1, 0, (ULONG)bytes.size());
        void* data = nullptr;
        SafeArrayAccessData(V_ARRAY(&v), &data);
        // An empty vector may give a null pointer, which memcpy must not be passed even for a
        // length of 0.
        if (!bytes.empty())
            memcpy(data, bytes.data(), bytes.size());
        SafeArrayUnaccessData(V_ARRAY(&v));
        bag.Put(L"ControlProperties", v);
        // The array belongs to v and is freed here; PutLong needs no such step, as a VT_I4 holds
        // no memory.
        VariantClear(&v);
    }
    static void PutLong(MemoryBag& bag, const wchar_t* name, long value)
    {
        VARIANT v;
        V_VT(&v) = VT_I4;
        V_I4(&v) = value;
        bag.Put(name, v);
    }
    /* A bag of the current version around `blob`. */
    static void MakeBag(MemoryBag& bag, const std::vector<BYTE>& blob, long version = 0x00080000)
    {
        PutLong(bag, L"_Version", version);
        VARIANT r;
        V_VT(&r) = VT_I2;
        V_I2(&r) = 7;
        // The revision is 7 whatever version is passed, so a test that needs another one puts it
        // again afterwards.
        bag.Put(L"_Revision", r);
        PutBlob(bag, blob);
    }
    // The length word is passed apart from the archive, so that a test can state a wrong one. With
    // 20 extra bytes the archive starts at 4 + 20 = 24, after zeros.
    static std::vector<BYTE> Framed(const std::vector<BYTE>& archive, DWORD count, size_t extra = 0)
    {
        std::vector<BYTE> b(4 + extra, 0);
        memcpy(b.data(), &count, 4);
        b.insert(b.end(), archive.begin(), archive.end());
        return b;
    }
};

TEST_F(BagTest, NewControlSavesExactlyTheSevenNames)
{
    MemoryBag bag;
    ASSERT_EQ(SaveBag(ctrl, bag), S_OK);
    EXPECT_EQ(bag.Names(), (std::vector<std::wstring>{ L"_Version", L"_Revision", L"_ExtentX", L"_ExtentY",
                                                         L"_StockProps", L"DataPath", L"ControlProperties" }));
    std::vector<BYTE> blob = BlobOf(bag);
    // The 4 bytes of the length word and the 18 of the archive's head have to be there before
    // memcpy and memcmp read from the blob.
    ASSERT_GE(blob.size(), 4u + 18u);
    DWORD count;
    memcpy(&count, blob.data(), 4);
    EXPECT_EQ(count, blob.size() - 4);
    const BYTE head[] = { 0, 0, 8, 0, 7, 0, 11, 'W', 'v' };
    EXPECT_EQ(0, memcmp(blob.data() + 4, head, sizeof head));
    const VARIANT* version = bag.Find(L"_Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(V_I4(version), 0x00080000);
}

TEST_F(BagTest, BagRoundTripsIntoANewControl)
{
    SetValues(ctrl, kChanged);
    MemoryBag bag;
    ASSERT_EQ(SaveBag(ctrl, bag), S_OK);
    COrv3dCtrl* fresh = NewControl();
    EXPECT_EQ(LoadBag(fresh, bag), S_OK);
    EXPECT_EQ(ValuesOf(fresh), kChanged);
    EXPECT_FALSE(fresh->GetIsBatched());
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(BagTest, OldBagFormCarriesTwentyMoreBytes)
{
    std::vector<BYTE> archive = Archive::Of(1, 1, 1).Bytes();
    MemoryBag bag;
    // 0x00010001 is version 1.1, which together with the revision 1 put below gives the 1.1.1 of
    // the archive.
    MakeBag(bag, Framed(archive, (DWORD)archive.size(), 20), 0x00010001);
    VARIANT r;
    V_VT(&r) = VT_I2;
    V_I2(&r) = 1;
    bag.Put(L"_Revision", r);
    EXPECT_EQ(LoadBag(ctrl, bag), S_OK);
    // 1.1.1 has the preview, so 100 is read; the user changes are stored from 1.1.3 on and so stay
    // TRUE.
    EXPECT_EQ(ValuesOf(ctrl), (OwnValues{ FALSE, 100, TRUE, FALSE, 2, L"" }));
}

TEST_F(BagTest, BadBlobsFailAndKeepTheOldState)
{
    std::vector<BYTE> archive = Archive().Bytes();
    struct Case {
        const char* what;
        std::vector<BYTE> blob;
    };
    // The truncated archive gets a length word that fits it, so the length agrees with the blob
    // and it is the reading of the archive that has to notice the early end.
    const Case cases[] = {
        { "an oversized length word", Framed(archive, (DWORD)archive.size() + 1) },
        { "a huge length word", Framed(archive, 0xFFFFFFF0u) },
        { "a blob of 3 bytes", { 1, 0, 0 } },
        { "an empty blob", {} },
        { "a truncated archive", Framed(std::vector<BYTE>(archive.begin(), archive.end() - 4),
                                        (DWORD)archive.size() - 4) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryBag bag;
        MakeBag(bag, c.blob);
        // The extent is an entry of its own outside the blob. A load that fails on the blob has to
        // leave the control's extent as it was.
        PutLong(bag, L"_ExtentX", 1234);
        COrv3dCtrl* target = NewControl();
        SetValues(target, { TRUE, 0, TRUE, FALSE, 0, L"kept.hlp" });
        const SIZEL extent = target->GetExtent();
        EXPECT_NE(LoadBag(target, bag), S_OK);
        EXPECT_EQ(ValuesOf(target), (OwnValues{ TRUE, 0, TRUE, FALSE, 0, L"kept.hlp" }));
        EXPECT_EQ(target->GetExtent().cx, extent.cx);
        EXPECT_FALSE(target->GetIsBatched());
        EXPECT_EQ(target->GetLoadNesting(), 0);
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(BagTest, NewerBagIsRefusedWithItsMessage)
{
    MemoryBag bag;
    // 0x00080001 is version 8.1. The blob is empty, and an empty blob of the current version fails
    // without a box, as the test above shows, so the box here proves that the version is refused
    // first.
    MakeBag(bag, {}, 0x00080001);
    SetValues(ctrl, kChanged);
    EXPECT_NE(LoadBag(ctrl, bag), S_OK);
    EXPECT_EQ(g_boxes, std::vector<std::wstring>({ kNewer }));
    EXPECT_EQ(ValuesOf(ctrl), kChanged);
    EXPECT_FALSE(ctrl->GetIsBatched());
}

/* ---- downloads ---- */

class UrlTest : public PersistTest {
protected:
    void SetUp() override
    {
        PersistTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing server is
        // reported as such and not as a row of failed downloads.
        ASSERT_FALSE(ServerUrl(L"").empty()) << "the test server is not listening";
    }
    static std::wstring Url(const std::string& name) { return ServerUrl(L"/" + std::wstring(name.begin(), name.end())); }
};

TEST_F(UrlTest, HeaderTestTableThroughLoadUrl)
{
    std::vector<BYTE> saved;
    {
        SetValues(ctrl, kChanged);
        ASSERT_TRUE(ctrl->Save(Chart("served.tq3")));
        saved = ReadAll(Chart("served.tq3"));
    }
    Archive wide;
    wide.wideId = true;
    std::vector<BYTE> wrongByte = saved;
    // Byte 9 is the underscore of the identity, after 4 bytes of version, 2 of revision, 1 of
    // length and "Wv"; the flipped bit turns its 0x5F into 0x5E.
    wrongByte[9] ^= 0x01;
    Archive foreign;
    foreign.id = "Xy_CHART.3D";
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        bool loads;
    };
    // The 22 bytes hold the 18 of the head and the first extent value, so the header is right and
    // the load fails on what is missing after it.
    const Case cases[] = {
        { "long.tq3", saved, true },
        { "wide.tq3", wide.Bytes(), true },
        { "exact22.tq3", std::vector<BYTE>(saved.begin(), saved.begin() + 22), false },
        { "wrongbyte.tq3", wrongByte, false },
        { "foreign.tq3", foreign.Bytes(), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Publish(c.name, c.bytes));
        COrv3dCtrl* target = NewControl();
        EXPECT_EQ(target->LoadURL(Url(c.name)), c.loads ? TRUE : FALSE);
        EXPECT_EQ(ValuesOf(target), c.loads ? kChanged : kDefaults);
        EXPECT_FALSE(target->GetIsBatched());
        EXPECT_FALSE(target->IsUrlLoadBusy());
    }
    /* At run time outside a page, failures are silent. */
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(UrlTest, EndlessResponseIsCutAtTheLimit)
{
    SetValues(ctrl, kChanged);
    EXPECT_FALSE(ctrl->LoadURL(ServerUrl(L"/endless")));
    EXPECT_EQ(ValuesOf(ctrl), kChanged);
    EXPECT_FALSE(ctrl->GetIsBatched());
    EXPECT_FALSE(ctrl->IsUrlLoadBusy());
}

TEST_F(UrlTest, InDesignModeFailuresAreShown)
{
    TestSite site;
    site.m_userMode = false;
    IOleObject* ole = nullptr;
    ASSERT_EQ(ctrl->ExternalQueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)), S_OK);
    ASSERT_EQ(ole->SetClientSite(&site), S_OK);
    ASSERT_TRUE(Publish("notachart.tq3", std::vector<BYTE>(100, 'x')));
    EXPECT_FALSE(ctrl->LoadURL(Url("notachart.tq3")));
    EXPECT_EQ(g_boxes, std::vector<std::wstring>({ kFileAccess }));
    /* The system's own message when the server cannot be reached. */
    g_boxes.clear();
    // Nothing is expected to listen on port 1 of the own machine, so the connection fails without
    // involving any outside host.
    EXPECT_FALSE(ctrl->LoadURL(L"http://127.0.0.1:1/a.tq3"));
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_NE(g_boxes[0], kFileAccess);
    EXPECT_FALSE(g_boxes[0].empty());
    /* A newer state passes the header test and is refused by the version
     * block: its message, then the one of the failed download. */
    g_boxes.clear();
    ASSERT_TRUE(Publish("newer.tq3", Archive::Of(8, 0, 8).Bytes()));
    EXPECT_FALSE(ctrl->LoadURL(Url("newer.tq3")));
    EXPECT_EQ(g_boxes, std::vector<std::wstring>({ kNewer, kFileAccess }));
    /* An empty name fails without a word. */
    g_boxes.clear();
    EXPECT_FALSE(ctrl->LoadURL(L""));
    EXPECT_TRUE(g_boxes.empty());
    // The site lives on the stack of this test and the control until TearDown, so the link has to
    // be cut first.
    ole->SetClientSite(nullptr);
    ole->Release();
}

/* Calls LoadURL on the control from inside the notification a load sends. */
class ReentrantSink : public IPropertyNotifySink {
public:
    ReentrantSink(COrv3dCtrl* c, std::wstring u) : control(c), url(std::move(u)) {}
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPropertyNotifySink)) {
            *out = static_cast<IPropertyNotifySink*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The sink lives on the test's stack, so the counts are fixed and Release deletes nothing;
    // whoever connects it has to disconnect it before it goes out of scope.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP OnChanged(DISPID) override
    {
        // Read before the nested LoadURL, so that it shows the state of the outer download alone.
        busySeen.push_back(control->IsUrlLoadBusy());
        // If this nested download went through, it would notify again and the sink would call
        // itself without end; the refusal is what stops it.
        results.push_back(control->LoadURL(url));
        return S_OK;
    }
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

    COrv3dCtrl* control;
    std::wstring url;
    std::vector<BOOL> busySeen, results;
};

TEST_F(UrlTest, SecondDownloadWhileOneRunsFails)
{
    ASSERT_TRUE(Publish("twice.tq3", Archive().Bytes()));
    ReentrantSink sink(ctrl, Url("twice.tq3"));
    DWORD cookie = Connect(IID_IPropertyNotifySink, &sink);
    ASSERT_NE(cookie, 0u);
    EXPECT_TRUE(ctrl->LoadURL(Url("twice.tq3")));
    Disconnect(IID_IPropertyNotifySink, cookie);
    /* The load notifies once; the download asked for from there fails. */
    EXPECT_EQ(sink.busySeen, std::vector<BOOL>({ TRUE }));
    EXPECT_EQ(sink.results, std::vector<BOOL>({ FALSE }));
    EXPECT_FALSE(ctrl->IsUrlLoadBusy());
    EXPECT_EQ(ValuesOf(ctrl), kChanged);
}

TEST_F(UrlTest, DataPathKeepsOnlyAUrlThatLoaded)
{
    COrv3dCtrl* source = NewControl();
    SetValues(source, kChanged);
    ASSERT_TRUE(source->Save(Chart("datapath.tq3")));
    ASSERT_TRUE(Publish("datapath.tq3", ReadAll(Chart("datapath.tq3"))));

    ctrl->SetDataPath(Url("missing.tq3"));
    EXPECT_EQ(ctrl->GetDataPath(), L"");
    EXPECT_EQ(ValuesOf(ctrl), kDefaults);
    ctrl->SetDataPath(Url("datapath.tq3"));
    EXPECT_EQ(ctrl->GetDataPath(), Url("datapath.tq3"));
    EXPECT_EQ(ValuesOf(ctrl), kChanged);
    EXPECT_TRUE(ctrl->IsModified());
    ctrl->SetDataPath(L"");
    EXPECT_EQ(ctrl->GetDataPath(), L"");
    EXPECT_EQ(ValuesOf(ctrl), kChanged);

    /* The bag carries the path and loads from it, but a bag's path does
     * not become the property. */
    ctrl->SetDataPath(Url("datapath.tq3"));
    MemoryBag bag;
    IPersistPropertyBag* pb = nullptr;
    ASSERT_EQ(ctrl->ExternalQueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&pb)), S_OK);
    ASSERT_EQ(pb->Save(&bag, TRUE, TRUE), S_OK);
    pb->Release();
    const VARIANT* path = bag.Find(L"DataPath");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(std::wstring(V_BSTR(path)), Url("datapath.tq3"));
}

TEST_F(UrlTest, MarkedSafeOnlyTheWebIsRead)
{
    COrv3dCtrl* source = NewControl();
    SetValues(source, kChanged);
    ASSERT_TRUE(source->Save(Chart("safe.tq3")));
    ASSERT_TRUE(Publish("safe.tq3", ReadAll(Chart("safe.tq3"))));
    wchar_t full[MAX_PATH];
    // A file: address needs the absolute path, while the names Chart gives are relative to the
    // working folder.
    GetFullPathNameW(Chart("safe.tq3").c_str(), MAX_PATH, full, nullptr);

    MarkSafe(ctrl);
    const std::wstring local = full;
    std::wstring fileUrl = L"file:///" + local;
    // Four ways to name something outside the web: a local path, its file: address, a network
    // share and ftp. LoadURL, the DataPath property and Load have to refuse them alike.
    for (const std::wstring& refused : { local, fileUrl, std::wstring(L"\\\\127.0.0.1\\share\\a.tq3"),
                                         std::wstring(L"ftp://127.0.0.1/a.tq3") }) {
        SCOPED_TRACE(std::string(refused.begin(), refused.end()));
        EXPECT_FALSE(ctrl->LoadURL(refused));
        ctrl->SetDataPath(refused);
        EXPECT_EQ(ctrl->GetDataPath(), L"");
        EXPECT_FALSE(ctrl->Load(refused));
        EXPECT_EQ(ValuesOf(ctrl), kDefaults);
    }
    const std::wstring out = Chart("safe-written.tq3");
    DeleteFileW(out.c_str());
    EXPECT_FALSE(ctrl->Save(out));
    EXPECT_EQ(GetFileAttributesW(out.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(ctrl->LoadURL(Url("safe.tq3")));
    EXPECT_EQ(ValuesOf(ctrl), kChanged);

    /* Not marked safe, the local path loads, and so does its file: address. */
    COrv3dCtrl* trusted = NewControl();
    EXPECT_TRUE(trusted->Load(local));
    EXPECT_EQ(ValuesOf(trusted), kChanged);
    COrv3dCtrl* byAddress = NewControl();
    EXPECT_TRUE(byAddress->LoadURL(fileUrl));
    EXPECT_EQ(ValuesOf(byAddress), kChanged);
    /* A file: address of something that is no chart loads nothing. */
    const std::wstring other = Chart("not-a-chart.tq3");
    ASSERT_TRUE(WriteAll(other, { 'n', 'o', 't', ' ', 'a', ' ', 'c', 'h', 'a', 'r', 't' }));
    GetFullPathNameW(other.c_str(), MAX_PATH, full, nullptr);
    COrv3dCtrl* refusing = NewControl();
    EXPECT_FALSE(refusing->LoadURL(std::wstring(L"file:///") + full));
    EXPECT_EQ(ValuesOf(refusing), kDefaults);
}

}  // namespace

/* ---- a stored value the object refuses ---- */

TEST_F(PersistTest, AStreamWithAnIllegalViewValueFailsAndLeavesTheControlFree)
{
    // A perspective of 2.375 saved, then made 0.5 in the stream: the view
    // object refuses it on load with its range error, the control ends
    // neither batched nor held, and the fresh control keeps its own view.
    const double saved = 2.375, illegal = 0.5;
    Orv3dSetValues(ctrl->GetGraph(), PERSPECTIVE_DEPTH, saved, 0);
    IPersistStreamInit* ps = nullptr;
    ASSERT_EQ(ctrl->ExternalQueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&ps)), S_OK);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    ASSERT_EQ(ps->Save(stream, TRUE), S_OK);
    ps->Release();
    HGLOBAL mem = nullptr;
    // The handle still belongs to the stream, which was created to free it on its last Release;
    // the bytes are therefore copied out before that.
    ASSERT_EQ(GetHGlobalFromStream(stream, &mem), S_OK);
    STATSTG st = {};
    // The size comes from Stat because the memory block can be larger than what was written into
    // it.
    stream->Stat(&st, STATFLAG_NONAME);
    std::vector<BYTE> bytes((const BYTE*)GlobalLock(mem), (const BYTE*)GlobalLock(mem) + st.cbSize.QuadPart);
    GlobalUnlock(mem);
    GlobalUnlock(mem);
    stream->Release();

    size_t at = bytes.size(), found = 0;
    // i + 8 may reach the size but not pass it, so memcmp stays inside the bytes. The search runs
    // on after a hit to count further ones.
    for (size_t i = 0; i + sizeof saved <= bytes.size(); ++i)
        if (memcmp(&bytes[i], &saved, sizeof saved) == 0) {
            at = i;
            ++found;
        }
    // A second match could be another value that happens to hold 2.375, and the change might then
    // hit the wrong one.
    ASSERT_EQ(found, 1u) << "the saved perspective appears once in the stream";
    // Both are doubles of 8 bytes, so the length and the rest of the stream stay as they were.
    memcpy(&bytes[at], &illegal, sizeof illegal);

    COrv3dCtrl* fresh = NewControl();
    double before = 0.0;
    Orv3dGetValues(fresh->GetGraph(), PERSPECTIVE_DEPTH, &before, 0);
    IStream* in = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &in), S_OK);
    ULONG written = 0;
    ASSERT_EQ(in->Write(bytes.data(), (ULONG)bytes.size(), &written), S_OK);
    LARGE_INTEGER zero = {};
    // Write leaves the stream at its end, and Load reads from the current position.
    in->Seek(zero, STREAM_SEEK_SET, nullptr);
    IPersistStreamInit* fs = nullptr;
    ASSERT_EQ(fresh->ExternalQueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&fs)), S_OK);
    EXPECT_NE(fs->Load(in), S_OK);
    fs->Release();
    in->Release();
    EXPECT_FALSE(fresh->GetIsBatched());
    EXPECT_FALSE(fresh->GetRepaintHold());
    double after = 0.0;
    Orv3dGetValues(fresh->GetGraph(), PERSPECTIVE_DEPTH, &after, 0);
    EXPECT_EQ(after, before) << "the refused value never reached the chart";
}
