/* Writing the chart's state as a tree of named values into a host's sink.
 *
 * A writer context pairs the sink with the current element; writing a child
 * object makes a second context on the same sink with the child's element.
 * The value writers put one value on the current element, most of them only
 * when it differs from its default; enumerated values go as small objects
 * (EnumValueObject) carrying the constant's name and value.
 *
 * Every sink call checks its result: a failure is raised as a COM exception
 * with the sink's code; a context without a sink raises E_POINTER.  The
 * temporary VARIANT of a written value is cleared whether the sink call
 * succeeded or not.
 */
#ifndef ORV_CONTROL_NAMEDWRITER_H
#define ORV_CONTROL_NAMEDWRITER_H

#include <windows.h>
#include <oaidl.h>

#include "namedvalues.h"

class COrvWriterContext {
public:
    COrvWriterContext() : m_sink(nullptr), m_element(nullptr) {}
    /* Holds a reference on the sink and on the element (either may be null). */
    COrvWriterContext(INamedValueSink* sink, IDispatch* element);
    COrvWriterContext(const COrvWriterContext& other);
    COrvWriterContext& operator=(const COrvWriterContext& other);
    ~COrvWriterContext();

    /* Makes `element` the current element (one reference added, the old
     * one released). */
    void SetElement(IDispatch* element);
    /* A context on the same sink with `element` current. */
    COrvWriterContext WithElement(IDispatch* element) const;

    /* The sink with a reference added (null when there is none). */
    INamedValueSink* GetSink() const;
    /* The current element (no reference added). */
    IDispatch* Element() const { return m_element; }

    /* The sink's calls; each raises the sink's failure. */
    /* A new element (the caller owns the returned reference). */
    IDispatch* CreateElement(const wchar_t* typeText, const wchar_t* elementName);
    /* A named call on the current element. */
    void InvokeNamed(const wchar_t* name, WORD flags, DISPPARAMS* params, IDispatch* yields);
    void BeginChild();
    void EndChild();

private:
    /* The sink, or E_POINTER raised. */
    INamedValueSink* Sink() const;

    INamedValueSink* m_sink;
    IDispatch* m_element;
};

/* Holds one reference for a scope. */
template <class T>
class OrvComRef {
public:
    explicit OrvComRef(T* p) : m_p(p) {}
    ~OrvComRef()
    {
        if (m_p)
            m_p->Release();
    }
    OrvComRef(const OrvComRef&) = delete;
    OrvComRef& operator=(const OrvComRef&) = delete;
    T* get() const { return m_p; }

private:
    T* m_p;
};

/* ---- value writers ---- */

/* Puts `value` under `name` on the current element, then clears `value`
 * (also when the sink failed; a failure to clear is raised too). */
void WriteNamedVariant(COrvWriterContext& tree, const wchar_t* name, VARIANT& value);
/* VT_UNKNOWN with one reference added for the call. */
void WriteNamedObject(COrvWriterContext& tree, const wchar_t* name, IUnknown* object);
void WriteNamedLong(COrvWriterContext& tree, const wchar_t* name, long value, long def);
/* Exact comparison. */
void WriteNamedDouble(COrvWriterContext& tree, const wchar_t* name, double value, double def);
/* The same text pointer counts as equal, two texts are compared by content,
 * an absent (null) and a present text differ. */
void WriteNamedString(COrvWriterContext& tree, const wchar_t* name, const wchar_t* text, const wchar_t* def);
/* Written (as VARIANT_TRUE for any non-zero value) when the two 32-bit
 * values differ. */
void WriteNamedBool(COrvWriterContext& tree, const wchar_t* name, BOOL value, BOOL def);
void WriteNamedLongAlways(COrvWriterContext& tree, const wchar_t* name, long value);
void WriteNamedDoubleAlways(COrvWriterContext& tree, const wchar_t* name, double value);
void WriteNamedBoolAlways(COrvWriterContext& tree, const wchar_t* name, BOOL value);
void WriteNamedShortAlways(COrvWriterContext& tree, const wchar_t* name, short value);
void WriteNamedCurrencyAlways(COrvWriterContext& tree, const wchar_t* name, CY value);
void WriteNamedStringAlways(COrvWriterContext& tree, const wchar_t* name, const wchar_t* text);

/* ---- enumerated values ---- */

/* The object that carries an enumerated value: a copy of the constant's
 * name and the value.  Its count starts at 0; the last Release deletes it. */
class EnumValueObject final : public IEnumValueObject {
public:
    /* Raises the memory exception when the name cannot be copied. */
    EnumValueObject(const wchar_t* name, short value);

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetName(LPOLESTR* name) override;
    STDMETHODIMP GetValue(SHORT* value) override;

    /* Objects alive now (for tests of their lifetime). */
    static LONG LiveCount();

private:
    ~EnumValueObject();
    LONG m_refs;
    wchar_t* m_name;
    short m_value;
};

/* One constant of an enumeration. */
struct OrvEnumConstant {
    short value;
    const wchar_t* name;
};

/* The constants of one type-library enumeration. */
struct OrvEnumNames {
    const wchar_t* enumeration;
    const OrvEnumConstant* constants;
    int count;
};

/* The constant name of `value`, or null when the enumeration has none. */
const wchar_t* OrvEnumConstantName(const OrvEnumNames& names, short value);

/* When value != def: an EnumValueObject with the constant's name and the
 * value, written with WriteNamedObject (a value without a constant writes
 * nothing). */
void WriteNamedEnum(COrvWriterContext& tree, const wchar_t* name, const OrvEnumNames& names, short value,
                    short def);

extern const OrvEnumNames OrvBorderTypeNames;
extern const OrvEnumNames OrvImageLayoutNames;
extern const OrvEnumNames OrvAnchorNames;
extern const OrvEnumNames OrvAdjustNames;
extern const OrvEnumNames OrvAttachMethodNames;
extern const OrvEnumNames OrvOrientationNames;
extern const OrvEnumNames OrvChartTypeNames;
extern const OrvEnumNames OrvDataLayoutNames;
extern const OrvEnumNames OrvAnnotationMethodNames;
extern const OrvEnumNames OrvLinePatternNames;
extern const OrvEnumNames OrvShapeNames;
extern const OrvEnumNames OrvBarFormatNames;
extern const OrvEnumNames OrvLegendTypeNames;
extern const OrvEnumNames OrvPlaneNames;
extern const OrvEnumNames OrvZoneMethodNames;
extern const OrvEnumNames OrvDistributionRangeNames;
extern const OrvEnumNames OrvStrokeFontNames;
extern const OrvEnumNames OrvFontRotationNames;
extern const OrvEnumNames OrvAnnotationPositionNames;

void WriteEnumBorder(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumImageLayout(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumAnchor(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumAdjust(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumAttachMethod(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumOrientation(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumChartType(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumDataType(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumAnnotationMethod(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumLinePattern(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumSymbolShape(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumBarFormat(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumLegendType(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumPlane(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumZoneMethod(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumDistributionRange(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumStrokeFont(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumFontRotation(COrvWriterContext& tree, const wchar_t* name, short value, short def);
void WriteEnumAnnotationPosition(COrvWriterContext& tree, const wchar_t* name, short value, short def);

/* ---- elements and calls ---- */

/* Attaches `element` under `name` on the current element (a property get
 * that yields it). */
void ReadNamedValue(COrvWriterContext& tree, const wchar_t* name, IDispatch* element);
/* A child's values begin and end. */
void BeginNamedChild(COrvWriterContext& tree);
void EndNamedChild(COrvWriterContext& tree);
/* A method call by name on the current element with `argc` arguments given
 * in their natural order, yielding `yields` (or nothing). */
void DispatchInvokeByName(COrvWriterContext& tree, const wchar_t* name, UINT argc, const VARIANT* args,
                          IDispatch* yields);

/* Null in, null out; otherwise `source` is queried for `iid` (a failure is
 * raised as a COM exception) and released. */
void ComPtrQueryInterface(IUnknown* source, REFIID iid, void** result);

#endif
