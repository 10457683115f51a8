/* The data object's operations: reading and writing data files, a
 * download, whole-grid copies to and from a client's array, smoothing,
 * replacing values and new data objects made from the data. */
#include "objects/data.h"

#include <new>
#include <string>
#include <vector>

#include "classlib/exceptions.h"
#include "control/argconv.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/urltempfile.h"
#include "objects/datazarray.h"

#include "engine/contour.h"
#include "datafile.h"
#include "dataops.h"
#include "smooth.h"

namespace {

/* The wait cursor for the scope. */
class WaitCursor {
public:
    WaitCursor() : m_old(SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32514)))) {}
    ~WaitCursor() { SetCursor(m_old); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_old;
};

/* A data set freed when it goes unless released. */
class OwnedSet {
public:
    explicit OwnedSet(Orv3dData* set) : m_set(set) {}
    ~OwnedSet()
    {
        if (m_set)
            Orv3dFreeData(m_set, 1);
    }
    OwnedSet(const OwnedSet&) = delete;
    OwnedSet& operator=(const OwnedSet&) = delete;
    Orv3dData* get() const { return m_set; }
    Orv3dData* release()
    {
        Orv3dData* set = m_set;
        m_set = nullptr;
        return set;
    }

private:
    Orv3dData* m_set;
};

}  // namespace

/* ---- helpers ---- */

bool CData::OwnSetInResource()
{
    if (!m_engine || !m_parent || !m_control || !m_graph || OwnerResource() == ORV_NO_RESOURCE)
        return false;
    return GetCurrentEngineData() == m_engine;
}

void CData::AdoptSet(Orv3dData* work, bool attach)
{
    if (attach) {
        Attach(work);
        return;
    }
    if (OwnSetInResource()) {
        /* The chart still shows the own set; the end of the batch builds. */
        Orv3dFreeData(work, 1);
        return;
    }
    Orv3dData* old = m_engine;
    m_engine = work;
    if (old && old != work)
        Orv3dFreeData(old, 1);
}

void CData::TakeFieldsFrom(Orv3dData* set)
{
    Orv3dData* own = m_engine;
    m_engine = nullptr;
    try {
        LoadFromEngineData(this, set);
    } catch (...) {
        m_engine = own;
        throw;
    }
    m_engine = own;
}

void CData::TakeGridValues(const Orv3dData* set)
{
    if (!set || m_layout == 3 || set->type != m_layout || !m_arrays.HasValues())
        return;
    double** values = m_layout == 1 ? set->grid.values : set->irgrid.values;
    int nx = m_layout == 1 ? set->grid.nx : set->irgrid.nx;
    int ny = m_layout == 1 ? set->grid.ny : set->irgrid.ny;
    if (!values || nx != m_arrays.rows || ny != m_arrays.columns)
        return;
    if (Orv3dGridValueBlock(set) == m_arrays.values.Block())
        return;
    OwnValues();
    for (long r = 0; r < nx; ++r) {
        for (long c = 0; c < ny; ++c)
            m_arrays.Value(r, c) = values[r][c];
    }
}

Orv3dData* CData::MakeWorkSet(bool share)
{
    Orv3dData* made = MakeEngineSet(share);
    if (!made)
        OrvThrowMemoryException();
    return made;
}

IDispatch* CData::NewDataObject(Orv3dData* set, int ownerKind)
{
    OwnedSet owned(set);
    if (!set)
        ThrowError(tqErrorCannotCreateObject);
    CData* made = new CData;
    /* A copy of a safe object is just as safe. */
    made->m_keptSafe = IsSafe();
    if (ownerKind >= 0)
        made->COrvCmdTarget::Init(nullptr, nullptr, nullptr, ownerKind, 0);
    try {
        LoadFromEngineData(made, set);
    } catch (...) {
        made->InternalRelease();
        throw;
    }
    owned.release();
    return made->GetIDispatch(false);
}

/* ---- operations on the values ---- */

void CData::Smooth(double weight)
{
    if (!m_engine)
        return;
    if (m_layout == 3)
        ThrowError(tqErrorTypeMismatch);
    /* The fields, which a batched object may have changed since its set was
     * built, are what is smoothed. */
    OwnedSet work(MakeWorkSet());
    Orv3dDataSmooth(work.get(), weight);
    TakeGridValues(work.get());
    ShareValuesWith(work.get());
    AdoptSet(work.release(), CanAttach());
}

long CData::UpdateDataValue(double oldValue, double newValue)
{
    OwnedSet work(MakeWorkSet());
    long replaced = Orv3dDataUpdateDataValue(work.get(), oldValue, newValue);
    if (m_layout == 3)
        TakeFieldsFrom(work.get());
    else
        TakeGridValues(work.get());
    ShareValuesWith(work.get());
    AdoptSet(work.release(), CanAttach());
    return replaced;
}

/* ---- new data objects ---- */

Orv3dData* CData::SourceSet(Orv3dData** scratch)
{
    *scratch = nullptr;
    if (m_batched) {
        *scratch = MakeWorkSet(true);
        return *scratch;
    }
    return GetCurrentEngineData();
}

IDispatch* CData::Copy()
{
    Orv3dData* scratch = nullptr;
    Orv3dData* source = SourceSet(&scratch);
    OwnedSet held(scratch);
    return NewDataObject(source ? Orv3dDataCopy(source) : nullptr, -1);
}

IDispatch* CData::CreateShaded(double sweep, double rise, double scale, double ambient, double intensity)
{
    if (m_layout == 3)
        ThrowError(tqErrorTypeMismatch);
    Orv3dData* scratch = nullptr;
    Orv3dData* source = SourceSet(&scratch);
    OwnedSet held(scratch);
    return NewDataObject(source ? Orv3dDataShaded(source, sweep, rise, scale, ambient, intensity) : nullptr, -1);
}

IDispatch* CData::CreateSubset(double xStart, double yStart, double xEnd, double yEnd, long numX, long numY,
                               short method)
{
    if (m_layout == 3)
        ThrowError(tqErrorTypeMismatch);
    if (method != ORV3D_INTERPOLATE_LINEAR && method != ORV3D_INTERPOLATE_CUBIC)
        ThrowError(tqErrorCannotCreateObject);
    if (numX < 2 || numY < 2)
        ThrowError(tqErrorOutOfRange);
    if (!OrvDataFits(numX, numY, 1, m_memoryLimit))
        OrvThrowMemoryException();
    Orv3dData* source = GetCurrentEngineData();
    return NewDataObject(
        source ? Orv3dDataWindow(source, xStart, yStart, xEnd, yEnd, (int)numX, (int)numY, method) : nullptr, -1);
}

IDispatch* CData::CreateContours(short first, short last, short filter)
{
    if (first < 1 || last < first || filter < 1)
        ThrowError(tqErrorInvalidValue);
    Orv3dData* lines = m_graph ? Orv3dDataContours(m_graph, first - 1, last - 1, filter) : nullptr;
    return NewDataObject(lines, ORV_OWNER_ELEVATION);
}

/* ---- files ---- */

BOOL CData::Load(const std::wstring& fileName)
{
    /* A script of an object marked safe reads no path of this machine. */
    if (IsSafe())
        return FALSE;
    return LoadFile(fileName);
}

BOOL CData::LoadFile(const std::wstring& fileName)
{
    std::string path = OrvAnsiFileName(fileName);
    char message[ORV3D_FILE_MESSAGE_SIZE] = {};
    OwnedSet loaded(path.empty() ? nullptr : Orv3dReadData(path.c_str(), message));
    if (!loaded.get())
        ThrowError(tqErrorCannotCreateObject);
    if (loaded.get()->type == 3 && GetOwnerKind() == ORV_OWNER_CONTOUR_DATA)
        ThrowError(tqErrorTypeMismatch);
    const bool bound = m_parent && m_control && m_graph;
    const bool replace = bound && CanReplaceAttachedData();
    TakeFieldsFrom(loaded.get());
    if (m_layout == 3) {
        m_arrays.Clear();
        m_rowCount = m_columnCount = 0;
        m_rowOrigin = m_columnOrigin = 0.0;
    }
    AdoptSet(loaded.release(), replace);
    if (replace)
        m_control->Refresh();
    return TRUE;
}

BOOL CData::Save(const std::wstring& fileName)
{
    /* A script of an object marked safe writes no file. */
    if (IsSafe())
        return FALSE;
    return WriteDataFile(fileName);
}

BOOL CData::WriteDataFile(const std::wstring& fileName)
{
    /* A detached object never builds a set of its own: its fields are
     * written. */
    OwnedSet scratch(m_parent ? nullptr : MakeWorkSet(true));
    Orv3dData* source = m_parent ? m_engine : scratch.get();
    if (!source)
        return FALSE;
    std::string path = OrvAnsiFileName(fileName);
    if (path.empty())
        return FALSE;
    char message[ORV3D_FILE_MESSAGE_SIZE] = {};
    return Orv3dWriteData(source, path.c_str(), message) ? TRUE : FALSE;
}

BOOL CData::LoadURL(const std::wstring& url)
{
    if (url.empty())
        return FALSE;
    WaitCursor wait;
    OrvUrlReadResult got =
        OrvReadFromUrl(url, IsSafe(), [this](const std::wstring& path) { return LoadFile(path) != FALSE; });
    return got.result ? TRUE : FALSE;
}

/* ---- whole grids ---- */

BOOL CData::CopyZArrayIn(VARIANT* array)
{
    if (m_layout == 3)
        ThrowError(tqErrorTypeMismatch);
    OrvZArray a;
    OrvZArrayFault fault = OrvOpenZArray(array, m_rowCount, m_columnCount, a);
    std::vector<double> values;
    if (!fault.Failed())
        fault = OrvReadZArray(a, values);
    if (fault.Failed())
        RaiseZArrayFault(fault.code, fault.status);
    /* Everything converted: the values go in together, built once. */
    if (m_arrays.HasValues()) {
        OwnValues(true);
        for (long r = 0; r < m_rowCount; ++r) {
            for (long c = 0; c < m_columnCount; ++c)
                m_arrays.Value(r, c) = values[(size_t)r * (size_t)m_columnCount + (size_t)c];
        }
    }
    Rebuild();
    return TRUE;
}

BOOL CData::CopyZArrayOut(VARIANT* array)
{
    if (m_layout == 3)
        ThrowError(tqErrorTypeMismatch);
    OrvZArray a;
    OrvZArrayFault fault = OrvOpenZArray(array, m_rowCount, m_columnCount, a);
    if (fault.Failed())
        RaiseZArrayFault(fault.code, fault.status);
    std::vector<double> values((size_t)m_rowCount * (size_t)m_columnCount, m_hole);
    if (m_arrays.HasValues()) {
        for (long r = 0; r < m_rowCount; ++r) {
            for (long c = 0; c < m_columnCount; ++c)
                values[(size_t)r * (size_t)m_columnCount + (size_t)c] = m_arrays.Value(r, c);
        }
    }
    fault = OrvWriteZArray(a, values);
    if (fault.Failed())
        RaiseZArrayFault(fault.code, fault.status);
    return TRUE;
}

void CData::RaiseZArrayFault(int code, HRESULT status)
{
    if (code >= 0)
        ThrowError(code);
    OrvThrowComException(status);
}
