// Property exchange: one record of every exchanged type saved and loaded back
// through each context (archive over memory, disk file and COM stream, and
// the property bag), reset to its defaults, and damaged or hostile input
// refused with an archive error rather than read past or allocated from.
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>

#include "classlib/pxcontexts.h"
#include "memory_bag.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Keeps COM initialised for one scope. Declare it before whatever holds an interface: locals are
// destroyed in reverse order, so a Record declared after it releases its font while COM is still
// up.
struct Com {
    Com() { CoInitialize(nullptr); }
    ~Com() { CoUninitialize(); }
};

// A CY counts ten-thousandths in a 64-bit integer, so Cy(10000) is 1.0000 and the Record's
// Cy(-98765432101234) is -9876543210.1234.
CY Cy(LONGLONG v)
{
    CY c;
    c.int64 = v;
    return c;
}

// The face name points at a string literal, so the struct can be returned by value and nobody
// frees it. The cast is there only because FONTDESC declares the name without const.
FONTDESC DefaultFont()
{
    // The empty braces zero the size, which the next line fills in. A FONTDESC size is a CY too:
    // 10 points times 10000 is 100000.
    FONTDESC d = {sizeof(FONTDESC), const_cast<LPOLESTR>(L"Arial"), {}, FW_NORMAL, DEFAULT_CHARSET, FALSE, FALSE, FALSE};
    d.cySize.int64 = 100000;  // 10 pt
    return d;
}

// Every exchanged type, with defaults that differ from the test values.
struct Record {
    BOOL flag = TRUE;
    short small = -1234;
    long big = -123456789;
    // The top bit is set on purpose: taken for a signed long anywhere on the way, this would come
    // back as -19088744.
    unsigned long ubig = 0xFEDCBA98;
    // ExpectSame compares this with plain equality, without a tolerance, so a trip through too few
    // decimal digits would show.
    double real = 3.0625e-7;
    std::wstring ascii = L"Wv_CHART.3D";
    // Mixes a Latin letter above 0x7F with two ideographs, so the one-byte-per-character form that
    // serves the plain string cannot carry it.
    std::wstring wide = L"\u00c4rger \u65e5\u672c";
    // Saved empty while its default is "e", so a context has to tell a stored empty string from an
    // absent one.
    std::wstring empty;
    // 300 characters do not fit a length byte, which takes the archive to its word-sized length.
    std::wstring longText = std::wstring(300, L'x');
    CY money = Cy(-98765432101234LL);
    // Holds a zero near the front and bytes above 0x7F, so handling it as text would cut or change
    // it.
    std::vector<BYTE> blob = {0, 1, 2, 0xFF, 0x80, 7};
    // An owned reference, released by the destructor. Pass a Record by reference: a copy would
    // hold the same pointer and release the font a second time.
    IFont* font = nullptr;

    ~Record()
    {
        if (font)
            font->Release();
    }

    // One sequence of calls serves saving, loading and resetting; the context decides which. An
    // archive stores the values without their names, so the order here is the format, and moving
    // one line makes older bytes unreadable. The bag finds values by name instead. The last
    // argument is the default, taken on a reset or when the bag lacks the name.
    void Exchange(CPropExchange* px)
    {
        FONTDESC fd = DefaultFont();
        PX_Bool(px, L"Flag", flag, FALSE);
        PX_Short(px, L"Small", small, 7);
        PX_Long(px, L"Big", big, 8);
        PX_ULong(px, L"UBig", ubig, 9);
        PX_Double(px, L"Real", real, 0.5);
        PX_String(px, L"Ascii", ascii, L"a");
        PX_String(px, L"Wide", wide, L"w");
        PX_String(px, L"Empty", empty, L"e");
        PX_String(px, L"Long", longText, L"l");
        PX_Currency(px, L"Money", money, Cy(10000));
        // Takes no default; an absent or reset blob ends up empty.
        PX_Blob(px, L"Blob", blob);
        PX_Font(px, L"Font", font, &fd);
    }
};

// The text of the default font as the system makes it.
std::wstring DefaultFontText()
{
    FONTDESC d = DefaultFont();
    IFont* f = OrvCreateFont(&d);
    std::wstring t = OrvFontText(f);
    if (f)
        f->Release();
    return t;
}

// Differs from the default font in name, size, weight and styles, so neither can pass for the
// other. The caller owns the returned reference and normally parks it in a Record.
IFont* BoldCourier()
{
    // The three flags at the end are italic, underline and strikethrough, hence
    // ",Bold,Italic,Strikeout" with no underline in the text checked later.
    FONTDESC d = {sizeof(FONTDESC), const_cast<LPOLESTR>(L"Courier New"), {}, FW_BOLD, DEFAULT_CHARSET, TRUE, FALSE, TRUE};
    d.cySize.int64 = 125000;  // 12.5 pt
    return OrvCreateFont(&d);
}

// Fonts are compared by their text, since the loaded one is a separate object. The fatal assertion
// leaves this function before a null font is used; the calling test goes on.
void ExpectSame(const Record& a, const Record& b)
{
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.small, b.small);
    EXPECT_EQ(a.big, b.big);
    EXPECT_EQ(a.ubig, b.ubig);
    EXPECT_EQ(a.real, b.real);
    EXPECT_EQ(a.ascii, b.ascii);
    EXPECT_EQ(a.wide, b.wide);
    EXPECT_EQ(a.empty, b.empty);
    EXPECT_EQ(a.longText, b.longText);
    EXPECT_EQ(a.money.int64, b.money.int64);
    EXPECT_EQ(a.blob, b.blob);
    ASSERT_TRUE(a.font && b.font);
    EXPECT_EQ(OrvFontText(a.font), OrvFontText(b.font));
}

// A context kind: saves a record and loads it into another.
struct Medium {
    // Also becomes the last part of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(Record& out, Record& in)> roundTrip;
};

// Saves through one archive and loads through a second, over whatever reopen returns. The reopen
// step is a callback because it may run only after the storing archive is finished.
void ThroughArchive(COrvFile& writeFile, const std::function<std::unique_ptr<COrvFile>()>& reopen, Record& out, Record& in)
{
    {
        // The inner scope matters: the archive buffers what it is given, and its destruction
        // passes the rest to writeFile. Reopening earlier would find a short state.
        CArchive ar(&writeFile, CArchive::store);
        CArchivePropExchange px(ar);
        EXPECT_FALSE(px.IsLoading());
        out.Exchange(&px);
    }
    // Declared before the loading archive, so it is destroyed after it and the archive never
    // points at a dead file.
    std::unique_ptr<COrvFile> readFile = reopen();
    CArchive ar(readFile.get(), CArchive::load);
    CArchivePropExchange px(ar);
    EXPECT_TRUE(px.IsLoading());
    in.Exchange(&px);
    EXPECT_EQ(readFile->Remaining(), 0u) << "every byte written is read back";
}

const Medium kMedia[] = {
    {"memory", [](Record& out, Record& in) {
         // Starts at 16 bytes, far below the 300 characters of longText alone, so the save has to
         // grow the block.
         CMemFile mem(16);
         // The reader works on the writer's own bytes, so mem has to outlive it; it does, as a
         // local of this lambda.
         ThroughArchive(mem, [&] { return std::unique_ptr<COrvFile>(new CMemFile(mem.Data(), mem.GetLength())); }, out, in);
     }},
    {"file", [](Record& out, Record& in) {
         wchar_t dir[MAX_PATH], path[MAX_PATH];
         GetTempPathW(MAX_PATH, dir);
         // With 0 as the number, Windows picks a unique name and creates an empty file under it.
         // Open then writes over that file, and the lambda deletes it at the end.
         GetTempFileNameW(dir, L"px", 0, path);
         auto* f = new CFile;
         ASSERT_TRUE(f->Open(path, CFile::modeCreate));
         std::unique_ptr<CFile> writer(f);
         ThroughArchive(*writer, [&]() {
             // The writer lets go of the path before the reader opens it. The check after it is
             // the non-fatal kind because a fatal one cannot be used in a lambda that returns a
             // value.
             writer->Close();
             auto* r = new CFile;
             EXPECT_TRUE(r->Open(path, CFile::modeRead));
             return std::unique_ptr<COrvFile>(r);
         }, out, in);
         // ThroughArchive has destroyed its reader by now; a handle still open on the file could
         // make the deletion fail.
         DeleteFileW(path);
     }},
    {"stream", [](Record& out, Record& in) {
         IStream* s = nullptr;
         ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &s), S_OK);
         COrvStreamFile w(s);
         ThroughArchive(w, [&]() {
             LARGE_INTEGER zero = {};
             // Writer and reader share one stream and so one position, which stands at the end
             // after the save. Without the rewind the load would find nothing.
             s->Seek(zero, STREAM_SEEK_SET, nullptr);
             return std::unique_ptr<COrvFile>(new COrvStreamFile(s));
         }, out, in);
         s->Release();
     }},
    {"bag", [](Record& out, Record& in) {
         MemoryBag bag;
         {
             // The flag chooses the direction: false saves into the bag, true below loads from it.
             CPropbagPropExchange px(&bag, nullptr, false);
             out.Exchange(&px);
         }
         CPropbagPropExchange px(&bag, nullptr, true);
         in.Exchange(&px);
     }},
};

// Googletest finds this by argument-dependent lookup, so it stays in the namespace of Medium.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Medium& m, std::ostream* os) { *os << m.name; }

// The fixture is built before the test body runs and destroyed after it, so COM outlasts the
// Records and fonts inside.
class RoundTrip : public ::testing::TestWithParam<Medium> {
    Com com;
};

}  // namespace

TEST_P(RoundTrip, EveryTypeComesBackAsSaved)
{
    Record out, in;
    out.font = BoldCourier();
    ASSERT_NE(out.font, nullptr);
    // Both Records start with identical contents, so a load that did nothing would pass the
    // comparison. These two lines move the target away from the saved values first; the empty
    // string is the one that has to start non-empty.
    in.flag = FALSE, in.small = 0, in.big = 0, in.ubig = 0, in.real = 0, in.money = Cy(0);
    in.ascii = in.wide = in.longText = L"", in.empty = L"not empty", in.blob.clear();
    GetParam().roundTrip(out, in);
    ExpectSame(out, in);
    // The system reports the font it really made (name and size may be its
    // nearest match); the styles are as asked.
    EXPECT_NE(OrvFontText(in.font).find(L",Bold,Italic,Strikeout"), std::wstring::npos);
}

TEST_P(RoundTrip, ExtremeValuesSurvive)
{
    Record out, in;
    // Made without a description; ExpectSame still demands a real font on both sides.
    out.font = OrvCreateFont(nullptr);
    out.small = -32768, out.big = (long)0x80000000, out.ubig = 0xFFFFFFFF, out.real = -1e308;
    // 70000 is above 65535, so the count has to move on to the long form.
    out.longText = std::wstring(70000, L'z');  // beyond the word-sized length
    // 300 characters of the two-byte kind, so the wide form also needs more than its length byte.
    out.wide = std::wstring(300, L'\u00e9');
    // Saves a count of zero. The target still holds its six initial bytes, so the load has to
    // clear them, not just read nothing.
    out.blob.clear();
    GetParam().roundTrip(out, in);
    ExpectSame(out, in);
}

// The name generator yields suffixes such as /memory and /bag in place of bare indexes.
INSTANTIATE_TEST_SUITE_P(Contexts, RoundTrip, ::testing::ValuesIn(kMedia),
                         [](const ::testing::TestParamInfo<Medium>& i) { return std::string(i.param.name); });

TEST(ArchiveForm, StringsAndTheVersionBlockHaveTheDocumentedBytes)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        CArchivePropExchange px(ar);
        DWORD version = 0x12345678;
        // With true as the last argument the stored version is the default, not the one held:
        // 0x12345678 goes in and the bytes 00 00 08 00 come out, 0x00080000 with its low byte
        // first.
        px.ExchangeVersion(version, 0x00080000, true);
        short revision = 7;
        PX_Short(&px, L"_Revision", revision, 7);
        std::wstring id = L"Wv_CHART.3D", wide = L"\u00e4b", big(300, L'q');
        PX_String(&px, L"ChartID", id, L"");
        PX_String(&px, L"W", wide, L"");
        PX_String(&px, L"B", big, L"");
    }
    // Read only after the archive's scope has closed; before that, bytes could still be waiting in
    // its buffer.
    const BYTE* b = mem.Data();
    // 18 is 4 bytes of version, 2 of revision, 1 of length and 11 characters.
    std::vector<BYTE> head(b, b + 18);
    std::vector<BYTE> want = {0x00, 0x00, 0x08, 0x00, 0x07, 0x00, 11, 'W', 'v', '_', 'C', 'H', 'A', 'R', 'T', '.', '3', 'D'};
    EXPECT_EQ(head, want) << "version converted to the default, revision, identity as a length byte and bytes";
    // The 8 bytes are a three-byte mark, a count of 2 characters, and two 16-bit units, low byte
    // first.
    std::vector<BYTE> wide(b + 18, b + 18 + 8);
    EXPECT_EQ(wide, (std::vector<BYTE>{0xFF, 0xFE, 0xFF, 2, 0xE4, 0x00, 'b', 0x00}));
    // 300 is 0x012C, so after the 0xFF that replaces the length byte come 2C and 01.
    std::vector<BYTE> big(b + 26, b + 29);
    EXPECT_EQ(big, (std::vector<BYTE>{0xFF, 0x2C, 0x01}));
    // 29 is 18 + 8 + 3, the offset where the long string's text starts; 300 more bytes show one
    // byte for each of its characters.
    EXPECT_EQ(mem.GetLength(), 29u + 300u);
}

TEST(ArchiveForm, EveryTruncationOfAStateRaisesAnArchiveError)
{
    Com com;
    Record out;
    out.font = BoldCourier();
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        CArchivePropExchange px(ar);
        out.Exchange(&px);
    }
    // Tries each proper prefix, from no bytes to one short of the whole, so the cut falls inside
    // every kind of value and also between values.
    for (size_t cut = 0; cut < mem.GetLength(); ++cut) {
        CMemFile part(mem.Data(), cut);
        CArchive ar(&part, CArchive::load);
        CArchivePropExchange px(ar);
        // A new Record per cut, so a font loaded before the cut is released at the end of the
        // pass.
        Record in;
        try {
            in.Exchange(&px);
            ADD_FAILURE() << "a state cut at " << cut << " loaded";
        } catch (const COrvArchiveException& e) {
            EXPECT_EQ(e.m_cause, COrvArchiveException::endOfFile) << cut;
        }
    }
}

namespace {

// A stream that cannot tell its size: reads must still stop at its end.
class BlindStream : public IStream {
public:
    BlindStream(const std::vector<BYTE>& bytes) : data(bytes) {}
    STDMETHODIMP QueryInterface(REFIID, void** out) override { *out = nullptr; return E_NOINTERFACE; }
    // The counts are fixed because the object lives on the test's stack and must not delete
    // itself.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* read) override
    {
        // The minimum cannot exceed cb, so the narrowing cast loses nothing even when the request
        // is huge.
        ULONG n = (ULONG)std::min<size_t>(cb, data.size() - pos);
        memcpy(pv, data.data() + pos, n);
        pos += n;
        // Notes what was asked for, not what was delivered: the size of the request is what the
        // hostile-count test limits.
        largestRead = std::max(largestRead, cb);
        if (read)
            *read = n;
        // A short read is reported as S_FALSE, which is still a success code; the caller has to
        // look at the count.
        return n < cb ? S_FALSE : S_OK;
    }
    STDMETHODIMP Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP Commit(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    // Stat and Seek both decline, which closes the two usual ways to learn a stream's length.
    STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }
    std::vector<BYTE> data;
    size_t pos = 0;
    ULONG largestRead = 0;
};

// Counts that claim far more than is there, in each form that carries one.
struct Hostile {
    const char* what;
    std::vector<BYTE> bytes;
    std::function<void(CPropExchange*)> read;
};

// Each entry pairs bytes with the call that reads them. The blob claims 0xFFFFFFF0 bytes and
// brings three; the word-length string claims 0x1000, or 4096, characters and brings two. The font
// reader releases f in case a load succeeds, so a failing test does not leak.
const Hostile kHostile[] = {
    {"blob count 0xFFFFFFF0", {0xF0, 0xFF, 0xFF, 0xFF, 1, 2, 3},
     [](CPropExchange* px) { std::vector<BYTE> b; PX_Blob(px, L"B", b); }},
    {"string long length", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},
     [](CPropExchange* px) { std::wstring s; PX_String(px, L"S", s, L""); }},
    {"wide string long length", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 'a', 0},
     [](CPropExchange* px) { std::wstring s; PX_String(px, L"S", s, L""); }},
    {"string word length", {0xFF, 0x00, 0x10, 'a', 'b'},
     [](CPropExchange* px) { std::wstring s; PX_String(px, L"S", s, L""); }},
    {"font name length", {1, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10},
     [](CPropExchange* px) { IFont* f = nullptr; PX_Font(px, L"F", f, nullptr); if (f) f->Release(); }},
};

}  // namespace

TEST(ArchiveForm, HostileCountsRaiseBeforeAnythingIsAllocated)
{
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.what);
        {
            // First over memory, where the length is known and a count can be checked against it.
            CMemFile mem(h.bytes.data(), h.bytes.size());
            CArchive ar(&mem, CArchive::load);
            CArchivePropExchange px(ar);
            EXPECT_THROW(h.read(&px), COrvArchiveException);
        }
        {
            // Then over a stream of unknown length, where a false count shows up only by running
            // out of data, so the reading has to go in blocks.
            BlindStream s(h.bytes);
            COrvStreamFile file(&s);
            EXPECT_EQ(file.Remaining(), COrvFile::kUnknown);
            CArchive ar(&file, CArchive::load);
            CArchivePropExchange px(ar);
            EXPECT_THROW(h.read(&px), COrvArchiveException);
            EXPECT_LE(s.largestRead, 64u * 1024u) << "no read larger than one block of what is there";
        }
    }
}

TEST(ArchiveForm, DamagedFontIsRefused)
{
    Com com;
    // Present, name "A", size 0, weight 400.
    std::vector<BYTE> bytes = {1, 1, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0x90, 0x01, 0, 0, 0, 0, 0};
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    CArchivePropExchange px(ar);
    IFont* f = nullptr;
    try {
        PX_Font(&px, L"F", f, nullptr);
        ADD_FAILURE() << "a font of size 0 loaded";
    } catch (const COrvArchiveException& e) {
        // The cause tells the two refusals apart: the bytes do not run out here, it is the size in
        // them that is rejected.
        EXPECT_EQ(e.m_cause, COrvArchiveException::badSchema);
    }
    EXPECT_EQ(f, nullptr) << "the held font is left alone";
}

TEST(ArchiveForm, AReadOnlyMemoryFileRefusesWrites)
{
    BYTE b[4] = {};
    // Four bytes are room enough for the long below, so the refusal is not about space.
    CMemFile mem(b, sizeof b);
    CArchive ar(&mem, CArchive::store);
    /* The value waits in the archive's buffer; writing the buffer fails. */
    ar.WriteLong(1);
    // Closed by hand so that the failed flush throws where the test can catch it; an exception
    // leaving a destructor would normally end the program.
    EXPECT_THROW(ar.Close(), COrvArchiveException);
}

TEST(BagForm, AbsentValuesTakeTheirDefaultsAndTextValuesConvert)
{
    Com com;
    MemoryBag bag;
    // The three texts have to become a BOOL, a long and a double. Big and Real prove the
    // conversion, since -42 and 2.5 differ from their defaults 8 and 0.5.
    bag.PutText(L"Flag", L"False");
    bag.PutText(L"Big", L"-42");
    bag.PutText(L"Real", L"2.5");
    Record in;
    in.flag = TRUE;
    CPropbagPropExchange px(&bag, nullptr, true);
    in.Exchange(&px);
    EXPECT_EQ(in.flag, FALSE);
    EXPECT_EQ(in.big, -42);
    EXPECT_EQ(in.real, 2.5);
    EXPECT_EQ(in.small, 7);
    EXPECT_EQ(in.ubig, 9u);
    EXPECT_EQ(in.ascii, L"a");
    EXPECT_EQ(in.money.int64, 10000);
    EXPECT_TRUE(in.blob.empty());
    ASSERT_NE(in.font, nullptr);
    EXPECT_EQ(OrvFontText(in.font), DefaultFontText());
}

TEST(BagForm, SavedNamesAndTypes)
{
    Com com;
    MemoryBag bag;
    Record out;
    out.font = BoldCourier();
    CPropbagPropExchange px(&bag, nullptr, false);
    out.Exchange(&px);
    // Exchanged after the record, which is why _Version is expected last in the bag.
    DWORD version = 0x00080000;
    px.ExchangeVersion(version, 0x00080000, true);
    struct { const wchar_t* name; VARTYPE vt; } want[] = {
        {L"Flag", VT_BOOL}, {L"Small", VT_I2}, {L"Big", VT_I4}, {L"UBig", VT_UI4}, {L"Real", VT_R8},
        {L"Ascii", VT_BSTR}, {L"Wide", VT_BSTR}, {L"Empty", VT_BSTR}, {L"Long", VT_BSTR}, {L"Money", VT_CY},
        {L"Blob", VT_ARRAY | VT_UI1}, {L"Font", VT_BSTR}, {L"_Version", VT_I4},
    };
    // Fatal, because the loop indexes want by the bag's size.
    ASSERT_EQ(bag.entries.size(), sizeof want / sizeof want[0]);
    for (size_t i = 0; i < bag.entries.size(); ++i) {
        EXPECT_EQ(bag.entries[i].first, want[i].name);
        EXPECT_EQ(V_VT(&bag.entries[i].second), want[i].vt) << i;
    }
    // VARIANT_TRUE is -1, not the 1 of a BOOL's TRUE, so the value has to be converted and not
    // copied.
    EXPECT_EQ(V_BOOL(bag.Find(L"Flag")), VARIANT_TRUE);
    EXPECT_EQ(std::wstring(V_BSTR(bag.Find(L"Font"))), OrvFontText(out.font));
}

namespace {

struct BadBagValue {
    const char* what;
    std::function<void(MemoryBag&)> put;
    std::function<void(CPropExchange*)> read;
};

// The element type is right and only the shape is wrong: 2 by 2 bytes. The caller owns the array
// and clears the VARIANT.
VARIANT TwoDimBlob()
{
    SAFEARRAYBOUND b[2] = {{2, 0}, {2, 0}};
    VARIANT v;
    V_VT(&v) = VT_ARRAY | VT_UI1;
    V_ARRAY(&v) = SafeArrayCreate(VT_UI1, 2, b);
    return v;
}

// Each case stores one value under "V" and reads it back as a type it cannot serve. "70000", for
// instance, is a good number but lies above a short's 32767.
const BadBagValue kBadBag[] = {
    {"text for a long", [](MemoryBag& b) { b.PutText(L"V", L"many"); },
     [](CPropExchange* px) { long v = 0; PX_Long(px, L"V", v, 0); }},
    {"out-of-range short", [](MemoryBag& b) { b.PutText(L"V", L"70000"); },
     [](CPropExchange* px) { short v = 0; PX_Short(px, L"V", v, 0); }},
    {"text for a blob", [](MemoryBag& b) { b.PutText(L"V", L"bytes"); },
     [](CPropExchange* px) { std::vector<BYTE> v; PX_Blob(px, L"V", v); }},
    {"two-dimensional blob", [](MemoryBag& b) { VARIANT v = TwoDimBlob(); b.Put(L"V", v); VariantClear(&v); },
     [](CPropExchange* px) { std::vector<BYTE> v; PX_Blob(px, L"V", v); }},
    {"font text without a size", [](MemoryBag& b) { b.PutText(L"V", L"Arial"); },
     [](CPropExchange* px) { IFont* f = nullptr; PX_Font(px, L"V", f, nullptr); if (f) f->Release(); }},
    {"font text with an unknown word", [](MemoryBag& b) { b.PutText(L"V", L"Arial,9,Heavy"); },
     [](CPropExchange* px) { IFont* f = nullptr; PX_Font(px, L"V", f, nullptr); if (f) f->Release(); }},
};

}  // namespace

TEST(BagForm, UnusableValuesRaiseAnArchiveError)
{
    Com com;
    for (const BadBagValue& c : kBadBag) {
        SCOPED_TRACE(c.what);
        MemoryBag bag;
        c.put(bag);
        CPropbagPropExchange px(&bag, nullptr, true);
        EXPECT_THROW(c.read(&px), COrvArchiveException);
    }
}

TEST(BagForm, AFailingBagWriteRaises)
{
    MemoryBag bag;
    bag.failWrites = true;
    CPropbagPropExchange px(&bag, nullptr, false);
    long v = 1;
    // The exchange call itself throws, so a failed save stops at the value that could not be
    // written.
    EXPECT_THROW(PX_Long(&px, L"V", v, 0), COrvArchiveException);
}

TEST(ResetForm, EveryValueTakesItsDefault)
{
    Com com;
    Record r;
    r.font = BoldCourier();
    CResetPropExchange px;
    // A reset counts as loading, because it writes into the variables; the second flag is what
    // sets it apart.
    EXPECT_TRUE(px.IsLoading());
    EXPECT_TRUE(px.IsResetting());
    DWORD version = 1;
    px.ExchangeVersion(version, 0x00080000, true);
    EXPECT_EQ(version, 0x00080000u);
    EXPECT_EQ(px.GetVersion(), 0x00080000u);
    r.Exchange(&px);
    EXPECT_EQ(r.flag, FALSE);
    EXPECT_EQ(r.small, 7);
    EXPECT_EQ(r.big, 8);
    EXPECT_EQ(r.ubig, 9u);
    EXPECT_EQ(r.real, 0.5);
    EXPECT_EQ(r.ascii, L"a");
    EXPECT_EQ(r.empty, L"e");
    EXPECT_EQ(r.money.int64, 10000);
    EXPECT_TRUE(r.blob.empty());
    EXPECT_EQ(OrvFontText(r.font), DefaultFontText());
    long untouched = 5;
    // The form without a default gives a reset nothing to assign.
    PX_Long(&px, L"NoDefault", untouched);
    EXPECT_EQ(untouched, 5) << "a value without a default is left as it is";
}

TEST(MemoryFile, ALongRunOfSmallWritesReadsBackWhole)
{
    // 16 MiB in 100-byte pieces: the block grows geometrically, so this is
    // quick; grown by a fixed step it copied the whole block on every step.
    CMemFile mem;
    BYTE piece[100];
    // 16777216 / 100 rounds down to 167772 pieces, a little under 16 MiB.
    const size_t pieces = (16u << 20) / sizeof piece;
    for (size_t i = 0; i < pieces; ++i) {
        // Each piece is filled with the low byte of its number, so a piece lost or copied to the
        // wrong place shows up in the samples below.
        memset(piece, (int)(i & 0xFF), sizeof piece);
        mem.Write(piece, sizeof piece);
    }
    ASSERT_EQ(mem.GetLength(), pieces * sizeof piece);
    // Samples the first piece, one a third of the way in and the last. Piece 167771, for example,
    // has to hold 91 at its byte 7.
    for (size_t i : { (size_t)0, pieces / 3, pieces - 1 })
        EXPECT_EQ(mem.Data()[i * sizeof piece + 7], (BYTE)(i & 0xFF));
    // The writes left the position at the end, so reading needs the rewind.
    mem.SeekToBegin();
    BYTE back[100];
    EXPECT_EQ(mem.Read(back, sizeof back), sizeof back);
    EXPECT_EQ(back[99], 0);
}
