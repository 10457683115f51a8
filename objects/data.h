/* CData: one data set of the chart (a regular grid, an irregular grid or a
 * set of point series), the one automation object a client can create
 * ("JqPlexa8.Data.1").
 *
 * It keeps the data in arrays of its own and builds from them an engine
 * data set, which it owns and hands to the chart as the chart group's
 * elevation data (owner kind 12, SURFACE_DATA) or contour data (13,
 * ZONE_DATA).  Every write to the data rebuilds and re-attaches the whole
 * set, except while the object is batched (its own IsBatched) or not
 * attached (no parent): then only the fields change, and the set is built
 * when batching ends or the chart group takes the object.  After attaching
 * a new set it tells its parent (a COrvDataOwner) that the data changed.
 *
 * Grid sizes are bounded by the memory limit: 8 x rows x columns bytes of
 * values may not exceed it.  Every resize builds the new arrays completely
 * before it swaps them in, so a refused or failed resize leaves the counts
 * and values as they were and raises out-of-memory.
 *
 * Series the object drops (NumSeries shrinking, a layout change, clearing,
 * destruction) are detached, not destroyed: a client that holds one keeps
 * its points, its Parent is Nothing and its changes reach nobody.
 */
#ifndef ORV_OBJECTS_DATA_H
#define ORV_OBJECTS_DATA_H

#include <stdint.h>
#include <string>
#include <vector>

#include "control/safetypart.h"
#include "objects/dataarrays.h"
#include "objects/datacoordcollection.h"
#include "objects/datasafety.h"
#include "objects/dualmember.h"

#include "orv3d_data.h"

/* What the parent of a data object (the chart group) hears after a new
 * data set was attached. */
class COrvDataOwner {
public:
    virtual void SyncChartStyles(BOOL resetCounter) = 0;
    virtual void NotifyLevelsChanged() = 0;

protected:
    ~COrvDataOwner() = default;
};

/* Gives a series of an engine set its points (the engine's
 * Orv3dAllocSeries; tests replace it to make an allocation fail). */
extern int (*orv_data_alloc_series)(Orv3dSeries* series, int npoints);

/* The hole value of a new or cleared data object. */
#define ORV_DATA_HOLE 1e308

class CData : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CData();
    ~CData() override;
    /* The class factory's creator: a new detached object. */
    static CCmdTarget* Create();
    /* The data object of this module behind a client's IDispatch, or null
     * for anything else (a foreign object is never cast). */
    static CData* FromDispatch(IDispatch* dispatch);
    const IID* GetDispatchIID() const override { return &IID_IPlexaData_Dual; }

    /* ---- virtual protocol ---- */

    /* Binds the object and its series (which keep it as their parent). */
    int Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind,
             int ownerIndex) override;
    std::wstring GetElementName() override { return L"Data"; }
    /* The persisted state: the names by layout, the counts checked before
     * anything is sized, one build at the end of a load. */
    void PropExchange(CPropExchange* px) override;
    /* At the owner's defaults: elevation data the untouched sample grid,
     * contour data empty; any other owner always. */
    BOOL IsDefault() override;
    /* The values that differ from the owner's defaults, then the spacings
     * and values (or the point series) as indexed puts. */
    void WriteNamedProperties(COrvWriterContext& tree) override;
    /* The object's own batched flag; setting it rebuilds (nothing while it
     * is TRUE). */
    BOOL GetIsBatched() override { return m_batched; }
    void SetIsBatched(BOOL batched) override;
    /* The control is about to cut the object off: a safe control's safety
     * stays with it. */
    void BeforeDetach() override { KeepSafetyOfControl(); }
    /* Owner kind 12 is row 0 (SURFACE_DATA), 13 row 1 (ZONE_DATA). */
    int MapOwnerKind(int ownerKind) override;
    WORD LookupResourceId(int property, int row, int column) override;
    /* The coclass id of PlexaData. */
    HRESULT GetClassId(CLSID* clsid);

    /* ---- properties ---- */

    BOOL GetIsSaved() const { return m_saved; }
    void SetIsSaved(BOOL saved) { m_saved = saved ? TRUE : FALSE; }
    std::wstring GetFileName() const { return m_fileName; }
    void SetFileName(const std::wstring& name) { m_fileName = name; }
    std::wstring GetDataPath() const { return m_dataPath; }
    /* Stores the address and reports a change to the control (when bound). */
    void SetDataPath(const std::wstring& path);
    short GetLayout() const { return m_layout; }
    /* The Layout setter: 1 to 3 (else tqErrorOutOfRange, 2); point data is
     * refused for contour data (tqErrorTypeMismatch, 9).  Between the two
     * grids the values stay and each direction's first spacing is spread
     * over the new layout's spacings; to or from point data everything is
     * cleared. */
    void ChangeLayout(long layout);
    /* The layout change of loading and of the sample data: the value is
     * checked as a DataLayoutConstants (tqErrorInvalidEnum, 3), point data
     * refused for contour data, and the data cleared. */
    void SetLayoutChecked(long layout);
    double GetHoleValue() const { return m_hole; }
    void SetHoleValue(double hole);
    long GetRowCount() const { return m_rowCount; }
    long GetColumnCount() const { return m_columnCount; }
    /* Below 0: tqErrorOutOfRange (2); the same count or point data:
     * nothing; else the grid is resized. */
    void SetRowCount(long rows);
    void SetColumnCount(long columns);
    double GetRowOrigin() const { return m_rowOrigin; }
    double GetColumnOrigin() const { return m_columnOrigin; }
    void SetRowOrigin(double origin) { SetOrigin(true, origin); }
    void SetColumnOrigin(double origin) { SetOrigin(false, origin); }
    /* A regular grid's one step whatever the index; an irregular grid's
     * distance from row `row` to the next (1 to RowCount - 1); point
     * data: the hole value (and a write does nothing). */
    double GetRowDelta(long row) { return GetDelta(true, row); }
    void SetRowDelta(long row, double delta) { SetDelta(true, row, delta); }
    double GetColumnDelta(long column) { return GetDelta(false, column); }
    void SetColumnDelta(long column, double delta) { SetDelta(false, column, delta); }
    /* The value at a 1-based row and column of a grid. */
    double GetDataValue(long row, long column);
    void SetDataValue(long row, long column, double value);
    long GetNumSeries() const { return (long)m_series.size(); }
    /* Point data only (else tqErrorTypeMismatch, 9). */
    void SetNumSeries(long count);
    /* The series' IDispatch with a reference added. */
    IDispatch* GetPointSeries(long series);

    /* ---- operations ---- */

    /* The central build: with `clear`, every data first goes
     * (ClearData, and a batched attached object shows no data); then,
     * unless batched or not attached, a new engine data set is built from
     * the fields and attached. */
    void BuildEngineData(BOOL clear);
    /* Rebuilds; with `force` also while batched. */
    void GetEngineData(BOOL force);
    /* Builds the engine data set from the fields and attaches it, whatever
     * the batched flag (the chart group calls it after taking the
     * object). */
    void ApplyToChart();
    /* Clears the data and attaches the empty data set, whatever the batched
     * flag. */
    void Reset();
    /* Hole value, origins, counts, arrays, series and the engine data set
     * back to nothing; layout, names and flags stay. */
    void ClearData();
    /* Copies an engine data set into `target`, which then owns it (a null
     * set only drops the target's own). */
    static void LoadFromEngineData(CData* target, Orv3dData* data);
    /* Grows (new series empty, or with one point at the hole value when
     * `fill` is set) or shrinks the series list. */
    void SetSeriesCount(long count, BOOL fill);
    /* The series at a 0-based position, without a reference (null when
     * out of range). */
    CDataCoordCollection* GetPointSeriesAt(long position);
    /* Attached: the data set the owner's resource holds now; detached: the
     * object's own. */
    Orv3dData* GetCurrentEngineData();
    Orv3dData* GetOwnEngineData() const { return m_engine; }
    /* The sample surface (a 20 x 20 regular grid), built once. */
    void SetDefaultData();
    /* TRUE when the grid is 20 x 20 and every value is the sample's. */
    BOOL IsDefaultData();
    BOOL IsAttachedDataCurrent();
    BOOL CanReplaceAttachedData();
    /* Copies the engine data set's grid values back into the arrays (after
     * an engine operation changed the set in place). */
    void ReadBackValues();

    /* ---- data operations ---- */

    /* Smooths a grid's values (point data: tqErrorTypeMismatch). */
    void Smooth(double weight);
    /* New detached data objects (their IDispatch with the creation
     * reference); no result raises tqErrorCannotCreateObject. */
    IDispatch* Copy();
    IDispatch* CreateShaded(double sweep, double rise, double scale, double ambient, double intensity);
    IDispatch* CreateSubset(double xStart, double yStart, double xEnd, double yEnd, long numX, long numY,
                            short method);
    IDispatch* CreateContours(short first, short last, short filter);
    /* Reads a data file (FALSE for an object marked safe); a file that
     * cannot be read raises tqErrorCannotCreateObject and keeps the data. */
    BOOL Load(const std::wstring& fileName);
    /* Writes the own data set (FALSE for an object marked safe). */
    BOOL Save(const std::wstring& fileName);
    /* Writes the own data set (a detached object: its fields) to a data
     * file; FALSE without one or when the engine fails. */
    BOOL WriteDataFile(const std::wstring& fileName);
    /* Downloads a data file and reads it; FALSE for an empty address or a
     * failed download. */
    BOOL LoadURL(const std::wstring& url);
    /* The grid from or into a client's two-dimensional array. */
    BOOL CopyZArrayIn(VARIANT* array);
    BOOL CopyZArrayOut(VARIANT* array);
    /* Replaces every value equal to `oldValue`; how many were replaced. */
    long UpdateDataValue(double oldValue, double newValue);

    /* ---- limits, safety and counters ---- */

    int64_t GetMemoryLimit() const { return m_memoryLimit; }
    /* Replaces the limit (tests; the system's limit is taken at
     * construction). */
    void SetMemoryLimit(int64_t limit) { m_memoryLimit = limit; }
    /* How many engine data sets this object has built and attached. */
    long GetBuildCount() const { return m_buildCount; }
    /* Marked safe: its own options, the options of the control it belongs
     * to, or those of a safe control it once belonged to (a copy made from
     * such an object inherits them too).  While safe it writes no file,
     * reads no path and downloads from the web only. */
    bool IsSafe() const;
    const OrvSafetyFlags& GetSafety() const { return m_safety; }
    /* Sets the batched flag without a rebuild (scope guards). */
    void HoldBatch(BOOL batched) { m_batched = batched ? TRUE : FALSE; }

    class XPlexaData : public COrvDualPart<IPlexaData_Dual> {
        ORV_DUAL_OWNER(XPlexaData, IPlexaData_Dual, CData)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(IsBatched, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsSaved, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(FileName, BSTR)
        ORV_DUAL_DECLARE_PROPERTY(Layout, DataLayoutConstants)
        ORV_DUAL_DECLARE_PROPERTY(HoleValue, double)
        ORV_DUAL_DECLARE_PROPERTY(RowCount, long)
        ORV_DUAL_DECLARE_PROPERTY(ColumnCount, long)
        ORV_DUAL_DECLARE_PROPERTY(RowOrigin, double)
        ORV_DUAL_DECLARE_PROPERTY(ColumnOrigin, double)
        STDMETHODIMP get_RowDelta(long row, double* value) override;
        STDMETHODIMP put_RowDelta(long row, double value) override;
        STDMETHODIMP get_ColumnDelta(long column, double* value) override;
        STDMETHODIMP put_ColumnDelta(long column, double value) override;
        STDMETHODIMP get_Value(long row, long column, double* value) override;
        STDMETHODIMP put_Value(long row, long column, double value) override;
        STDMETHODIMP get__Value(long row, long column, double* value) override;
        STDMETHODIMP put__Value(long row, long column, double value) override;
        ORV_DUAL_DECLARE_PROPERTY(DataPath, BSTR)
        ORV_DUAL_DECLARE_PROPERTY(NumSeries, long)
        STDMETHODIMP get_PointSeries(long series, IDataCoordCollection_Dual** value) override;
        STDMETHODIMP Smooth(double weight) override;
        STDMETHODIMP Copy(IPlexaData_Dual** result) override;
        STDMETHODIMP CreateShaded(double sweep, double rise, double scale, double ambient, double intensity,
                                  IPlexaData_Dual** result) override;
        STDMETHODIMP CreateSubset(double xStart, double yStart, double xEnd, double yEnd, long numX, long numY,
                                  InterpolationConstants method, IPlexaData_Dual** result) override;
        STDMETHODIMP Load(BSTR fileName, VARIANT_BOOL* result) override;
        STDMETHODIMP Save(BSTR fileName, VARIANT_BOOL* result) override;
        STDMETHODIMP CopyZArrayIn(VARIANT* array, VARIANT_BOOL* result) override;
        STDMETHODIMP CopyZArrayOut(VARIANT* array, VARIANT_BOOL* result) override;
        STDMETHODIMP UpdateDataValue(double oldValue, double newValue, long* result) override;
        STDMETHODIMP LoadURL(BSTR url, VARIANT_BOOL* result) override;
        STDMETHODIMP CreateContours(short first, short last, short filter, IPlexaData_Dual** result) override;
    };

private:
    /* Whether a new set is built and attached now. */
    bool CanAttach() const { return !m_batched && m_parent && m_control && m_graph; }
    /* BuildEngineData without clearing. */
    void Rebuild() { BuildEngineData(FALSE); }
    /* The owner's resource id, or ORV_NO_RESOURCE. */
    WORD OwnerResource();
    /* A new engine data set from the fields, or null when memory ran out.
     * With `share` a grid's rows lie in the object's own value block (the
     * set becomes one of its holders) instead of a copy. */
    Orv3dData* MakeEngineSet(bool share);
    /* Makes the value block the object's alone before its values change,
     * so that no set built earlier (the one the chart shows, one a batch
     * keeps) sees the change; out-of-memory when no copy can be made.
     * With `rebuildFollows` (the caller rebuilds right after the write) an
     * attached, unbatched object writes into the block its shown set
     * shares, when no one else holds it. */
    void OwnValues(bool rebuildFollows = false);
    /* Lets a grid set whose values equal the fields lie in the object's
     * value block, dropping its copy. */
    void ShareValuesWith(Orv3dData* set);
    /* Attaches `made` (owned from now on) and frees the old set. */
    void Attach(Orv3dData* made);
    void NotifyParent();
    /* Whether the owner's resource holds the own set now. */
    bool OwnSetInResource();
    /* Makes `work` (matching the fields) the own set: attached when
     * `attach`; else kept, unless the chart shows the own set (a batched
     * object builds when the batch ends). */
    void AdoptSet(Orv3dData* work, bool attach);
    /* The fields from `set`, the own set untouched (the caller keeps `set`). */
    void TakeFieldsFrom(Orv3dData* set);
    /* A grid's values from a set of the same layout and size. */
    void TakeGridValues(const Orv3dData* set);
    /* MakeEngineSet, raising out-of-memory.  A set that is changed in
     * place is not shared. */
    Orv3dData* MakeWorkSet(bool share = false);
    /* A batched object's fields as a new set (kept in `scratch`), else the
     * current set. */
    Orv3dData* SourceSet(Orv3dData** scratch);
    /* A detached data object that owns `set` (freed on failure). */
    IDispatch* NewDataObject(Orv3dData* set, int ownerKind);
    /* Remembers that the control the object belongs to now is marked
     * safe, before it leaves that control. */
    void KeepSafetyOfControl();
    /* Load without the safety test (downloads read their own file). */
    BOOL LoadFile(const std::wstring& fileName);
    [[noreturn]] void RaiseZArrayFault(int code, HRESULT status);
    void WriteNamedValues(COrvWriterContext& tree);
    void WriteNamedSeries(COrvWriterContext& tree);
    void SaveState(CPropExchange* px);
    void LoadState(CPropExchange* px);
    void LoadFields(CPropExchange* px);
    void LoadValues(CPropExchange* px);
    /* The grid's values in one run where the context allows it: false
     * when they must be read one by one. */
    bool LoadValueRun(CPropExchange* px, bool intoOwnBlock);
    /* The copy a control keeps aside while it loads: the grid's value block
     * kept by reference in place of its values ("KeptValues", its number
     * among the blocks the copy keeps, -1 when the values follow). */
    bool SaveKeptValues(CPropExchange* px);
    bool LoadKeptValues(CPropExchange* px);
    void SetOrigin(bool rows, double origin);
    double GetDelta(bool rows, long index);
    void SetDelta(bool rows, long index, double delta);
    /* Resizes the grid arrays to rows x columns and stores the counts;
     * with `valuesFollow` the values are not kept or filled (the caller
     * writes every one next). */
    void Resize(long rows, long columns, bool valuesFollow = false);
    /* Detaches and releases the series from position `keep` on. */
    void DropSeries(size_t keep);
    /* tqErrorInvalidIndex below 1; the spacing array of an irregular grid
     * otherwise, tqErrorNoSuchItem beyond it. */
    COrvDoubles& IrregularSpacing(bool rows, long index);
    COrvDoubles& RegularSpacings(bool rows);

    std::wstring m_dataPath;
    BOOL m_batched = FALSE;
    BOOL m_saved = TRUE;
    std::wstring m_fileName;
    short m_layout = 1;
    double m_hole = ORV_DATA_HOLE;
    long m_rowCount = 0;
    long m_columnCount = 0;
    double m_rowOrigin = 0.0;
    double m_columnOrigin = 0.0;
    OrvDataArrays m_arrays;
    std::vector<CDataCoordCollection*> m_series;
    Orv3dData* m_engine = nullptr;
    OrvSafetyFlags m_safety;
    bool m_keptSafe = false;
    int64_t m_memoryLimit;
    long m_buildCount = 0;

    ORV_OBJECT_PARTS(XPlexaData)
    COrvDataSafetyPart m_xSafety{this, &m_safety};
};

/* Batches a data object for the scope without building anything when the
 * scope ends (a null object is ignored). */
class COrvDataBatch {
public:
    explicit COrvDataBatch(CData* data) : m_data(data && !data->GetIsBatched() ? data : nullptr)
    {
        if (m_data)
            m_data->HoldBatch(TRUE);
    }
    ~COrvDataBatch()
    {
        if (m_data)
            m_data->HoldBatch(FALSE);
    }
    COrvDataBatch(const COrvDataBatch&) = delete;
    COrvDataBatch& operator=(const COrvDataBatch&) = delete;

private:
    CData* m_data;
};

#endif
