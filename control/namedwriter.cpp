#include "control/namedwriter.h"

#include "classlib/exceptions.h"

#include <cwchar>
#include <new>
#include <vector>

/* ---- the writer context ---- */

COrvWriterContext::COrvWriterContext(INamedValueSink* sink, IDispatch* element) : m_sink(sink), m_element(element)
{
    if (m_sink)
        m_sink->AddRef();
    if (m_element)
        m_element->AddRef();
}

COrvWriterContext::COrvWriterContext(const COrvWriterContext& other) : COrvWriterContext(other.m_sink, other.m_element)
{
}

COrvWriterContext& COrvWriterContext::operator=(const COrvWriterContext& other)
{
    if (this != &other) {
        if (other.m_sink)
            other.m_sink->AddRef();
        if (m_sink)
            m_sink->Release();
        m_sink = other.m_sink;
        SetElement(other.m_element);
    }
    return *this;
}

COrvWriterContext::~COrvWriterContext()
{
    if (m_element)
        m_element->Release();
    if (m_sink)
        m_sink->Release();
}

void COrvWriterContext::SetElement(IDispatch* element)
{
    if (element)
        element->AddRef();
    if (m_element)
        m_element->Release();
    m_element = element;
}

COrvWriterContext COrvWriterContext::WithElement(IDispatch* element) const
{
    return COrvWriterContext(m_sink, element);
}

INamedValueSink* COrvWriterContext::GetSink() const
{
    if (m_sink)
        m_sink->AddRef();
    return m_sink;
}

INamedValueSink* COrvWriterContext::Sink() const
{
    if (!m_sink)
        OrvThrowComException(E_POINTER);
    return m_sink;
}

namespace {

void Check(HRESULT hr)
{
    if (FAILED(hr))
        OrvThrowComException(hr);
}

}  // namespace

IDispatch* COrvWriterContext::CreateElement(const wchar_t* typeText, const wchar_t* elementName)
{
    INamedValueSink* sink = Sink();
    VARIANT none;
    VariantInit(&none);
    IDispatch* element = nullptr;
    HRESULT hr = sink->CreateElement(typeText, VT_DISPATCH, elementName, none, &element);
    if (FAILED(hr)) {
        if (element)
            element->Release();
        OrvThrowComException(hr);
    }
    return element;
}

void COrvWriterContext::InvokeNamed(const wchar_t* name, WORD flags, DISPPARAMS* params, IDispatch* yields)
{
    Check(Sink()->InvokeNamed(m_element, name, flags, params, yields));
}

void COrvWriterContext::BeginChild() { Check(Sink()->BeginChild()); }

void COrvWriterContext::EndChild() { Check(Sink()->EndChild()); }

/* ---- value writers ---- */

void WriteNamedVariant(COrvWriterContext& tree, const wchar_t* name, VARIANT& value)
{
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params = { &value, &putId, 1, 1 };
    HRESULT hr = S_OK;
    try {
        tree.InvokeNamed(name, DISPATCH_PROPERTYPUT, &params, nullptr);
    } catch (const COrvComException& e) {
        hr = e.Status();
    }
    HRESULT cleared = VariantClear(&value);
    Check(hr);
    Check(cleared);
}

namespace {

/* A VARIANT of type `vt` filled by `set`, written and cleared. */
template <class Set>
void WriteTyped(COrvWriterContext& tree, const wchar_t* name, VARTYPE vt, Set&& set)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = vt;
    set(v);
    WriteNamedVariant(tree, name, v);
}

}  // namespace

void WriteNamedObject(COrvWriterContext& tree, const wchar_t* name, IUnknown* object)
{
    if (object)
        object->AddRef();
    WriteTyped(tree, name, VT_UNKNOWN, [&](VARIANT& v) { V_UNKNOWN(&v) = object; });
}

void WriteNamedLongAlways(COrvWriterContext& tree, const wchar_t* name, long value)
{
    WriteTyped(tree, name, VT_I4, [&](VARIANT& v) { V_I4(&v) = value; });
}

void WriteNamedDoubleAlways(COrvWriterContext& tree, const wchar_t* name, double value)
{
    WriteTyped(tree, name, VT_R8, [&](VARIANT& v) { V_R8(&v) = value; });
}

void WriteNamedBoolAlways(COrvWriterContext& tree, const wchar_t* name, BOOL value)
{
    WriteTyped(tree, name, VT_BOOL, [&](VARIANT& v) { V_BOOL(&v) = value ? VARIANT_TRUE : VARIANT_FALSE; });
}

void WriteNamedShortAlways(COrvWriterContext& tree, const wchar_t* name, short value)
{
    WriteTyped(tree, name, VT_I2, [&](VARIANT& v) { V_I2(&v) = value; });
}

void WriteNamedCurrencyAlways(COrvWriterContext& tree, const wchar_t* name, CY value)
{
    WriteTyped(tree, name, VT_CY, [&](VARIANT& v) { V_CY(&v) = value; });
}

void WriteNamedStringAlways(COrvWriterContext& tree, const wchar_t* name, const wchar_t* text)
{
    BSTR copy = nullptr;
    if (text) {
        copy = SysAllocString(text);
        if (!copy)
            OrvThrowMemoryException();
    }
    WriteTyped(tree, name, VT_BSTR, [&](VARIANT& v) { V_BSTR(&v) = copy; });
}

void WriteNamedLong(COrvWriterContext& tree, const wchar_t* name, long value, long def)
{
    if (value != def)
        WriteNamedLongAlways(tree, name, value);
}

void WriteNamedDouble(COrvWriterContext& tree, const wchar_t* name, double value, double def)
{
    if (value != def)
        WriteNamedDoubleAlways(tree, name, value);
}

void WriteNamedString(COrvWriterContext& tree, const wchar_t* name, const wchar_t* text, const wchar_t* def)
{
    if (text == def)
        return;
    if (text && def && wcscmp(text, def) == 0)
        return;
    WriteNamedStringAlways(tree, name, text);
}

void WriteNamedBool(COrvWriterContext& tree, const wchar_t* name, BOOL value, BOOL def)
{
    if (value != def)
        WriteNamedBoolAlways(tree, name, value);
}

/* ---- the enumerated-value object ---- */

namespace {
LONG g_liveEnumValues = 0;
}

EnumValueObject::EnumValueObject(const wchar_t* name, short value) : m_refs(0), m_name(nullptr), m_value(value)
{
    size_t n = name ? wcslen(name) : 0;
    m_name = new (std::nothrow) wchar_t[n + 1];
    if (!m_name)
        OrvThrowMemoryException();
    if (n)
        wmemcpy(m_name, name, n);
    m_name[n] = L'\0';
    InterlockedIncrement(&g_liveEnumValues);
}

EnumValueObject::~EnumValueObject()
{
    delete[] m_name;
    InterlockedDecrement(&g_liveEnumValues);
}

LONG EnumValueObject::LiveCount() { return g_liveEnumValues; }

STDMETHODIMP EnumValueObject::QueryInterface(REFIID iid, void** result)
{
    if (!result)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IEnumValueObject)) {
        *result = static_cast<IEnumValueObject*>(this);
        AddRef();
        return S_OK;
    }
    *result = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) EnumValueObject::AddRef() { return (ULONG)InterlockedIncrement(&m_refs); }

STDMETHODIMP_(ULONG) EnumValueObject::Release()
{
    LONG n = InterlockedDecrement(&m_refs);
    if (n == 0)
        delete this;
    return (ULONG)n;
}

STDMETHODIMP EnumValueObject::GetName(LPOLESTR* name)
{
    if (!name)
        return E_POINTER;
    size_t bytes = (wcslen(m_name) + 1) * sizeof(wchar_t);
    *name = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (!*name)
        return E_OUTOFMEMORY;
    memcpy(*name, m_name, bytes);
    return S_OK;
}

STDMETHODIMP EnumValueObject::GetValue(SHORT* value)
{
    if (!value)
        return E_POINTER;
    *value = m_value;
    return S_OK;
}

/* ---- enumeration writers ---- */

const wchar_t* OrvEnumConstantName(const OrvEnumNames& names, short value)
{
    for (int i = 0; i < names.count; ++i) {
        if (names.constants[i].value == value)
            return names.constants[i].name;
    }
    return nullptr;
}

void WriteNamedEnum(COrvWriterContext& tree, const wchar_t* name, const OrvEnumNames& names, short value, short def)
{
    if (value == def)
        return;
    const wchar_t* constant = OrvEnumConstantName(names, value);
    if (!constant)
        return;
    EnumValueObject* fresh = new (std::nothrow) EnumValueObject(constant, value);
    if (!fresh)
        OrvThrowMemoryException();
    IEnumValueObject* held = nullptr;
    HRESULT hr = fresh->QueryInterface(IID_IEnumValueObject, reinterpret_cast<void**>(&held));
    if (FAILED(hr)) {
        /* Nothing holds the object: it goes now. */
        fresh->AddRef();
        fresh->Release();
        if (hr != E_NOINTERFACE)
            OrvThrowComException(hr);
    }
    OrvComRef<IEnumValueObject> ref(held);  /* the writer's reference, for the whole write */
    WriteNamedObject(tree, name, ref.get());
}

namespace {

#define ORV_ENUM_NAMES(var, enumeration, table) \
    const OrvEnumNames var = { enumeration, table, (int)(sizeof table / sizeof table[0]) }

const OrvEnumConstant kBorder[] = {
    { 0, L"tq3dBorderNone" },     { 1, L"tq3dBorder3DOut" },     { 2, L"tq3dBorder3DIn" },
    { 3, L"tq3dBorderShadow" },   { 4, L"tq3dBorderPlain" },     { 5, L"tq3dBorderEtchedIn" },
    { 6, L"tq3dBorderEtchedOut" }, { 7, L"tq3dBorderFrameIn" },  { 8, L"tq3dBorderFrameOut" },
    { 9, L"tq3dBorderBevel" },
};
const OrvEnumConstant kImageLayout[] = {
    { 1, L"tq3dImageCentered" },          { 2, L"tq3dImageTiled" },
    { 3, L"tq3dImageFitted" },            { 4, L"tq3dImageStretched" },
    { 5, L"tq3dImageStretchedToWidth" },  { 6, L"tq3dImageStretchedToHeight" },
    { 7, L"tq3dImageCropFitted" },
};
const OrvEnumConstant kAnchor[] = {
    { 1, L"tq3dAnchorEast" },       { 2, L"tq3dAnchorWest" },       { 16, L"tq3dAnchorNorth" },
    { 17, L"tq3dAnchorNorthEast" }, { 18, L"tq3dAnchorNorthWest" }, { 32, L"tq3dAnchorSouth" },
    { 33, L"tq3dAnchorSouthEast" }, { 34, L"tq3dAnchorSouthWest" },
};
const OrvEnumConstant kAdjust[] = {
    { 1, L"tq3dAdjustLeft" }, { 2, L"tq3dAdjustRight" }, { 3, L"tq3dAdjustCenter" },
};
const OrvEnumConstant kAttachMethod[] = {
    { 0, L"tq3dAttachDataIndex" }, { 1, L"tq3dAttachCoord" }, { 2, L"tq3dAttachDataCoord" },
};
const OrvEnumConstant kOrientation[] = {
    { 1, L"tq3dOrientVertical" }, { 2, L"tq3dOrientHorizontal" },
};
const OrvEnumConstant kChartType[] = {
    { 0, L"tq3dTypeSurface" }, { 1, L"tq3dTypeBar" }, { 2, L"tq3dTypeScatter" },
};
const OrvEnumConstant kDataLayout[] = {
    { 1, L"tq3dDataGrid" }, { 2, L"tq3dDataIrregularGrid" }, { 3, L"tq3dDataPoint" },
};
const OrvEnumConstant kAnnotationMethod[] = {
    { 1, L"tq3dAnnotateValues" }, { 2, L"tq3dAnnotateDataLabels" }, { 3, L"tq3dAnnotateValueLabels" },
};
const OrvEnumConstant kLinePattern[] = {
    { 1, L"tq3dLineNone" },      { 2, L"tq3dLineSolid" },             { 3, L"tq3dLineLongDash" },
    { 4, L"tq3dLineDotted" },    { 5, L"tq3dLineShortDash" },         { 6, L"tq3dLineLongShortLongDash" },
    { 7, L"tq3dLineDashDot" },
};
const OrvEnumConstant kShape[] = {
    { 1, L"tq3dShapeNone" },           { 2, L"tq3dShapeDot" },
    { 3, L"tq3dShapeBox" },            { 4, L"tq3dShapeTriangle" },
    { 5, L"tq3dShapeDiamond" },        { 6, L"tq3dShapeStar" },
    { 7, L"tq3dShapeVerticalLine" },   { 8, L"tq3dShapeHorizontalLine" },
    { 9, L"tq3dShapeCross" },          { 10, L"tq3dShapeCircle" },
    { 11, L"tq3dShapeSquare" },        { 12, L"tq3dShapeInvertTriangle" },
    { 13, L"tq3dShapeDiagonalCross" }, { 14, L"tq3dShapeOpenTriangle" },
    { 15, L"tq3dShapeOpenDiamond" },   { 16, L"tq3dShapeOpenInvertTriangle" },
};
const OrvEnumConstant kBarFormat[] = {
    { 0, L"tq3dBarFixed" }, { 1, L"tq3dBarHistogram" },
};
const OrvEnumConstant kLegendType[] = {
    { 1, L"tq3dLegendTypeStepped" }, { 2, L"tq3dLegendTypeContinuous" },
};
const OrvEnumConstant kPlane[] = {
    { 1, L"tq3dXYPlane" }, { 2, L"tq3dXZPlane" }, { 4, L"tq3dYZPlane" },
};
const OrvEnumConstant kZoneMethod[] = {
    { 0, L"tq3dZoneContours" }, { 1, L"tq3dZoneCells" },
};
const OrvEnumConstant kDistributionRange[] = {
    { 1, L"tq3dDistributionRangeData" }, { 2, L"tq3dDistributionRangeAll" },
};
const OrvEnumConstant kStrokeFont[] = {
    { 0, L"tq3dCyrillicComplex" },     { 1, L"tq3dGothicEnglish" },    { 2, L"tq3dGothicGerman" },
    { 3, L"tq3dGothicItalian" },       { 4, L"tq3dGreekComplex" },     { 5, L"tq3dGreekComplexSmall" },
    { 6, L"tq3dGreekSimplex" },        { 7, L"tq3dItalicComplex" },    { 8, L"tq3dItalicComplexSmall" },
    { 9, L"tq3dItalicTriplex" },       { 10, L"tq3dRomanComplex" },    { 11, L"tq3dRomanComplexSmall" },
    { 12, L"tq3dRomanDuplex" },        { 13, L"tq3dRomanSimplex" },    { 14, L"tq3dRomanTriplex" },
    { 15, L"tq3dScriptComplex" },      { 16, L"tq3dScriptSimplex" },
};
const OrvEnumConstant kFontRotation[] = {
    { 0, L"tq3dFontRotationNone" }, { 1, L"tq3dFontRotation2D" }, { 2, L"tq3dFontRotation3D" },
};
const OrvEnumConstant kAnnotationPosition[] = {
    { 0, L"tq3dAnnotationPositionBoth" }, { 1, L"tq3dAnnotationPositionNear" },
    { 2, L"tq3dAnnotationPositionFar" },  { 3, L"tq3dAnnotationPositionNone" },
};

}  // namespace

ORV_ENUM_NAMES(OrvBorderTypeNames, L"BorderTypeConstants", kBorder);
ORV_ENUM_NAMES(OrvImageLayoutNames, L"ImageLayoutConstants", kImageLayout);
ORV_ENUM_NAMES(OrvAnchorNames, L"AnchorConstants", kAnchor);
ORV_ENUM_NAMES(OrvAdjustNames, L"AdjustConstants", kAdjust);
ORV_ENUM_NAMES(OrvAttachMethodNames, L"AttachMethodConstants", kAttachMethod);
ORV_ENUM_NAMES(OrvOrientationNames, L"OrientationConstants", kOrientation);
ORV_ENUM_NAMES(OrvChartTypeNames, L"ChartTypeConstants", kChartType);
ORV_ENUM_NAMES(OrvDataLayoutNames, L"DataLayoutConstants", kDataLayout);
ORV_ENUM_NAMES(OrvAnnotationMethodNames, L"AnnotationMethodConstants", kAnnotationMethod);
ORV_ENUM_NAMES(OrvLinePatternNames, L"LinePatternConstants", kLinePattern);
ORV_ENUM_NAMES(OrvShapeNames, L"ShapeConstants", kShape);
ORV_ENUM_NAMES(OrvBarFormatNames, L"BarFormatConstants", kBarFormat);
ORV_ENUM_NAMES(OrvLegendTypeNames, L"LegendTypeConstants", kLegendType);
ORV_ENUM_NAMES(OrvPlaneNames, L"PlaneConstants", kPlane);
ORV_ENUM_NAMES(OrvZoneMethodNames, L"ZoneMethodConstants", kZoneMethod);
ORV_ENUM_NAMES(OrvDistributionRangeNames, L"DistributionRangeConstants", kDistributionRange);
ORV_ENUM_NAMES(OrvStrokeFontNames, L"StrokeFontConstants", kStrokeFont);
ORV_ENUM_NAMES(OrvFontRotationNames, L"FontRotationConstants", kFontRotation);
ORV_ENUM_NAMES(OrvAnnotationPositionNames, L"AnnotationPositionConstants", kAnnotationPosition);

#define ORV_ENUM_WRITER(writer, names)                                                      \
    void writer(COrvWriterContext& tree, const wchar_t* name, short value, short def)        \
    {                                                                                        \
        WriteNamedEnum(tree, name, names, value, def);                                       \
    }

ORV_ENUM_WRITER(WriteEnumBorder, OrvBorderTypeNames)
ORV_ENUM_WRITER(WriteEnumImageLayout, OrvImageLayoutNames)
ORV_ENUM_WRITER(WriteEnumAnchor, OrvAnchorNames)
ORV_ENUM_WRITER(WriteEnumAdjust, OrvAdjustNames)
ORV_ENUM_WRITER(WriteEnumAttachMethod, OrvAttachMethodNames)
ORV_ENUM_WRITER(WriteEnumOrientation, OrvOrientationNames)
ORV_ENUM_WRITER(WriteEnumChartType, OrvChartTypeNames)
ORV_ENUM_WRITER(WriteEnumDataType, OrvDataLayoutNames)
ORV_ENUM_WRITER(WriteEnumAnnotationMethod, OrvAnnotationMethodNames)
ORV_ENUM_WRITER(WriteEnumLinePattern, OrvLinePatternNames)
ORV_ENUM_WRITER(WriteEnumSymbolShape, OrvShapeNames)
ORV_ENUM_WRITER(WriteEnumBarFormat, OrvBarFormatNames)
ORV_ENUM_WRITER(WriteEnumLegendType, OrvLegendTypeNames)
ORV_ENUM_WRITER(WriteEnumPlane, OrvPlaneNames)
ORV_ENUM_WRITER(WriteEnumZoneMethod, OrvZoneMethodNames)
ORV_ENUM_WRITER(WriteEnumDistributionRange, OrvDistributionRangeNames)
ORV_ENUM_WRITER(WriteEnumStrokeFont, OrvStrokeFontNames)
ORV_ENUM_WRITER(WriteEnumFontRotation, OrvFontRotationNames)
ORV_ENUM_WRITER(WriteEnumAnnotationPosition, OrvAnnotationPositionNames)

/* ---- elements and calls ---- */

void ReadNamedValue(COrvWriterContext& tree, const wchar_t* name, IDispatch* element)
{
    tree.InvokeNamed(name, DISPATCH_PROPERTYGET, nullptr, element);
}

void BeginNamedChild(COrvWriterContext& tree) { tree.BeginChild(); }

void EndNamedChild(COrvWriterContext& tree) { tree.EndChild(); }

void DispatchInvokeByName(COrvWriterContext& tree, const wchar_t* name, UINT argc, const VARIANT* args,
                          IDispatch* yields)
{
    /* DISPPARAMS hold the arguments last first. */
    std::vector<VARIANTARG> reversed(argc);
    for (UINT i = 0; i < argc; ++i)
        reversed[argc - 1 - i] = args[i];
    DISPPARAMS params = { argc ? reversed.data() : nullptr, nullptr, argc, 0 };
    tree.InvokeNamed(name, DISPATCH_METHOD, &params, yields);
}

void ComPtrQueryInterface(IUnknown* source, REFIID iid, void** result)
{
    if (!result)
        OrvThrowComException(E_POINTER);
    *result = nullptr;
    if (!source)
        return;
    HRESULT hr = source->QueryInterface(iid, result);
    source->Release();
    if (FAILED(hr)) {
        *result = nullptr;
        OrvThrowComException(hr);
    }
}
