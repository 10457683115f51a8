/* The data object at its owner's defaults, and its named form.
 *
 * The defaults are the owner's for every layout: elevation data starts as
 * the 20 x 20 sample grid, contour data empty.  A value equal to its
 * default is not recorded; the spacings and values go as indexed puts, so
 * replaying the form onto a fresh object of the same owner gives the same
 * data.
 */
#include "objects/data.h"

#include "control/namedwriter.h"
#include "objects/datasample.h"

namespace {

/* What a fresh object of an owner holds. */
struct OwnerDefaults {
    long rows, columns;
    double origin, step;
};

OwnerDefaults DefaultsOf(int ownerKind)
{
    if (ownerKind == ORV_OWNER_ELEVATION)
        return { ORV_SAMPLE_ROWS, ORV_SAMPLE_COLUMNS, ORV_SAMPLE_ORIGIN, ORV_SAMPLE_STEP };
    return { 0, 0, 0.0, 0.0 };
}

bool ServesChartGroup(int ownerKind) { return ownerKind == ORV_OWNER_ELEVATION || ownerKind == ORV_OWNER_CONTOUR_DATA; }

VARIANT Long(long value)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    return v;
}

/* Name(indices...) = value on the current element. */
void PutIndexed(COrvWriterContext& tree, const wchar_t* name, std::initializer_list<long> indices, double value)
{
    VARIANT args[3];
    UINT argc = 0;
    VariantInit(&args[argc]);
    V_VT(&args[argc]) = VT_R8;
    V_R8(&args[argc]) = value;
    ++argc;
    /* The arguments run backwards: the first index last. */
    for (auto it = indices.end(); it != indices.begin() && argc < 3;)
        args[argc++] = Long(*--it);
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params = { args, &putId, argc, 1 };
    tree.InvokeNamed(name, DISPATCH_PROPERTYPUT, &params, nullptr);
}

}  // namespace

BOOL CData::IsDefault()
{
    const int kind = GetOwnerKind();
    if (!ServesChartGroup(kind))
        return TRUE;
    const OwnerDefaults def = DefaultsOf(kind);
    if (m_layout != 1 || m_rowCount != def.rows || m_columnCount != def.columns || m_rowOrigin != def.origin ||
        m_columnOrigin != def.origin || !m_fileName.empty() || !m_saved || !m_series.empty() ||
        m_hole != ORV_DATA_HOLE || !m_dataPath.empty())
        return FALSE;
    if (kind != ORV_OWNER_ELEVATION)
        return TRUE;
    return GetRowDelta(1) == def.step && GetColumnDelta(1) == def.step && IsDefaultData();
}

void CData::WriteNamedProperties(COrvWriterContext& tree)
{
    const int kind = GetOwnerKind();
    /* A regular grid of no chart group has no defaults to differ from. */
    if (m_layout == 1 && !ServesChartGroup(kind))
        return;
    const OwnerDefaults def = DefaultsOf(kind);
    WriteNamedEnum(tree, L"Layout", OrvDataLayoutNames, m_layout, 1);
    if (m_layout == 3) {
        WriteNamedString(tree, L"FileName", m_fileName.c_str(), L"");
        WriteNamedBool(tree, L"IsSaved", m_saved, TRUE);
        WriteNamedLong(tree, L"NumSeries", GetNumSeries(), 0);
        WriteNamedDouble(tree, L"HoleValue", m_hole, ORV_DATA_HOLE);
        WriteNamedLong(tree, L"RowCount", m_rowCount, def.rows);
        WriteNamedLong(tree, L"ColumnCount", m_columnCount, def.columns);
        WriteNamedString(tree, L"DataPath", m_dataPath.c_str(), L"");
        WriteNamedSeries(tree);
        return;
    }
    WriteNamedLong(tree, L"RowCount", m_rowCount, def.rows);
    WriteNamedLong(tree, L"ColumnCount", m_columnCount, def.columns);
    WriteNamedDouble(tree, L"RowOrigin", m_rowOrigin, def.origin);
    WriteNamedDouble(tree, L"ColumnOrigin", m_columnOrigin, def.origin);
    WriteNamedString(tree, L"FileName", m_fileName.c_str(), L"");
    WriteNamedBool(tree, L"IsSaved", m_saved, TRUE);
    WriteNamedLong(tree, L"NumSeries", GetNumSeries(), 0);
    WriteNamedDouble(tree, L"HoleValue", m_hole, ORV_DATA_HOLE);
    WriteNamedString(tree, L"DataPath", m_dataPath.c_str(), L"");
    WriteNamedValues(tree);
}

void CData::WriteNamedValues(COrvWriterContext& tree)
{
    const int kind = GetOwnerKind();
    if (m_layout == 2) {
        for (long r = 1; r < m_rowCount; ++r)
            PutIndexed(tree, L"RowDelta", { r }, GetRowDelta(r));
        for (long c = 1; c < m_columnCount; ++c)
            PutIndexed(tree, L"ColumnDelta", { c }, GetColumnDelta(c));
    } else {
        const double step = DefaultsOf(kind).step;
        if (GetRowDelta(1) != step)
            PutIndexed(tree, L"RowDelta", { 1 }, GetRowDelta(1));
        if (GetColumnDelta(1) != step)
            PutIndexed(tree, L"ColumnDelta", { 1 }, GetColumnDelta(1));
        /* The sample surface itself needs no values. */
        if (kind == ORV_OWNER_ELEVATION && IsDefaultData())
            return;
    }
    if (!m_arrays.HasValues())
        return;
    for (long r = 1; r <= m_rowCount; ++r) {
        for (long c = 1; c <= m_columnCount; ++c)
            PutIndexed(tree, L"Value", { r, c }, GetDataValue(r, c));
    }
}

void CData::WriteNamedSeries(COrvWriterContext& tree)
{
    for (size_t s = 0; s < m_series.size(); ++s) {
        CDataCoordCollection* series = m_series[s];
        if (series->IsDefault())
            continue;
        std::wstring name = series->GetElementName();
        OrvComRef<IDispatch> element(tree.CreateElement((L"a" + name).c_str(), name.c_str()));
        VARIANT position = Long((long)s + 1);
        DISPPARAMS params = { &position, nullptr, 1, 0 };
        tree.InvokeNamed(L"PointSeries", DISPATCH_PROPERTYGET, &params, element.get());
        COrvWriterContext inner = tree.WithElement(element.get());
        BeginNamedChild(inner);
        series->WriteNamedProperties(inner);
        EndNamedChild(inner);
    }
}
