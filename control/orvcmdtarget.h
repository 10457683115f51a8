/* The base of every automation object of the chart.
 *
 * An object is bound once (Init, or InitChildren for objects that embed
 * children) to its control, its parent object (the control itself for
 * top-level objects) and the engine chart, and records which chart element
 * it serves: the owner kind (table below) and the owner index (which member
 * of the element: an axis font, a location value; -1 when unused).  One
 * class therefore serves many chart elements: a border object reads the
 * header's or the legend's border resources according to its owner kind.
 *
 *     kind  element                     kind  element
 *       1   chart area (whole control)    9   X axis
 *       2   header title                 10   Y axis
 *       3   footer title                 11   Z axis
 *       4   legend                       12   elevation data of a chart group
 *       5   plot area (graph)            13   contour data of a chart group
 *       6   contour and zone settings    14   floor
 *       7   chart label (a text item)    15   ceiling
 *       8   plot cube                    16   data index
 *
 * A chart label keeps its values in an engine text item; that item is held
 * in a field of its own (SetTextItem), apart from the chart record, and only
 * the text wrappers use it.
 *
 * Property ids: a class maps (property, owner kind, owner index) to an engine
 * resource id through a table of its own (MapOwnerKind gives the row,
 * MapIndex the column, LookupResourceId reads the table, usually through
 * OrvLookupResource, which checks every index against the table).
 *
 * A typical property of a derived class checks an enumerated value, finds
 * the resource of its owner and writes it (the write reports the change):
 *
 *     void CBorder::SetType(short type)
 *     {
 *         CallControl(type, ORV_ENUM_BORDER_TYPE, TRUE);
 *         SetValue(GetResourceId(kType, m_ownerKind, m_ownerIndex, TRUE), type);
 *     }
 *
 * Every wrapper below, and Changed, raises tqErrorNotConnected (12) when the
 * object has no control (never bound, or detached because the control went
 * away) or lacks the chart or text item it needs; nothing is touched then.
 */
#ifndef ORV_CONTROL_ORVCMDTARGET_H
#define ORV_CONTROL_ORVCMDTARGET_H

#include <windows.h>
#include <oaidl.h>
#include <stdint.h>
#include <string>

#include "classlib/cmdtarget.h"
#include "control/argconv.h"
#include "control/enumcheck.h"

#include "orv3d.h"
#include "entry.h"
#include "labels.h"

class COrv3dCtrlBase;
class CPropExchange;
class COrvWriterContext;

/* Owner kinds: which chart element an object serves. */
enum OrvOwnerKind {
    ORV_OWNER_NONE = -1,
    ORV_OWNER_ACTION_MAPS = 0,
    ORV_OWNER_CHART = 1,        /* the whole chart: the control's border, interior, image */
    ORV_OWNER_HEADER = 2,
    ORV_OWNER_FOOTER = 3,
    ORV_OWNER_LEGEND = 4,
    ORV_OWNER_GRAPH = 5,        /* the plot area, resources named GRAPH_ */
    ORV_OWNER_CHART_GROUP = 6,  /* the chart group: series styles, labels, contours and zones */
    ORV_OWNER_LABEL = 7,        /* a chart label: its own text item */
    ORV_OWNER_PLOT_CUBE = 8,    /* resources named DATA_AREA_ */
    ORV_OWNER_X_AXIS = 9,
    ORV_OWNER_Y_AXIS = 10,
    ORV_OWNER_Z_AXIS = 11,
    ORV_OWNER_ELEVATION = 12,   /* SURFACE_DATA of a chart group */
    ORV_OWNER_CONTOUR_DATA = 13,/* ZONE_DATA of a chart group */
    ORV_OWNER_FLOOR = 14,
    ORV_OWNER_CEILING = 15,
    ORV_OWNER_DATA_INDEX = 16,  /* the bar chart's data colours */
};

/* Owner indices that tell like siblings apart under one owner. */
enum OrvOwnerIndex {
    ORV_INDEX_NONE = -1,
    ORV_INDEX_LEFT = 1,         /* the four values of a location */
    ORV_INDEX_TOP = 2,
    ORV_INDEX_WIDTH = 3,
    ORV_INDEX_HEIGHT = 4,
    ORV_INDEX_AXIS_DERIVED_1 = 5, /* the two derived doubles of an axis */
    ORV_INDEX_AXIS_DERIVED_2 = 6,
    ORV_INDEX_AXIS_TITLE = 7,
    ORV_INDEX_VALUE_LABEL_TEXT = 8,
    ORV_INDEX_ROW_LABELS = 9,
    ORV_INDEX_COLUMN_LABELS = 10,
    ORV_INDEX_AXIS_FONT = 11,
    ORV_INDEX_AXIS_TITLE_FONT = 12,
    ORV_INDEX_LEGEND_TITLE = 16,
    ORV_INDEX_LEGEND_LABELS = 17,
};

/* The resource id of a property that does not exist for an owner. */
#define ORV_NO_RESOURCE ((WORD)0xFFFF)
/* No row or column. */
#define ORV_NO_ROW (-1)

/* A constant table of resource ids.  Two dimensions (columns 0): entry =
 * ids[property * rows + row]; three: ids[(property * rows + row) * columns
 * + column]. */
struct OrvResourceTable {
    const WORD* ids;
    int properties;
    int rows;
    int columns;
};

/* The id of (property, row, column), or ORV_NO_RESOURCE when any index lies
 * outside the table (a two-dimensional table ignores the column). */
WORD OrvLookupResource(const OrvResourceTable& table, int property, int row, int column);

/* The position of `key` in a list of `count` keys (a class's owner kinds or
 * indices in row order), or ORV_NO_ROW. */
int OrvMapKey(const int* keys, int count, int key);

/* One (resource id, value) pair of a resource list.  The value goes to the
 * engine as the resource's type wants it: a double resource (type 7) always
 * as a double, every other as a word. */
struct OrvResValue {
    OrvResValue(WORD id, int value) : id(id), word(value), number(value) {}
    OrvResValue(WORD id, long value) : id(id), word((intptr_t)value), number((double)value) {}
    OrvResValue(WORD id, double value) : id(id), word((intptr_t)value), number(value) {}
    OrvResValue(WORD id, const void* value) : id(id), word((intptr_t)value), number(0.0) {}
    WORD id;
    intptr_t word;
    double number;
};

/* True for the id of a double resource. */
inline bool OrvIsDoubleResource(WORD id) { return (id >> 8) == ORV3D_T_DOUBLE; }

/* A contour style collection that caches the chart's style list; the
 * command target tells it to read the list again after a style changed. */
class COrvStyleCacheHolder {
public:
    virtual void ResetCache() = 0;

protected:
    ~COrvStyleCacheHolder() = default;
};

class COrvCmdTarget : public CCmdTarget {
public:
    COrvCmdTarget();
    ~COrvCmdTarget() override;

    /* ---- virtual protocol, in this order ---- */

    /* Stores the five values and returns the owner index.  Binding again
     * with no control, parent or chart and owner kind -1 detaches. */
    virtual int Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind,
                     int ownerIndex);
    /* The resource id of a property for an owner: ORV_NO_RESOURCE when the
     * class has none; then, with `raise`, tqErrorNoSuchProperty (5). */
    virtual WORD GetResourceId(int property, int ownerKind, int ownerIndex, BOOL raise);
    /* Exchanges the object's persisted properties; the base has none. */
    virtual void PropExchange(CPropExchange* px);
    /* Whether every property holds its default; the base answers yes. */
    virtual BOOL IsDefault();
    /* Writes the non-default properties under their names; the base writes
     * nothing. */
    virtual void WriteNamedProperties(COrvWriterContext& tree);
    /* The element name in the named tree. */
    virtual std::wstring GetElementName();
    /* The change counter, cleared when `reset` is set. */
    virtual long GetUpdateCount(BOOL reset);
    virtual void IncUpdateCount();
    /* The control's IsBatched. */
    virtual BOOL GetIsBatched();
    virtual void SetIsBatched(BOOL batched);
    /* The table row of an owner kind, the column of an owner index, and the
     * table entry; the base has no table (ORV_NO_ROW, ORV_NO_RESOURCE). */
    virtual int MapOwnerKind(int ownerKind);
    virtual int MapIndex(int ownerIndex);
    virtual WORD LookupResourceId(int property, int row, int column);
    /* Whether the object has a parent. */
    virtual BOOL IsConnected();
    /* For objects that embed children: Init with owner index -1, then each
     * child bound with this object as parent (overrides call the base
     * first). */
    virtual void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind);
    /* Called by the control just before it cuts the object off (its chart
     * is still there): an object that can keep values of its own takes
     * them now.  The base does nothing. */
    virtual void BeforeDetach() {}

    /* ---- binding ---- */

    COrv3dCtrlBase* GetControl() const { return m_control; }
    CCmdTarget* GetParentTarget() const { return m_parent; }
    Orv3dGraph* GetChart() const { return m_graph; }
    Orv3dTextItem* GetTextItem() const { return m_textItem; }
    int GetOwnerKind() const { return m_ownerKind; }
    int GetOwnerIndex() const { return m_ownerIndex; }
    /* The text item the text wrappers address (a chart label's). */
    void SetTextItem(Orv3dTextItem* item) { m_textItem = item; }
    /* The base initialisation with nothing: no control, parent, chart or
     * text item, owner kind and index -1. */
    void Detach();
    /* The parent's dispatch interface with a reference added, or null. */
    IDispatch* GetParent();

    /* ---- change notification ---- */

    /* Tells the control that the chart changed: a pending change when it is
     * batched and repaint is not held; in every case the modified flag and a
     * repaint. */
    void Changed(BOOL flag);

    /* ---- chart resources (each write ends in Changed(1)) ---- */

    void SetValue(WORD id, short value);        /* sign-extended */
    void SetValueLong(WORD id, intptr_t value);
    void SetValueDouble(WORD id, double value);
    void SetValue2(const OrvResValue& a, const OrvResValue& b);
    void SetValue3(const OrvResValue& a, const OrvResValue& b, const OrvResValue& c);
    void SetValue4(const OrvResValue& a, const OrvResValue& b, const OrvResValue& c, const OrvResValue& d);
    /* Reads one resource; a variable of the other kind than the resource
     * gets the value converted.  A resource the engine does not give leaves
     * 0. */
    void GetValue(WORD id, long* value);
    void GetValue(WORD id, double* value);
    void GetValue(WORD id, intptr_t* value);
    /* The low 16 bits of the resource. */
    void GetShortValue(WORD id, short* value);

    /* ---- text item resources ---- */

    void SetTextValue(WORD id, intptr_t value);
    void SetTextValueShort(WORD id, short value);
    void SetTextValue64(WORD id, double value);
    void GetTextValue(WORD id, long* value);
    void GetTextValue(WORD id, double* value);
    void GetTextValue(WORD id, intptr_t* value);
    void GetTextShortValue(WORD id, short* value);

    /* ---- engine operations on the chart (each ends in Changed(1)) ---- */

    int InsertSeriesStyle(int index, Orv3dSeriesStyle* style);
    int RemoveSeriesStyle(int index);
    void SetSeriesStyle(int index, Orv3dSeriesStyle* style);
    void SetXYColor(int x, int y, long color);
    void SetValueLabels(int axis, const Orv3dValueLabel* label);
    void SetSeriesLabel(int index, const char* text);
    void SetDataLabel(int list, int index, const char* text);
    OrvCStyle** GetContourStyles();
    /* A new text item on the chart (null when the engine cannot make one). */
    Orv3dTextItem* CreateText();
    /* Destroys a text item of the chart; the object's own text item field is
     * cleared when it was that item. */
    void DestroyText(Orv3dTextItem* item);
    /* One contour style, then the owning style collection forgets its
     * cached list. */
    void SetContourStyle(int index, const OrvCStyle* style, int byLevel);

    /* ---- control services ---- */

    /* The control's enumeration check of `value` for `kind`. */
    BOOL CallControl(long value, OrvEnumKind kind, BOOL raise);
    /* Raises control error `code` (through the control when bound). */
    [[noreturn]] void ThrowError(int code);
    /* A 16-bit argument given more than 16 bits: tqErrorOutOfRange (2). */
    void RaiseArgumentOutOfRange() override;
    /* TRUE while the control resets its properties to their defaults. */
    BOOL GetGraphField();
    void SetRepaintHold(BOOL hold);
    /* Walks up the parents to the nearest contour style collection and lets
     * it forget its cached style list. */
    void FindControl();
    /* When bound: flushes the chart and updates the control's window. */
    void ReleaseGraph();

    /* ---- arguments ---- */

    long GetIndexArg(const VARIANT* value, int* error, const char* const* names, BOOL raise);
    int GetItemArg(const VARIANT* value, int* error, const COrvObjectList& items);
    long GetNumericIndexArg(const VARIANT* value, BOOL raise);
    /* A 1-based number turned 0-based: 1 gives 0; 0 and an unmatched string
     * give -1, an omitted argument -2; an unusable type gives -1 and raises
     * tqErrorInvalidValue (4) when `raise` is set. */
    long GetOptionalIndex(const VARIANT* value, BOOL raise);
    /* A double from VT_R8 or VT_R4, by value, by reference, or in a VARIANT
     * by reference: TRUE with *number set.  Anything else: FALSE with
     * GetOptionalIndex of it in *index. */
    BOOL GetOptionalDouble(const VARIANT* value, long* index, double* number, BOOL raise);

    /* ---- named tree ---- */

    /* When `child` is not at its defaults: a new element named by the
     * child's element name, attached under `member` on the current element,
     * with the child's named properties inside it. */
    void SaveChildToBag(COrvWriterContext& tree, const wchar_t* member, COrvCmdTarget* child);

protected:
    /* Raise tqErrorNotConnected unless the object can reach what it needs. */
    void RequireControl();
    void RequireChart();
    void RequireText();

    long m_updateCount;
    COrv3dCtrlBase* m_control;
    CCmdTarget* m_parent;
    Orv3dGraph* m_graph;
    Orv3dTextItem* m_textItem;
    int m_ownerKind;
    int m_ownerIndex;

private:
    friend class COrv3dCtrlBase;
    /* The control's list of bound objects. */
    COrv3dCtrlBase* m_boundOwner;
    COrvCmdTarget* m_boundNext;
    COrvCmdTarget* m_boundPrev;
};

#endif
