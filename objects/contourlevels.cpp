/*
 * Reads and edits the engine's table of contour levels for automation clients and for persistence.
 * An edit copies the current table out, changes the copy and hands it to WriteExplicit, which
 * stores values, count and explicit method together; editing computed levels therefore turns them
 * into an explicit table. Levels files go through the engine's reader into the same write. The
 * automation wrappers at the end convert the arguments and run these methods under a guard that is
 * given the owner.
 */
#include "objects/contourlevels.h"

#include <algorithm>
#include <cmath>

#include "classlib/propexchange.h"
#include "control/argconv.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "control/urltempfile.h"
#include "engine/levels.h"
#include "objects/levelfiles.h"

namespace {

/* The values of an engine table, which is freed. */
std::vector<double> TakeTable(OrvDistTable* table)
{
    std::vector<double> values;
    // A table with no levels may carry a null pointer, so both are tested before the range is
    // formed.
    if (table->count > 0 && table->values)
        values.assign(table->values, table->values + table->count);
    // The values are copied by now; the caller's pointer must not be used after this call.
    Orv3dFreeDistTable(table);
    return values;
}

}  // namespace

// A table that cannot be obtained looks the same here as one with no levels; a caller that must
// tell them apart uses CopyLevels.
std::vector<double> CContourLevels::Levels()
{
    std::vector<double> levels;
    CopyLevels(&levels);
    return levels;
}

// On failure the caller's vector is left untouched.
bool CContourLevels::CopyLevels(std::vector<double>* levels)
{
    RequireChart();
    OrvDistTable* table = Orv3dGetDistTable(m_graph);
    if (!table)
        return false;
    *levels = TakeTable(table);
    return true;
}

// Takes the levels by value, so the caller's vector keeps its order. Input may be unsorted and
// hold duplicates: 5, 1, 5, 3 is stored as 1, 3, 5 with a count of 3.
void CContourLevels::WriteExplicit(std::vector<double> levels)
{
    std::sort(levels.begin(), levels.end());
    // std::unique drops only equal neighbours, so it relies on the sort. The limit is tested
    // afterwards: 101 values of which two are equal still fit.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    if (levels.size() > ORV_MAX_CONTOUR_LEVELS)
        ThrowError(tqErrorOutOfRange);
    // This record and the vector it points into both end with the method, so the pointer has no
    // use beyond the write below.
    OrvDistTable table = { (int32_t)levels.size(), levels.empty() ? nullptr : levels.data() };
    SetValue3(OrvResValue(DISTN_METHOD, 1), OrvResValue(NUM_DISTN_LEVELS, (long)levels.size()),
              OrvResValue(DISTN_TABLE, (const void*)&table));
}

BOOL CContourLevels::GetComputed()
{
    RequireChart();
    long method = 0;
    GetValue(DISTN_METHOD, &method);
    return method == 0;
}

void CContourLevels::SetComputed(BOOL computed)
{
    if (computed) {
        if (GetComputed())
            return;
        // Read before the method changes and written back after it, so 7 explicit levels become 7
        // computed ones.
        long n = GetNumLevels();
        SetValue2(OrvResValue(DISTN_METHOD, 0), OrvResValue(DISTN_TABLE, (const void*)nullptr));
        SetValueLong(NUM_DISTN_LEVELS, n);
        return;
    }
    // Levels that are already explicit stay as they are, and a computed set of zero levels has
    // nothing to freeze, so it stays computed.
    if (!GetComputed() || GetNumLevels() == 0)
        return;
    /* The computed levels frozen as the explicit table; without a z range
     * there are none to freeze and the levels stay computed. */
    std::vector<double> levels;
    if (CopyLevels(&levels) && !levels.empty())
        WriteExplicit(levels);
}

long CContourLevels::GetNumLevels()
{
    RequireChart();
    long n = 0;
    GetValue(NUM_DISTN_LEVELS, &n);
    return n;
}

void CContourLevels::SetNumLevels(long count)
{
    // The count of an explicit table follows from its values and cannot be set alone. This test
    // comes first, so with an explicit table even a count out of range raises tqErrorReadOnly.
    if (!GetComputed())
        ThrowError(tqErrorReadOnly);
    if (count < 0 || count > ORV_MAX_CONTOUR_LEVELS)
        ThrowError(tqErrorOutOfRange);
    SetValueLong(NUM_DISTN_LEVELS, count);
}

void CContourLevels::Add(double value)
{
    // A NaN has no place in an ascending order and would upset the sort and the binary search
    // below.
    if (!std::isfinite(value))
        ThrowError(tqErrorOutOfRange);
    std::vector<double> levels;
    if (!CopyLevels(&levels))
        return;
    std::sort(levels.begin(), levels.end());
    // Finds the first level not below the value. With levels 1, 3, 5, a value of 3 is found and
    // nothing is written, so computed levels stay computed; a value of 4 goes in before 5.
    auto at = std::lower_bound(levels.begin(), levels.end(), value);
    if (at != levels.end() && *at == value)
        return;
    // Tested after the duplicate check, so adding a level that a full table of 100 already holds
    // does nothing instead of raising.
    if (levels.size() >= ORV_MAX_CONTOUR_LEVELS)
        ThrowError(tqErrorOutOfRange);
    levels.insert(at, value);
    WriteExplicit(levels);
}

void CContourLevels::Remove(double value)
{
    std::vector<double> levels;
    if (!CopyLevels(&levels) || levels.empty())
        return;
    // The match is by exact equality; a value rounded on its way here finds nothing and the table
    // stays as it is.
    auto at = std::find(levels.begin(), levels.end(), value);
    if (at == levels.end())
        return;
    levels.erase(at);
    // Removing the last level stores an explicit table with a count of 0; it does not return to
    // computed levels.
    WriteExplicit(levels);
}

long CContourLevels::CalcIndex(double value)
{
    RequireChart();
    // Shifts the engine's index up by one, so 0 is returned as 1 and -1 as 0.
    return Orv3dCalcLevelIndex(m_graph, value) + 1;
}

BOOL CContourLevels::Load(const std::wstring& file)
{
    RequireChart();
    // The refusal is tested here and not in LoadFile, because LoadURL shares that method for its
    // downloaded copy.
    if (OrvFilesRefused(this))
        return FALSE;
    return LoadFile(file);
}

BOOL CContourLevels::LoadURL(const std::wstring& url)
{
    RequireChart();
    /* The downloaded copy is read even while marked safe: it is no path
     * of the user's. */
    OrvUrlReadResult r =
        OrvReadFromUrl(url, OrvFilesRefused(this), [&](const std::wstring& path) { return LoadFile(path) != FALSE; });
    return r.result ? TRUE : FALSE;
}

BOOL CContourLevels::LoadFile(const std::wstring& file)
{
    std::string name = OrvAnsiFileName(file);
    if (name.empty())
        return FALSE;
    char message[512] = "";
    OrvDistTable* table = Orv3dReadDistTable(name.c_str(), message, sizeof message);
    if (!table)
        return FALSE;
    std::vector<double> levels = TakeTable(table);
    // Counted before duplicates are dropped, and answered with FALSE, where WriteExplicit would
    // raise tqErrorOutOfRange.
    if (levels.size() > ORV_MAX_CONTOUR_LEVELS)
        return FALSE;
    WriteExplicit(levels);
    IncUpdateCount();
    return TRUE;
}

BOOL CContourLevels::Save(const std::wstring& file)
{
    RequireChart();
    std::string name = OrvAnsiFileName(file);
    if (OrvFilesRefused(this) || name.empty())
        return FALSE;
    OrvDistTable* table = Orv3dGetDistTable(m_graph);
    if (!table)
        return FALSE;
    char message[512] = "";
    int written = Orv3dWriteDistTable(table, name.c_str(), message, sizeof message);
    // The fetched table is this method's to free, whether or not the write succeeded.
    Orv3dFreeDistTable(table);
    return written ? TRUE : FALSE;
}

double CContourLevels::GetLevel(const VARIANT* index)
{
    // The result is used as a 0-based position. A negative one, or one past the end, reads as
    // ORV_NO_LEVEL without an error.
    long position = GetOptionalIndex(index, TRUE);
    if (position < 0)
        return ORV_NO_LEVEL;
    std::vector<double> levels;
    if (!CopyLevels(&levels) || position >= (long)levels.size())
        return ORV_NO_LEVEL;
    return levels[position];
}

void CContourLevels::SetLevel(const VARIANT* index, double value)
{
    long position = GetOptionalIndex(index, TRUE);
    if (!std::isfinite(value))
        ThrowError(tqErrorOutOfRange);
    std::vector<double> levels;
    // A position outside the table is ignored, whereas a value that is not finite has already
    // raised above.
    if (position < 0 || !CopyLevels(&levels) || position >= (long)levels.size())
        return;
    // WriteExplicit sorts again, so the level may move: putting 9 at the first of 1, 3, 5 stores
    // 3, 5, 9. A value equal to another level merges with it and the count drops by one.
    levels[position] = value;
    WriteExplicit(levels);
}

void CContourLevels::PropExchange(CPropExchange* px)
{
    if (!px->IsLoading()) {
        BOOL computed = GetComputed();
        std::vector<double> levels;
        if (!computed)
            CopyLevels(&levels);
        // For an explicit table the count is taken from the copied values, so it matches the
        // number of Value entries written below.
        long count = computed ? GetNumLevels() : (long)levels.size();
        PX_Long(px, L"NumLevels", count, 10);
        PX_Bool(px, L"IsDefault", computed, TRUE);
        for (size_t i = 0; i < levels.size(); ++i)
            PX_Double(px, PX_RunName(px, L"Value", (long)i + 1).c_str(), levels[i], 0.0);
        return;
    }
    /* Everything is read and checked before the chart changes. */
    long count = 10;
    PX_Long(px, L"NumLevels", count, 10);
    if (count < 0 || count > ORV_MAX_CONTOUR_LEVELS)
        ThrowError(tqErrorOutOfRange);
    BOOL computed = TRUE;
    PX_Bool(px, L"IsDefault", computed, TRUE);
    std::vector<double> levels;
    if (!computed) {
        // The count is known to lie between 0 and 100 here, which bounds both the reservation and
        // the loop.
        levels.reserve((size_t)count);
        for (long i = 0; i < count; ++i) {
            double level = 0.0;
            PX_Double(px, PX_RunName(px, L"Value", i + 1).c_str(), level, 0.0);
            if (!std::isfinite(level))
                ThrowError(tqErrorOutOfRange);
            levels.push_back(level);
        }
    }
    // SetNumLevels raises tqErrorReadOnly on an explicit table, so the levels are made computed
    // first, whatever the chart held before. A stored explicit table then replaces them.
    SetComputed(TRUE);
    SetNumLevels(count);
    if (!computed)
        WriteExplicit(levels);
    IncUpdateCount();
}

BOOL CContourLevels::IsDefault() { return GetComputed() && GetNumLevels() == 10; }

void CContourLevels::WriteNamedProperties(COrvWriterContext& tree)
{
    BOOL computed = GetComputed();
    std::vector<double> levels;
    if (!computed)
        CopyLevels(&levels);
    WriteNamedLong(tree, L"NumLevels", computed ? GetNumLevels() : (long)levels.size(), 10);
    WriteNamedBool(tree, L"IsDefault", computed, TRUE);
    for (size_t i = 0; i < levels.size(); ++i) {
        /* Value(i) = level: the index first, the value as the put's own. */
        VARIANT args[2];
        VariantInit(&args[0]);
        VariantInit(&args[1]);
        // DISPPARAMS holds arguments in reverse order, so the value comes before the index. The
        // named id DISPID_PROPERTYPUT marks the value as the one being put.
        V_VT(&args[0]) = VT_R8;
        V_R8(&args[0]) = levels[i];
        V_VT(&args[1]) = VT_I4;
        V_I4(&args[1]) = (long)i + 1;
        DISPID putId = DISPID_PROPERTYPUT;
        DISPPARAMS params = { args, &putId, 2, 1 };
        tree.InvokeNamed(L"Value", DISPATCH_PROPERTYPUT, &params, nullptr);
    }
}

ORV_OBJECT_INTERFACE_MAP(CContourLevels, IID_IContourLevels_Dual, DIID_IContourLevels)

#define LEVELS_IID IID_IContourLevels_Dual
#define LEVELS_PART CContourLevels::XContourLevels

ORV_DUAL_PARENT_GET(LEVELS_PART, LEVELS_IID)
ORV_DUAL_BOOL_PROPERTY(LEVELS_PART, LEVELS_IID, IsDefault, GetComputed, SetComputed)
ORV_DUAL_VALUE_PROPERTY(LEVELS_PART, LEVELS_IID, NumLevels, long, long, GetNumLevels, SetNumLevels)

STDMETHODIMP LEVELS_PART::Add(double value)
{
    return OrvDualGuard(m_owner, LEVELS_IID, [&] { This()->Add(value); });
}

STDMETHODIMP LEVELS_PART::Remove(double value)
{
    return OrvDualGuard(m_owner, LEVELS_IID, [&] { This()->Remove(value); });
}

STDMETHODIMP LEVELS_PART::CalcIndex(double value, long* index)
{
    return OrvDualGetValue(m_owner, LEVELS_IID, index, [&] { return This()->CalcIndex(value); });
}

STDMETHODIMP LEVELS_PART::Load(BSTR fileName, VARIANT_BOOL* value)
{
    // A null BSTR stands for an empty string, and std::wstring cannot be built from a null
    // pointer.
    return OrvDualGetBool(m_owner, LEVELS_IID, value,
                          [&] { return This()->Load(fileName ? std::wstring(fileName) : std::wstring()); });
}

STDMETHODIMP LEVELS_PART::Save(BSTR fileName, VARIANT_BOOL* value)
{
    return OrvDualGetBool(m_owner, LEVELS_IID, value,
                          [&] { return This()->Save(fileName ? std::wstring(fileName) : std::wstring()); });
}

STDMETHODIMP LEVELS_PART::get_Value(VARIANT index, double* value)
{
    return OrvDualGetValue(m_owner, LEVELS_IID, value, [&] { return This()->GetLevel(&index); });
}

STDMETHODIMP LEVELS_PART::put_Value(VARIANT index, double value)
{
    return OrvDualGuard(m_owner, LEVELS_IID, [&] { This()->SetLevel(&index, value); });
}

// The underscored pair forwards to the plain accessors, so both names behave alike.
STDMETHODIMP LEVELS_PART::get__Value(VARIANT index, double* value) { return get_Value(index, value); }

STDMETHODIMP LEVELS_PART::put__Value(VARIANT index, double value) { return put_Value(index, value); }

STDMETHODIMP LEVELS_PART::LoadURL(BSTR urlName, VARIANT_BOOL* value)
{
    return OrvDualGetBool(m_owner, LEVELS_IID, value,
                          [&] { return This()->LoadURL(urlName ? std::wstring(urlName) : std::wstring()); });
}
