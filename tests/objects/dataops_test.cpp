// The data object's operations: data files, whole-grid copies, smoothing,
// replacing values, new objects made from the data, and what an object
// marked safe for scripting refuses.
#include "data_fixture.h"

#include <objsafe.h>

#include <cmath>
#include <limits>

#include "datafile.h"
#include "objects/datazarray.h"

namespace {

const double H = ORV_DATA_HOLE;

// Any failure to read the attributes counts as absent, and a directory of that name counts as
// present.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

/* Writes a data file of the engine's format from a made set. */
void WriteSet(Orv3dData* set, const std::string& path)
{
    // A failed ASSERT leaves only this helper, not the test that called it. The calling test goes
    // on and fails later, when it loads the file.
    ASSERT_NE(set, nullptr);
    // Removes the file of an earlier run, so that a write that fails cannot be hidden by old
    // content.
    DeleteFileA(path.c_str());
    char message[ORV3D_FILE_MESSAGE_SIZE] = {};
    ASSERT_TRUE(Orv3dWriteData(set, path.c_str(), message)) << message;
    // The helper takes the set over and frees it, so a caller must not use its pointer after the
    // call.
    Orv3dFreeData(set, 1);
}

/* The 2 x 3 grid: steps 0.5 and 1, values 1 to 6 row by row. */
std::string GridFile()
{
    const std::string path = "ops-grid.dat";
    Orv3dData* set = Orv3dMakeGridData(2, 3, H, 0.5, 1.0, 10.0, 20.0, 1);
    // The engine's arrays count from 0 and the object's from 1: values[1][0] = 1 * 3 + 0 + 1 = 4
    // is read back as GetDataValue(2, 1).
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c)
            set->grid.values[r][c] = r * 3 + c + 1;
    }
    WriteSet(set, path);
    return path;
}

std::string PointFile()
{
    const std::string path = "ops-point.dat";
    Orv3dData* set = Orv3dMakePointData(1, 2, H, 1);
    set->point.series[0].points[0] = { 1, 2, 3 };
    set->point.series[0].points[1] = { 4, 5, 6 };
    WriteSet(set, path);
    return path;
}

/* Every field of a grid, for comparing two objects. */
struct GridFields {
    long layout, rows, columns;
    double hole, rowOrigin, columnOrigin;
    // Row spacings come first and column spacings follow in the same vector. The counts are
    // compared as well, so the border between them is never in doubt.
    std::vector<double> deltas, values;
    // Doubles are compared exactly, without a tolerance, so a file or a copy must keep every bit
    // that matters. A NaN in any field would make an object differ from itself.
    bool operator==(const GridFields& o) const
    {
        return layout == o.layout && rows == o.rows && columns == o.columns && hole == o.hole &&
               rowOrigin == o.rowOrigin && columnOrigin == o.columnOrigin && deltas == o.deltas && values == o.values;
    }
};

GridFields FieldsOf(CData* d)
{
    GridFields f{ d->GetLayout(), d->GetRowCount(), d->GetColumnCount(), d->GetHoleValue(), d->GetRowOrigin(),
                  d->GetColumnOrigin(), {}, {} };
    // Four rows give spacings 1 to 3. The lower bound of 2 makes sure spacing 1 is read even for a
    // grid of no rows or one row, where the step is still a property of the object.
    for (long r = 1; r < std::max(2L, f.rows); ++r)
        f.deltas.push_back(d->GetRowDelta(r));
    for (long c = 1; c < std::max(2L, f.columns); ++c)
        f.deltas.push_back(d->GetColumnDelta(c));
    for (long r = 1; r <= f.rows; ++r) {
        for (long c = 1; c <= f.columns; ++c)
            f.values.push_back(d->GetDataValue(r, c));
    }
    return f;
}

// Numbers the cells row by row from 1, so each value tells its place: in a 3 x 3 grid cell (2, 3)
// holds 1 * 3 + 3 = 6. The counts go first because the values are indexed within them. Origins and
// hole value are left alone.
void FillGrid(CData* d, long rows, long columns)
{
    d->SetRowCount(rows);
    d->SetColumnCount(columns);
    d->SetRowDelta(1, 1.0);
    d->SetColumnDelta(1, 1.0);
    for (long r = 1; r <= rows; ++r) {
        for (long c = 1; c <= columns; ++c)
            d->SetDataValue(r, c, (double)((r - 1) * columns + c));
    }
}

/* A two-dimensional safe array of `vt` with the given bounds. */
SAFEARRAY* MakeArray(VARTYPE vt, long rows, long columns, long rowLower = 1, long columnLower = 1)
{
    // Rows are the first dimension and columns the second, the same order as in the object's own
    // calls. The caller owns the array and must destroy it.
    SAFEARRAYBOUND b[2];
    b[0].cElements = (ULONG)rows;
    b[0].lLbound = rowLower;
    b[1].cElements = (ULONG)columns;
    b[1].lLbound = columnLower;
    return SafeArrayCreate(vt, 2, b);
}

// Switches the object to the untrusted-caller mode through its COM interface, as a host would.
// Mask and value name the same bit, so only that option is changed, and the mode stays on after
// the interface is released.
void MarkSafe(CData* d)
{
    IObjectSafety* safety = nullptr;
    ASSERT_EQ(d->ExternalQueryInterface(IID_IObjectSafety, reinterpret_cast<void**>(&safety)), S_OK);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                INTERFACESAFE_FOR_UNTRUSTED_CALLER),
              S_OK);
    safety->Release();
}

/* The data object a new-object call returned, read through its dual
 * interface and released at the end. */
struct Made {
    // Takes over the caller's reference without adding one. If the object is null or lacks the
    // dual interface, dual stays null, so tests check it before they call an accessor.
    explicit Made(IDispatch* d) : disp(d)
    {
        if (disp)
            disp->QueryInterface(IID_IPlexaData_Dual, reinterpret_cast<void**>(&dual));
    }
    // The two pointers hold separate references, one from the call that made the object and one
    // from QueryInterface, and each is released once.
    ~Made()
    {
        if (dual)
            dual->Release();
        if (disp)
            disp->Release();
    }
    long Rows() const
    {
        // Starts from a count no grid can have, so a getter that fails without writing shows up as
        // -1 and not as an empty grid.
        long n = -1;
        dual->get_RowCount(&n);
        return n;
    }
    long Columns() const
    {
        long n = -1;
        dual->get_ColumnCount(&n);
        return n;
    }
    double Value(long r, long c) const
    {
        double v = 0;
        dual->get_Value(r, c, &v);
        return v;
    }
    // Collects the fields in the same order as FieldsOf, spacings of rows before columns and
    // values row by row, so a copy seen through COM can be compared with an object read directly.
    GridFields Fields() const
    {
        GridFields f{};
        short layout = 0;
        dual->get_Layout(reinterpret_cast<DataLayoutConstants*>(&layout));
        f.layout = layout;
        f.rows = Rows();
        f.columns = Columns();
        dual->get_HoleValue(&f.hole);
        dual->get_RowOrigin(&f.rowOrigin);
        dual->get_ColumnOrigin(&f.columnOrigin);
        // Uses the same lower bound as FieldsOf. With a different one the vectors would differ in
        // length for grids of fewer than two rows.
        for (long r = 1; r < std::max(2L, f.rows); ++r) {
            double v = 0;
            dual->get_RowDelta(r, &v);
            f.deltas.push_back(v);
        }
        for (long c = 1; c < std::max(2L, f.columns); ++c) {
            double v = 0;
            dual->get_ColumnDelta(c, &v);
            f.deltas.push_back(v);
        }
        for (long r = 1; r <= f.rows; ++r) {
            for (long c = 1; c <= f.columns; ++c)
                f.values.push_back(Value(r, c));
        }
        return f;
    }
    IDispatch* disp;
    IPlexaData_Dual* dual = nullptr;
};

class DataOps : public DataFixture {};

}  // namespace

TEST_F(DataOps, LoadReadsAGridFileIntoTheShownSet)
{
    const std::string path = GridFile();
    CData* d = Bind();
    d->SetFileName(L"kept.dat");
    // The count is taken and the owner's calls cleared after the file name is set, so what is
    // measured below comes from Load alone.
    long builds = d->GetBuildCount();
    owner.calls.clear();
    // Widens the name character by character, which is right only because these file names are
    // plain ASCII.
    EXPECT_TRUE(d->Load(std::wstring(path.begin(), path.end())));
    EXPECT_EQ(d->GetRowCount(), 2);
    EXPECT_EQ(d->GetColumnCount(), 3);
    EXPECT_EQ(d->GetRowDelta(1), 0.5);
    EXPECT_EQ(d->GetColumnDelta(1), 1.0);
    EXPECT_EQ(d->GetDataValue(2, 1), 4.0);
    // Loading from a path does not touch the FileName property, which names the file of the
    // persisted state.
    EXPECT_EQ(d->GetFileName(), L"kept.dat");
    EXPECT_EQ(d->GetBuildCount(), builds + 1);
    // The chart must hold the very set the object owns, not an equal copy or the set from before
    // the load.
    EXPECT_EQ(Shown(), d->GetOwnEngineData());
    EXPECT_FALSE(owner.calls.empty());
}

TEST_F(DataOps, SavedFileLoadsIntoAFreshObjectWithEveryFieldEqual)
{
    const std::string in = GridFile(), out = "ops-saved.dat";
    DeleteFileA(out.c_str());
    CData* d = Bind();
    ASSERT_TRUE(d->Load(std::wstring(in.begin(), in.end())));
    // Changed after the load, so the saved file has to come from the object's present state and
    // cannot be a mere copy of the file it read.
    d->SetHoleValue(-99.0);
    ASSERT_TRUE(d->Save(std::wstring(out.begin(), out.end())));
    DataRef fresh;
    ASSERT_TRUE(fresh->Load(std::wstring(out.begin(), out.end())));
    EXPECT_TRUE(FieldsOf(fresh.p) == FieldsOf(d));
}

TEST_F(DataOps, FilesThatCannotBeTakenKeepTheOldData)
{
    const std::string point = PointFile();
    struct Case {
        const char* what;
        int kind;
        std::wstring file;
        long error;
    } cases[] = {
        { "point file into contour data", ORV_OWNER_CONTOUR_DATA, std::wstring(point.begin(), point.end()),
          tqErrorTypeMismatch },
        { "missing file", ORV_OWNER_ELEVATION, L"ops-no-such-file.dat", tqErrorCannotCreateObject },
        { "empty name", ORV_OWNER_ELEVATION, L"", tqErrorCannotCreateObject },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case binds and fills anew, so a case does not depend on what the one before it
        // left.
        CData* d = Bind(c.kind);
        FillGrid(d, 2, 2);
        GridFields before = FieldsOf(d);
        // The pointer is remembered as well as the values: a refused load must leave the same set
        // attached, not build an equal one in its place.
        Orv3dData* shown = Shown();
        EXPECT_EQ(ErrorFrom([&] { d->Load(c.file); }), c.error);
        EXPECT_TRUE(FieldsOf(d) == before);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(d->GetOwnEngineData(), shown);
    }
}

TEST_F(DataOps, PointFileReplacesElevationGrid)
{
    const std::string point = PointFile();
    CData* d = Bind();
    FillGrid(d, 2, 2);
    ASSERT_TRUE(d->Load(std::wstring(point.begin(), point.end())));
    EXPECT_EQ(d->GetLayout(), 3);
    EXPECT_EQ(d->GetNumSeries(), 1);
    // The 2 x 2 grid's counts must go with the grid, since point data reports no rows.
    EXPECT_EQ(d->GetRowCount(), 0);
    EXPECT_EQ(Shown(), d->GetOwnEngineData());
}

TEST_F(DataOps, CopyZArrayInTakesAMatchingArrayInOneBuild)
{
    CData* d = Bind();
    FillGrid(d, 3, 4);
    // The array counts from 0 while the object counts from 1. Elements are matched by position, so
    // array element (0, 0) lands in cell (1, 1).
    SAFEARRAY* a = MakeArray(VT_R8, 3, 4, 0, 0);
    for (long r = 0; r < 3; ++r) {
        for (long c = 0; c < 4; ++c) {
            LONG at[2] = { r, c };
            double v = 100.0 + r * 10 + c;
            SafeArrayPutElement(a, at, &v);
        }
    }
    VARIANT v;
    V_VT(&v) = VT_ARRAY | VT_R8;
    V_ARRAY(&v) = a;
    /* Reached through a by-reference variant, as a script passes it. */
    VARIANT ref;
    V_VT(&ref) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&ref) = &v;
    // Twelve values are about to change, and the single build expected below shows that they are
    // taken as one edit.
    long builds = d->GetBuildCount();
    EXPECT_TRUE(d->CopyZArrayIn(&ref));
    EXPECT_EQ(d->GetBuildCount(), builds + 1);
    for (long r = 1; r <= 3; ++r) {
        for (long c = 1; c <= 4; ++c)
            EXPECT_EQ(d->GetDataValue(r, c), 100.0 + (r - 1) * 10 + (c - 1));
    }
    // Array element (2, 3) is 100 + 2 * 10 + 3 = 123, checked in the engine's set to show that the
    // chart sees the new values too.
    EXPECT_EQ(Shown()->grid.values[2][3], 123.0);
    // The copy leaves the array with its caller. Neither variant is cleared, so this is the one
    // place where it is freed.
    SafeArrayDestroy(a);
}

TEST_F(DataOps, CopyZArrayInRefusesWhatDoesNotFitAndChangesNothing)
{
    CData* d = Bind();
    FillGrid(d, 4, 3);
    GridFields before = FieldsOf(d);
    long builds = d->GetBuildCount();

    SAFEARRAY* wrongShape = MakeArray(VT_R8, 3, 4, 0, 0);
    // Twelve elements, just as many as the 4 x 3 grid has cells, so the number of dimensions is
    // the only thing that can be refused.
    SAFEARRAYBOUND one = { 12, 0 };
    SAFEARRAY* flat = SafeArrayCreate(VT_R8, 1, &one);
    SAFEARRAY* strings = MakeArray(VT_BSTR, 4, 3);
    SAFEARRAY* variants = MakeArray(VT_VARIANT, 4, 3);
    {
        // The text sits inside the array and not at its start, so a refusal after earlier elements
        // have been read must still leave the grid as it was.
        LONG at[2] = { 2, 2 };
        VARIANT s;
        V_VT(&s) = VT_BSTR;
        V_BSTR(&s) = SysAllocString(L"abc");
        SafeArrayPutElement(variants, at, &s);
        // Putting an element into the array copies the string, so the local one is freed here and
        // the array frees its own when it is destroyed.
        VariantClear(&s);
    }
    struct Case {
        const char* what;
        VARTYPE vt;
        SAFEARRAY* array;
        long error;
    } cases[] = {
        { "4 x 3 grid, 3 x 4 array", VT_R8, wrongShape, tqErrorBadArrayDimensions },
        { "one dimension", VT_R8, flat, tqErrorTypeMismatch },
        { "strings", VT_BSTR, strings, tqErrorTypeMismatch },
        { "a variant that is no number", VT_VARIANT, variants, (long)DISP_E_TYPEMISMATCH },
        { "a claimed type the array does not hold", VT_I2, wrongShape, tqErrorTypeMismatch },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The variant's type comes from the case and not from the array, which is how the last
        // case claims 16-bit integers for an array of doubles.
        VARIANT v;
        V_VT(&v) = VT_ARRAY | c.vt;
        V_ARRAY(&v) = c.array;
        EXPECT_EQ(ErrorFrom([&] { d->CopyZArrayIn(&v); }), c.error);
        EXPECT_TRUE(FieldsOf(d) == before);
        EXPECT_EQ(d->GetBuildCount(), builds);
    }
    VARIANT none;
    V_VT(&none) = VT_I4;
    V_I4(&none) = 3;
    EXPECT_EQ(ErrorFrom([&] { d->CopyZArrayIn(&none); }), tqErrorTypeMismatch);
    for (SAFEARRAY* a : { wrongShape, flat, strings, variants })
        SafeArrayDestroy(a);
}

TEST_F(DataOps, CopyZArrayOutConvertsEveryElementType)
{
    CData* d = Bind();
    FillGrid(d, 2, 2);
    // The four values cover truncation towards zero from both sides, a value beyond 64 bits and
    // one beyond 16 bits: 70000 - 65536 leaves 4464.
    d->SetDataValue(1, 1, 2.9);
    d->SetDataValue(2, 1, -2.9);
    d->SetDataValue(1, 2, 1e308);
    d->SetDataValue(2, 2, 70000.0);

    SAFEARRAY* shorts = MakeArray(VT_I2, 2, 2);
    VARIANT v;
    V_VT(&v) = VT_ARRAY | VT_I2;
    V_ARRAY(&v) = shorts;
    EXPECT_TRUE(d->CopyZArrayOut(&v));
    SHORT* s = nullptr;
    SafeArrayAccessData(shorts, reinterpret_cast<void**>(&s));
    /* The first dimension (rows) varies fastest. */
    EXPECT_EQ(s[0], 2);
    // Element 1 is cell (2, 1), since rows run fastest. Truncation gives -2, where rounding down
    // would give -3.
    EXPECT_EQ(s[1], -2);
    EXPECT_EQ(s[2], 0);
    /* The low 16 bits of a larger value. */
    EXPECT_EQ(s[3], (SHORT)(70000 - 65536));
    // The lock has to go before the array is destroyed, because SafeArrayDestroy refuses an array
    // that is still locked.
    SafeArrayUnaccessData(shorts);
    SafeArrayDestroy(shorts);

    /* A variant array: old elements are cleared and replaced by doubles. */
    SAFEARRAY* variants = MakeArray(VT_VARIANT, 2, 2, 5, -1);
    // The lowest index of each dimension with these bounds, so the element matches cell (1, 1).
    // Odd bounds show that the copy does not assume a start at 0 or 1.
    LONG at[2] = { 5, -1 };
    VARIANT text;
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"old text");
    SafeArrayPutElement(variants, at, &text);
    VariantClear(&text);
    // A by-reference array variant points at a variable that holds the array pointer, so such a
    // variable is needed here.
    SAFEARRAY* held = variants;
    VARIANT byRef;
    V_VT(&byRef) = VT_BYREF | VT_ARRAY | VT_VARIANT;
    V_ARRAYREF(&byRef) = &held;
    EXPECT_TRUE(d->CopyZArrayOut(&byRef));
    VARIANT got;
    VariantInit(&got);
    SafeArrayGetElement(variants, at, &got);
    EXPECT_EQ(V_VT(&got), VT_R8);
    EXPECT_EQ(V_R8(&got), 2.9);
    VariantClear(&got);
    SafeArrayDestroy(variants);

    // The variant still claims an array by reference but points at nothing, which must raise an
    // error and not be followed.
    V_ARRAYREF(&byRef) = nullptr;
    EXPECT_EQ(ErrorFrom([&] { d->CopyZArrayOut(&byRef); }), tqErrorTypeMismatch);
}

TEST_F(DataOps, TruncationToIntegers)
{
    // The limit lies at 2 to the power 63, about 9.223e18: 9.2e18 still fits and is kept, 9.3e18
    // does not and gives 0. NaN gives 0 too, so no input reaches a conversion that C++ leaves
    // undefined.
    struct Case {
        double in;
        int64_t out;
    } cases[] = { { 2.9, 2 },           { -2.9, -2 }, { 1e308, 0 }, { -1e308, 0 }, { 9.3e18, 0 },
                  { 9.2e18, (int64_t)9.2e18 }, { 0.0, 0 }, { std::numeric_limits<double>::quiet_NaN(), 0 },
                  { 70000.0, 70000 } };
    for (const Case& c : cases)
        EXPECT_EQ(OrvTruncateToInt64(c.in), c.out) << c.in;
}

TEST_F(DataOps, SmoothLeavesWeightsOutsideTheRangeAndRefusesPointData)
{
    CData* d = Bind();
    FillGrid(d, 4, 4);
    // Replaces the 6 of the numbered grid with a peak. The eight cells around it hold 1 to 11, so
    // any real smoothing must pull it down.
    d->SetDataValue(2, 2, 50.0);
    GridFields before = FieldsOf(d);
    // Weights outside the range are ignored without an error, and the comparison is exact, so not
    // even rounding may touch the values.
    for (double w : { 1.0, -0.5 }) {
        d->Smooth(w);
        EXPECT_TRUE(FieldsOf(d) == before) << w;
    }
    d->Smooth(0.5);
    EXPECT_LT(d->GetDataValue(2, 2), 50.0);
    EXPECT_EQ(Shown()->grid.values[1][1], d->GetDataValue(2, 2));

    CData* p = Bind();
    p->ChangeLayout(3);
    EXPECT_EQ(ErrorFrom([&] { p->Smooth(0.5); }), tqErrorTypeMismatch);
}

TEST_F(DataOps, SmoothOfABatchedObjectKeepsTheBatchedEdits)
{
    CData* d = Bind();
    FillGrid(d, 4, 4);
    d->SetIsBatched(TRUE);
    d->SetDataValue(1, 1, 77.0);
    // A weight of 1.0 changes no value, so what is tested is the batched edit alone: the call must
    // not fall back to the values of the set from before the batch.
    d->Smooth(1.0);
    EXPECT_EQ(d->GetDataValue(1, 1), 77.0);
    // Ending the batch brings the pending edit into the set the chart shows.
    d->SetIsBatched(FALSE);
    EXPECT_EQ(Shown()->grid.values[0][0], 77.0);
}

TEST_F(DataOps, UpdateDataValueReplacesTheHoles)
{
    CData* d = Bind();
    FillGrid(d, 3, 3);
    d->SetDataValue(1, 1, H);
    d->SetDataValue(2, 3, H);
    d->SetDataValue(3, 2, H);
    // The result is the number of cells replaced. The other cells must keep their numbers, such as
    // 2 in cell (1, 2).
    EXPECT_EQ(d->UpdateDataValue(H, 0.0), 3);
    EXPECT_EQ(d->GetDataValue(1, 1), 0.0);
    EXPECT_EQ(d->GetDataValue(2, 3), 0.0);
    EXPECT_EQ(d->GetDataValue(3, 2), 0.0);
    EXPECT_EQ(d->GetDataValue(1, 2), 2.0);
    EXPECT_EQ(Shown()->grid.values[0][0], 0.0);
    // No hole is left after the first call, so a repeat finds nothing and returns 0.
    EXPECT_EQ(d->UpdateDataValue(H, 0.0), 0);
}

TEST_F(DataOps, NewObjectsAreDetachedCopiesOrRefusals)
{
    CData* d = Bind();
    FillGrid(d, 3, 4);
    {
        Made copy(d->Copy());
        ASSERT_NE(copy.dual, nullptr);
        EXPECT_TRUE(copy.Fields() == FieldsOf(d));
        // Starts as a non-null marker that is never followed, so the null checked below must have
        // been written by the call.
        IDispatch* parent = reinterpret_cast<IDispatch*>(1);
        EXPECT_EQ(copy.dual->get_Parent(&parent), S_OK);
        EXPECT_EQ(parent, nullptr);
    }
    {
        Made sub(d->CreateSubset(1.0, 1.0, 2.0, 3.0, 3, 5, 1));
        ASSERT_NE(sub.dual, nullptr);
        EXPECT_EQ(sub.Rows(), 3);
        EXPECT_EQ(sub.Columns(), 5);
    }
    // This object holds a full grid but was never bound, and that alone makes Copy refuse.
    DataRef never;
    FillGrid(never.p, 2, 2);
    // The result goes into a Made even though a refusal is expected, so an object returned by
    // mistake would still be released.
    EXPECT_EQ(ErrorFrom([&] { Made m(never->Copy()); }), tqErrorCannotCreateObject);
    EXPECT_EQ(ErrorFrom([&] { Made m(d->CreateContours(3, 2, 1)); }), tqErrorInvalidValue);
    EXPECT_EQ(ErrorFrom([&] { Made m(d->CreateContours(0, 2, 1)); }), tqErrorInvalidValue);
    // A new grid needs at least two rows and two columns; this call and the next each ask for one
    // of them to be 1.
    EXPECT_EQ(ErrorFrom([&] { Made m(d->CreateSubset(0, 0, 1, 1, 1, 5, 1)); }), tqErrorOutOfRange);
    EXPECT_EQ(ErrorFrom([&] { Made m(d->CreateSubset(0, 0, 1, 1, 5, 1, 1)); }), tqErrorOutOfRange);
    EXPECT_EQ(ErrorFrom([&] { Made m(d->CreateSubset(0, 0, 1, 1, 5, 5, 3)); }), tqErrorCannotCreateObject);
    // Set last, so that the limit cannot be the reason for any refusal above. The next call asks
    // for 100 * 100 = 10000 values against a limit of 1000.
    d->SetMemoryLimit(1000);
    EXPECT_EQ(ErrorFrom([&] { Made m(d->CreateSubset(0, 0, 1, 1, 100, 100, 1)); }), (long)E_OUTOFMEMORY);
}

TEST_F(DataOps, CopyOfABatchedObjectCarriesTheBatchedEdits)
{
    CData* d = Bind();
    FillGrid(d, 2, 2);
    d->SetIsBatched(TRUE);
    d->SetDataValue(2, 2, 42.0);
    // The copy is made while the edit is still pending, so it has to be taken from the object's
    // values and not from the set the chart shows.
    Made copy(d->Copy());
    ASSERT_NE(copy.dual, nullptr);
    EXPECT_EQ(copy.Value(2, 2), 42.0);
    d->SetIsBatched(FALSE);
}

TEST_F(DataOps, MarkedSafeWritesNoFileAndReadsNoPath)
{
    const std::string in = GridFile(), out = "ops-safe.dat";
    DeleteFileA(out.c_str());
    CData* d = Bind();
    // The same load succeeds before the object is marked, so the refusal further down is due to
    // the mark and not to the file.
    ASSERT_TRUE(d->Load(std::wstring(in.begin(), in.end())));
    MarkSafe(d);
    EXPECT_FALSE(d->Save(std::wstring(out.begin(), out.end())));
    EXPECT_FALSE(Exists(out));
    // A one-row grid makes a wrongly accepted load visible, since the file would bring the row
    // count to 2.
    FillGrid(d, 1, 1);
    EXPECT_FALSE(d->Load(std::wstring(in.begin(), in.end())));
    EXPECT_EQ(d->GetRowCount(), 1);
    // A file URL, a network share and an empty name are all turned down by returning false, with
    // no error raised and the data unchanged.
    EXPECT_FALSE(d->LoadURL(L"file:///" + std::wstring(in.begin(), in.end())));
    EXPECT_FALSE(d->LoadURL(L"\\\\127.0.0.1\\share\\x.dat"));
    EXPECT_FALSE(d->LoadURL(L""));
    EXPECT_EQ(d->GetRowCount(), 1);
}
