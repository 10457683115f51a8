// The background picture of an interior: its values routed by owner kind,
// the refusals, the minimum size of a title's picture, the embedded
// picture saved with a state and loaded where its file is gone, hostile
// embedded states, the version gates of a load, and a control marked safe
// naming no file.
#include <cstdio>
#include <memory>
#include <string>

#include "bmp_fixture.h"
#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "driver/image.h"
#include "memory_bag.h"
#include "objects/imagestate.h"
#include "objects/interior.h"
#include "objects/title.h"
#include "objects_fixture.h"
#include "recording_sink.h"

namespace {

// The image tests expect three different refusals: a bad enumeration value, a file name that is
// not accepted, and an owner without a picture.
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;
const HRESULT kInvalidValue = (HRESULT)0x800A2714;
const HRESULT kNoSuchProperty = (HRESULT)0x800A2715;
const uint32_t kFixtureColour = 0x3366CC;  /* 0x00RRGGBB */

/* An interior (with its picture) bound to a fresh chart. */
struct BoundInterior {
    explicit BoundInterior(int kind) { interior.InitChildren(&control, &control, control.chart, kind); }
    // The picture is detached by name, ahead of the interior that holds it, and both while the
    // chart still exists.
    ~BoundInterior()
    {
        interior.Image().Detach();
        interior.Detach();
    }
    CImage& image() { return interior.Image(); }
    // The engine's own record for a picture resource. Its file_name and loaded fields are read
    // directly, to see what a setter or a load left there without asking for the picture to be
    // loaded.
    Orv3dImage* slot(WORD id) { return get_image_slot(control.chart, nullptr, id); }
    FakeControl control;
    CInterior interior;
};

// The calls recorded when the object is saved as a child named Interior; an empty list means it is
// at its defaults.
std::vector<std::string> NamedForm(COrvCmdTarget& object)
{
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Plexa"));
    COrvCmdTarget root;
    root.SaveChildToBag(tree, L"Interior", &object);
    return sink.lines;
}

/* The fixture written into the build folder under its own name. */
struct FixtureFile {
    explicit FixtureFile(const char* name) : path(name)
    {
        EXPECT_TRUE(bmp_fixture::write(path, kFixtureColour));
    }
    // Removing the file here is what the tests for embedded pictures depend on: closing the block
    // that holds the fixture makes the file disappear before the load.
    ~FixtureFile() { std::remove(path.c_str()); }
    // Widens character by character, which is right for the plain ASCII names used here.
    std::wstring wide() const { return std::wstring(path.begin(), path.end()); }
    std::string path;
};

// The exchange object lives for this one call, so a bag can be saved, altered and loaded in
// separate steps.
void SaveTo(MemoryBag& bag, CImage& image)
{
    CPropbagPropExchange px(&bag, nullptr, false);
    image.PropExchange(&px);
}

// The picture must already be bound, and its control's loadedVersion already set, since the load
// depends on both.
void LoadFrom(MemoryBag& bag, CImage& image)
{
    CPropbagPropExchange px(&bag, nullptr, true);
    image.PropExchange(&px);
}

/* A block of n zero bytes under `name`. */
void PutBytes(MemoryBag& bag, const wchar_t* name, size_t n)
{
    VARIANT v;
    V_VT(&v) = VT_ARRAY | VT_UI1;
    V_ARRAY(&v) = SafeArrayCreateVector(VT_UI1, 0, (ULONG)n);
    bag.Put(name, v);
    VariantClear(&v);
}

// A VT_I4 variant owns no memory, so the result can be passed on as a temporary without being
// cleared.
VARIANT Long(long n)
{
    VARIANT v;
    V_VT(&v) = VT_I4;
    V_I4(&v) = n;
    return v;
}

/* ---- values by owner ---- */

struct ImageRow {
    int kind;
    // Names the slot that holds the file name; the other two ids are plain values read through
    // EngineWord.
    WORD fileId;
    WORD layoutId;
    WORD transparentId;
};

// The owners that have a picture and start with the same defaults. The plot cube and the label are
// tested separately, because they refuse.
const ImageRow kImageRows[] = {
    { ORV_OWNER_CHART, IMAGE, IMAGE_LAYOUT, IMAGE_TRANSPARENT },
    { ORV_OWNER_GRAPH, GRAPH_IMAGE, GRAPH_IMAGE_LAYOUT, GRAPH_IMAGE_TRANSPARENT },
    { ORV_OWNER_HEADER, HEADER_IMAGE, HEADER_IMAGE_LAYOUT, HEADER_IMAGE_TRANSPARENT },
    { ORV_OWNER_FOOTER, FOOTER_IMAGE, FOOTER_IMAGE_LAYOUT, FOOTER_IMAGE_TRANSPARENT },
    { ORV_OWNER_LEGEND, LEGEND_IMAGE, LEGEND_IMAGE_LAYOUT, LEGEND_IMAGE_TRANSPARENT },
};

TEST(Image, EachOwnerWritesItsOwnResourcesAndStartsAtDefaults)
{
    for (const ImageRow& row : kImageRows) {
        SCOPED_TRACE(row.kind);
        BoundInterior b(row.kind);
        EXPECT_TRUE(b.image().IsDefault());
        EXPECT_TRUE(b.interior.IsDefault());
        EXPECT_EQ(b.image().GetLayout(), 1);
        EXPECT_TRUE(b.image().GetFileName().empty());
        // The test does not create this file; naming a picture is expected to work and read back
        // whether or not it can be loaded.
        b.image().SetFileName(L"C:\\pictures\\sky.bmp");
        b.image().SetLayout(4);
        b.image().SetIsTransparent(TRUE);
        // The engine holds the name as narrow characters, while the property takes and returns
        // wide ones.
        EXPECT_STREQ(b.slot(row.fileId)->file_name, "C:\\pictures\\sky.bmp");
        EXPECT_EQ(EngineWord(b.control.chart, row.layoutId), 4);
        EXPECT_EQ(EngineWord(b.control.chart, row.transparentId), 1);
        EXPECT_EQ(b.image().GetFileName(), L"C:\\pictures\\sky.bmp");
        EXPECT_EQ(b.image().GetLayout(), 4);
        EXPECT_TRUE(b.image().GetIsTransparent());
        // A change in the picture has to count as a change of the interior, or the interior would
        // be skipped on saving and the picture with it.
        EXPECT_FALSE(b.interior.IsDefault());
        /* Every other owner's picture is untouched. */
        for (const ImageRow& other : kImageRows)
            if (other.kind != row.kind)
                EXPECT_EQ(b.slot(other.fileId)->file_name, nullptr);
    }
}

TEST(Image, LayoutIsCheckedAndThePlotCubeHasNoPicture)
{
    BoundInterior b(ORV_OWNER_GRAPH);
    b.image().SetLayout(3);
    // 0 and 8 are refused with the enumeration error; the layout of 3 stays and the control hears
    // nothing.
    for (long bad : { 0L, 8L }) {
        b.control.calls.clear();
        EXPECT_EQ(RaisedBy([&] { b.image().SetLayout(bad); }).status, kInvalidEnum) << bad;
        EXPECT_EQ(b.image().GetLayout(), 3);
        EXPECT_TRUE(b.control.calls.empty());
    }
    BoundInterior cube(ORV_OWNER_PLOT_CUBE);
    EXPECT_EQ(RaisedBy([&] { cube.image().GetFileName(); }).status, kNoSuchProperty);
    EXPECT_EQ(RaisedBy([&] { cube.image().SetLayout(2); }).status, kNoSuchProperty);
    // An interior without a picture resource must still save its colour. Looking at the picture on
    // the way must not raise.
    cube.interior.SetBackgroundColor(0x00FF00);
    EXPECT_EQ(NamedForm(cube.interior),
              (std::vector<std::string>{ "get Interior -> Interior", "begin", "put BackgroundColor=65280", "end" }));
}

// The property is kept in the object for each owner, but it reaches the engine just for a header
// or footer. For the legend and the graph it reads back TRUE without any call to the control.
TEST(Image, MinimumSizeReachesOnlyATitlesResource)
{
    for (int kind : { ORV_OWNER_LEGEND, ORV_OWNER_GRAPH }) {
        BoundInterior b(kind);
        b.control.calls.clear();
        b.image().SetHasMinimumSize(TRUE);
        EXPECT_TRUE(b.image().GetHasMinimumSize());
        EXPECT_TRUE(b.control.calls.empty()) << kind;
    }
    BoundInterior footer(ORV_OWNER_FOOTER);
    footer.image().SetHasMinimumSize(TRUE);
    EXPECT_EQ(EngineWord(footer.control.chart, FOOTER_IMAGE_MINIMUM_SIZE), 1);
    // Header and footer have separate resources; the footer's setting must not spill over.
    EXPECT_EQ(EngineWord(footer.control.chart, HEADER_IMAGE_MINIMUM_SIZE), 0);
    EXPECT_FALSE(footer.image().IsDefault());
}

TEST(Image, NamedFormListsWhatDiffersWithoutThePixels)
{
    BoundInterior b(ORV_OWNER_HEADER);
    // The values are set in a different order from the one in which they are written below, so the
    // output order is the saver's own.
    b.image().SetLayout(2);
    b.image().SetFileName(L"a.bmp");
    b.image().SetIsEmbedded(TRUE);
    b.image().SetHasMinimumSize(TRUE);
    EXPECT_EQ(NamedForm(b.interior),
              (std::vector<std::string>{ "get Interior -> Interior", "begin", "get Image -> Image", "begin",
                                         "put HasMinimumSize=True", "put Layout=tq3dImageTiled",
                                         "put IsEmbedded=True", "put FileName=\"a.bmp\"", "end", "end" }));
}

TEST(Image, ALabelsImageWithoutALabelOfferingAPictureHasNothingToSave)
{
    BoundInterior b(ORV_OWNER_LABEL);
    // With no picture to offer, the object reports itself at its defaults although reading a
    // property raises.
    EXPECT_TRUE(b.image().IsDefault());
    EXPECT_EQ(RaisedBy([&] { b.image().GetFileName(); }).status, kNoSuchProperty);
    // As with the border's type, the value is checked before the owner: 8 gives the enumeration
    // error, not the missing property.
    EXPECT_EQ(RaisedBy([&] { b.image().SetLayout(8); }).status, kInvalidEnum);
    MemoryBag bag;
    // Saving must cope with the missing resource by itself: nothing is raised and no entry is left
    // in the bag.
    EXPECT_FALSE(RaisedBy([&] { SaveTo(bag, b.image()); }).raised);
    EXPECT_TRUE(bag.entries.empty());
}

/* ---- safe for scripting ---- */

TEST(Image, AControlMarkedSafeLetsNoScriptNameAFile)
{
    BoundInterior b(ORV_OWNER_HEADER);
    b.control.safe = true;
    // A drive path, a share, a bare name and a URL: the refusal does not depend on the form of the
    // name.
    for (const wchar_t* name : { L"C:\\users\\me\\photo.bmp", L"\\\\server\\share\\photo.bmp", L"photo.bmp",
                                 L"file:///C:/photo.bmp" }) {
        b.control.calls.clear();
        EXPECT_EQ(RaisedBy([&] { b.image().SetFileName(name); }).status, kInvalidValue);
        EXPECT_EQ(b.slot(HEADER_IMAGE)->file_name, nullptr);
        EXPECT_TRUE(b.control.calls.empty());
    }
    // An empty name names no file, so clearing the picture stays allowed.
    EXPECT_FALSE(RaisedBy([&] { b.image().SetFileName(L""); }).raised);
    b.control.safe = false;
    b.image().SetFileName(L"photo.bmp");
    EXPECT_STREQ(b.slot(HEADER_IMAGE)->file_name, "photo.bmp");
    /* A name the code page cannot hold would name another file. */
    EXPECT_EQ(RaisedBy([&] { b.image().SetFileName(L"\x4E2D\x6587.bmp"); }).status, kInvalidValue);
    // The refused name must leave the earlier one in place, not an empty or half-converted one.
    EXPECT_STREQ(b.slot(HEADER_IMAGE)->file_name, "photo.bmp");
}

/* ---- embedded pictures ---- */

TEST(Image, EmbeddedPictureLoadsWhereItsFileIsGoneFromAStreamAndABag)
{
    MemoryBag bag;
    CMemFile file;
    std::wstring path;
    {
        // The fixture lives in this block together with the object that read it. Once the block
        // ends, both are gone and the pixels can come from nowhere but the bag or the stream.
        FixtureFile fixture("objects_image_fixture.bmp");
        path = fixture.wide();
        BoundInterior b(ORV_OWNER_HEADER);
        b.image().SetFileName(path);
        b.image().SetIsEmbedded(TRUE);
        SaveTo(bag, b.image());
        // Declared after the fixture and the object, so it is destroyed before them and flushes to
        // the memory file at the end of the block, ahead of the rewind below.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        b.image().PropExchange(&px);
    }
    ASSERT_NE(bag.Find(L"ImageData"), nullptr);
    EXPECT_EQ(V_VT(bag.Find(L"ImageData")), VT_ARRAY | VT_UI1);
    file.SeekToBegin();

    // Pass 0 loads from the bag and pass 1 from the stream; the same checks apply to both.
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form ? "stream" : "bag");
        BoundInterior loaded(ORV_OWNER_HEADER);
        if (form) {
            CArchive ar(&file, CArchive::load);
            CArchivePropExchange px(ar);
            loaded.image().PropExchange(&px);
        } else {
            LoadFrom(bag, loaded.image());
        }
        EXPECT_TRUE(loaded.image().GetIsEmbedded());
        EXPECT_EQ(loaded.image().GetFileName(), path);
        Orv3dLoadedImage* picture = get_loaded_image(loaded.control.chart, nullptr, HEADER_IMAGE);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->kind, ORV3D_IMAGE_DIB);
        EXPECT_EQ(picture->width, 4);
        EXPECT_EQ(picture->height, 4);
        const BYTE* first = static_cast<const BYTE*>(picture->data);
        // A DIB stores its pixels as blue, green, red. The third byte therefore goes to the top:
        // 0x33, 0x66 and 0xCC make 0x3366CC.
        EXPECT_EQ((uint32_t)first[2] << 16 | (uint32_t)first[1] << 8 | first[0], kFixtureColour);
    }
}

TEST(Image, AnEmbeddedMetafileKeepsItsBytes)
{
    const char* path = "objects_image_fixture.emf";
    // Given a path, GDI records the metafile into a file on disk.
    HDC dc = CreateEnhMetaFileA(nullptr, path, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    RECT r = { 0, 0, 40, 30 };
    HBRUSH brush = CreateSolidBrush(RGB(0x33, 0x66, 0xCC));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    // Closing finishes the file. Deleting the handle then frees the handle and leaves the file,
    // which the picture is read from next.
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
    MemoryBag bag;
    long size = 0;
    {
        BoundInterior b(ORV_OWNER_FOOTER);
        b.image().SetFileName(L"objects_image_fixture.emf");
        b.image().SetIsEmbedded(TRUE);
        SaveTo(bag, b.image());
        Orv3dLoadedImage* saved = get_loaded_image(b.control.chart, nullptr, FOOTER_IMAGE);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->kind, ORV3D_IMAGE_EMF);
        // Copied out, since the picture belongs to a chart that is gone when this block ends.
        size = saved->data_size;
    }
    std::remove(path);
    BoundInterior loaded(ORV_OWNER_FOOTER);
    LoadFrom(bag, loaded.image());
    // Read from the slot directly: the load itself must have put the picture there, the file
    // having been removed.
    Orv3dLoadedImage* picture = loaded.slot(FOOTER_IMAGE)->loaded;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->kind, ORV3D_IMAGE_EMF);
    EXPECT_EQ(picture->data_size, size);
    EXPECT_EQ(loaded.image().GetFileName(), L"objects_image_fixture.emf");
}

TEST(Image, AnEmbeddedPictureWhoseFileIsMissingSavesNoData)
{
    BoundInterior b(ORV_OWNER_HEADER);
    b.image().SetFileName(L"objects_image_never_written.bmp");
    b.image().SetIsEmbedded(TRUE);
    MemoryBag bag;
    SaveTo(bag, b.image());
    // The flag is written even without a picture, as FALSE, so that a load knows not to look for
    // one. The entries that describe a picture, such as nType, are left out.
    ASSERT_NE(bag.Find(L"IsImageData"), nullptr);
    EXPECT_EQ(V_BOOL(bag.Find(L"IsImageData")), VARIANT_FALSE);
    EXPECT_EQ(bag.Find(L"nType"), nullptr);
    /* Loaded, the name goes through the setter and the file is tried again. */
    BoundInterior loaded(ORV_OWNER_HEADER);
    LoadFrom(bag, loaded.image());
    EXPECT_STREQ(loaded.slot(HEADER_IMAGE)->file_name, "objects_image_never_written.bmp");
    EXPECT_EQ(loaded.slot(HEADER_IMAGE)->loaded, nullptr);
}

TEST(Image, APictureTooLargeForABlockSavesNoSizes)
{
    BoundInterior b(ORV_OWNER_HEADER);
    b.image().SetIsEmbedded(TRUE);
    // Far smaller than the size claimed below, so the limit has to be checked before any byte is
    // copied.
    BYTE pixels[16] = {};
    Orv3dLoadedImage huge{};
    huge.kind = ORV3D_IMAGE_DIB;
    huge.data_size = kOrvEmbeddedBlockLimit + 1;  /* never copied */
    huge.data = pixels;
    b.slot(HEADER_IMAGE)->loaded = &huge;
    MemoryBag bag;
    SaveTo(bag, b.image());
    // The record is a local of this test and not the engine's to free, so it is taken out of the
    // slot before the chart is destroyed.
    b.slot(HEADER_IMAGE)->loaded = nullptr;
    EXPECT_EQ(V_BOOL(bag.Find(L"IsImageData")), VARIANT_FALSE);
    EXPECT_EQ(bag.Find(L"lImageSize"), nullptr);
    EXPECT_EQ(bag.Find(L"ImageData"), nullptr);
}

/* A good embedded state, spoilt one way per case. */
struct HostileCase {
    const char* what;
    // Plain function pointers are enough, because the lambdas in the table capture nothing.
    void (*spoil)(MemoryBag& bag);
};

const HostileCase kHostile[] = {
    { "an information block shorter than its size",
      [](MemoryBag& bag) { PutBytes(bag, L"DibInfo", 20); } },
    { "a palette count of 0x40000001",
      [](MemoryBag& bag) {
          // At 4 bytes an entry this count comes to 0x100000004 bytes, which wraps to 4 in 32
          // bits. The 16-byte block below would then seem large enough, so the count itself has to
          // be checked.
          bag.Put(L"lPalEntries", Long(0x40000001));
          PutBytes(bag, L"PaletteEntries", 16);
      } },
    { "an image block shorter than stride x height",
      [](MemoryBag& bag) {
          // The announced size and the block agree at 16 bytes, so the shortage shows only when
          // they are compared with stride x height.
          bag.Put(L"lImageSize", Long(16));
          PutBytes(bag, L"ImageData", 16);
      } },
    { "256 colours announced in a 40-byte block",
      [](MemoryBag& bag) {
          VARIANT n;
          V_VT(&n) = VT_I2;
          // 256 colours at 4 bytes each need 1024 bytes after the 40-byte header, far more than
          // the block holds.
          V_I2(&n) = 256;
          bag.Put(L"nColours", n);
      } },
    { "an image block missing",
      [](MemoryBag& bag) {
          for (auto it = bag.entries.begin(); it != bag.entries.end(); ++it)
              if (it->first == L"ImageData") {
                  VariantClear(&it->second);
                  bag.entries.erase(it);
                  // Erasing invalidates the iterator, so the loop must stop here.
                  break;
              }
      } },
};

TEST(Image, HostileEmbeddedStatesLoadWithoutAPicture)
{
    for (const HostileCase& c : kHostile) {
        SCOPED_TRACE(c.what);
        // A new bag for each case, so that the damage done by one does not carry over to the next.
        MemoryBag bag;
        {
            FixtureFile fixture("objects_image_hostile.bmp");
            BoundInterior b(ORV_OWNER_HEADER);
            b.image().SetFileName(fixture.wide());
            b.image().SetIsEmbedded(TRUE);
            SaveTo(bag, b.image());
        }
        // Done after the fixture is removed, so a picture found later could not have come from the
        // file either.
        c.spoil(bag);
        BoundInterior loaded(ORV_OWNER_HEADER);
        LoadFrom(bag, loaded.image());
        EXPECT_EQ(loaded.slot(HEADER_IMAGE)->loaded, nullptr);
        // Asking the engine for the picture must not bring one up either. The name still loads, as
        // the next check shows: just the picture is dropped.
        EXPECT_EQ(get_loaded_image(loaded.control.chart, nullptr, HEADER_IMAGE), nullptr);
        EXPECT_EQ(loaded.image().GetFileName(), L"objects_image_hostile.bmp");
    }
}

/* What a state saved with every image value set gives, by the version it
 * claims. */
struct VersionRow {
    COrvVersion version;
    // One flag covers several values, because embedding, layout, file name and picture are gated
    // together.
    bool embedded;   /* and the layout and the name kept */
    bool minimum;
    bool transparent;
};

TEST(Image, OlderStatesLoadOnlyTheValuesTheyCarried)
{
    // The same bag is read under four versions. It holds every value, so whatever is missing after
    // a load was left out because of the version: embedding and layout arrive by 5.0.2, the
    // minimum size by 6.0.1 and transparency by 8.0.7.
    const VersionRow rows[] = {
        { COrvVersion(5, 0, 0), false, false, false },
        { COrvVersion(5, 0, 2), true, false, false },
        { COrvVersion(6, 0, 1), true, true, false },
        { COrvVersion(8, 0, 7), true, true, true },
    };
    MemoryBag bag;
    {
        FixtureFile fixture("objects_image_versions.bmp");
        BoundInterior b(ORV_OWNER_HEADER);
        b.image().SetFileName(fixture.wide());
        b.image().SetIsEmbedded(TRUE);
        b.image().SetLayout(3);
        b.image().SetHasMinimumSize(TRUE);
        b.image().SetIsTransparent(TRUE);
        SaveTo(bag, b.image());
    }
    for (const VersionRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.version.Major()) + "." + std::to_string(row.version.Minor()) + "." +
                     std::to_string(row.version.Revision()));
        BoundInterior loaded(ORV_OWNER_HEADER);
        // Set between binding and loading, as the load reads it to pick its values.
        loaded.control.loadedVersion = row.version;
        LoadFrom(bag, loaded.image());
        CImage& image = loaded.image();
        EXPECT_EQ(image.GetIsEmbedded() != FALSE, row.embedded);
        // A value that is not loaded keeps its default: layout 1 instead of the saved 3, and an
        // empty name.
        EXPECT_EQ(image.GetLayout(), row.embedded ? 3 : 1);
        EXPECT_EQ(image.GetFileName(), row.embedded ? L"objects_image_versions.bmp" : L"");
        EXPECT_EQ(loaded.slot(HEADER_IMAGE)->loaded != nullptr, row.embedded);
        EXPECT_EQ(image.GetHasMinimumSize() != FALSE, row.minimum);
        // The loaded minimum size has to reach the engine's resource as well as the object.
        EXPECT_EQ(EngineWord(loaded.control.chart, HEADER_IMAGE_MINIMUM_SIZE), row.minimum ? 1 : 0);
        EXPECT_EQ(image.GetIsTransparent() != FALSE, row.transparent);
    }
}

TEST(Image, AControlMarkedSafeStillLoadsEmbeddedPicturesButNoNamedFile)
{
    MemoryBag embedded, named;
    {
        FixtureFile fixture("objects_image_safe.bmp");
        BoundInterior b(ORV_OWNER_HEADER);
        b.image().SetFileName(fixture.wide());
        // Saved before embedding is turned on, so this bag holds a name without pixels; the second
        // one holds both.
        SaveTo(named, b.image());
        b.image().SetIsEmbedded(TRUE);
        SaveTo(embedded, b.image());
    }
    BoundInterior a(ORV_OWNER_HEADER);
    a.control.safe = true;
    LoadFrom(embedded, a.image());
    // The pixels come from the state and no file is opened, so the picture is accepted and its
    // name is kept with it.
    EXPECT_NE(a.slot(HEADER_IMAGE)->loaded, nullptr);
    EXPECT_EQ(a.image().GetFileName(), L"objects_image_safe.bmp");

    BoundInterior b(ORV_OWNER_HEADER);
    b.control.safe = true;
    // A name that the setter would refuse with an error is dropped quietly during a load, so that
    // the rest of the state can still be read.
    EXPECT_FALSE(RaisedBy([&] { LoadFrom(named, b.image()); }).raised);
    EXPECT_EQ(b.slot(HEADER_IMAGE)->file_name, nullptr);
}

/* ---- the title's picture ---- */

TEST(Image, AHiddenTitlesPictureClaimsNoMinimumSize)
{
    FakeControl control;
    CTitle header;
    header.InitChildren(&control, &control, control.chart, ORV_OWNER_HEADER);
    CImage& image = header.Interior().Image();
    image.SetHasMinimumSize(TRUE);
    EXPECT_EQ(EngineWord(control.chart, HEADER_IMAGE_MINIMUM_SIZE), 1);
    header.SetIsShowing(FALSE);
    // Hiding the title clears the engine's resource but not the property: the object still reports
    // TRUE, and showing the title again puts the 1 back.
    EXPECT_EQ(EngineWord(control.chart, HEADER_IMAGE_MINIMUM_SIZE), 0);
    EXPECT_TRUE(image.GetHasMinimumSize());
    control.calls.clear();
    header.SetIsShowing(FALSE);
    // Hiding a title that is already hidden changes nothing, so the control must not be told.
    EXPECT_TRUE(control.calls.empty());
    header.SetIsShowing(TRUE);
    EXPECT_EQ(EngineWord(control.chart, HEADER_IMAGE_MINIMUM_SIZE), 1);
    header.Detach();
    header.InitChildren(nullptr, nullptr, nullptr, -1);
}

}  // namespace
