/*
 * Maps positions and sizes onto engine resources. A derived long turns its owner kind into a table
 * row and its owner index into a column; the property code then selects the id to read, the id to
 * write or the use-default flag. A location binds its four derived longs with one shared owner
 * kind and a different index each, then passes exchange, default test and named writing on to
 * them. Binding has to come first, since the ids depend on it.
 */
#include "objects/location.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"

namespace {

enum { kRead = 0, kWrite = 1, kUseDefault = 2 };

/* Rows by owner kind, columns by owner index. */
const int kOwnerKinds[] = { ORV_OWNER_GRAPH, ORV_OWNER_HEADER, ORV_OWNER_FOOTER, ORV_OWNER_LEGEND };
// The order here is the column order of kIds, and the order of kOwnerKinds is its row order;
// changing one without the other sends lookups to the wrong resource.
const int kIndices[] = { ORV_INDEX_LEFT, ORV_INDEX_TOP, ORV_INDEX_WIDTH, ORV_INDEX_HEIGHT };

const WORD N = ORV_NO_RESOURCE;

/* ids[(property * 4 + row) * 4 + column]. */
const WORD kIds[] = {
    /* the value as read */
    GRAPH_X, GRAPH_Y, GRAPH_WIDTH, GRAPH_HEIGHT,
    HEADER_X, HEADER_Y, HEADER_WIDTH, HEADER_HEIGHT,
    FOOTER_X, FOOTER_Y, FOOTER_WIDTH, FOOTER_HEIGHT,
    LEGEND_X, LEGEND_Y, LEGEND_WIDTH, LEGEND_HEIGHT,
    /* the value as written */
    GRAPH_X, GRAPH_Y, GRAPH_WIDTH, GRAPH_HEIGHT,
    HEADER_X, HEADER_Y, N, N,
    FOOTER_X, FOOTER_Y, N, N,
    LEGEND_X, LEGEND_Y, N, N,
    /* the use-default flag */
    GRAPH_X_USE_DEFAULT, GRAPH_Y_USE_DEFAULT, GRAPH_WIDTH_USE_DEFAULT, GRAPH_HEIGHT_USE_DEFAULT,
    HEADER_X_USE_DEFAULT, HEADER_Y_USE_DEFAULT, N, N,
    FOOTER_X_USE_DEFAULT, FOOTER_Y_USE_DEFAULT, N, N,
    LEGEND_X_USE_DEFAULT, LEGEND_Y_USE_DEFAULT, N, N,
};

// Three properties of four rows and four columns make 48 ids. Writing the legend's top is property
// 1, row 3, column 1: (1 * 4 + 3) * 4 + 1 = 29, which is LEGEND_Y in the second block.
const OrvResourceTable kTable = { kIds, 3, 4, 4 };

}  // namespace

/* ---- CDerivedLong ---- */

int CDerivedLong::MapOwnerKind(int ownerKind) { return OrvMapKey(kOwnerKinds, 4, ownerKind); }

int CDerivedLong::MapIndex(int ownerIndex) { return OrvMapKey(kIndices, 4, ownerIndex); }

WORD CDerivedLong::LookupResourceId(int property, int row, int column)
{
    return OrvLookupResource(kTable, property, row, column);
}

// The final FALSE keeps a missing resource from raising an error, so PropExchange and IsComputed
// can test for it; the getters and setters pass TRUE.
WORD CDerivedLong::Resource(int property) { return GetResourceId(property, m_ownerKind, m_ownerIndex, FALSE); }

long CDerivedLong::GetValue()
{
    long value = 0;
    // The qualified name is needed because this class's own GetValue() hides the base's.
    COrvCmdTarget::GetValue(GetResourceId(kRead, m_ownerKind, m_ownerIndex, TRUE), &value);
    return value;
}

void CDerivedLong::SetValue(long value)
{
    SetValueLong(GetResourceId(kWrite, m_ownerKind, m_ownerIndex, TRUE), value);
}

BOOL CDerivedLong::GetIsDefault()
{
    long flag = 0;
    COrvCmdTarget::GetValue(GetResourceId(kUseDefault, m_ownerKind, m_ownerIndex, TRUE), &flag);
    return flag ? TRUE : FALSE;
}

void CDerivedLong::SetIsDefault(BOOL computed)
{
    SetValueLong(GetResourceId(kUseDefault, m_ownerKind, m_ownerIndex, TRUE), computed ? 1 : 0);
}

// A title's or the legend's width and height have neither a write id nor a flag id, so both blocks
// are skipped and nothing is exchanged for them.
void CDerivedLong::PropExchange(CPropExchange* px)
{
    /* The value first: loading a computed value fixes it, and the flag
     * that follows makes it computed again.  A computed value is a
     * by-product of the last layout (none at all before the first one): the
     * state holds only a value the client fixed, so that two saves of an
     * unchanged chart are the same bytes. */
    if (Resource(kWrite) != ORV_NO_RESOURCE) {
        long value = px->IsLoading() || IsComputed() ? 0 : GetValue();
        PX_Long(px, L"Value", value, 0);
        if (px->IsLoading())
            SetValue(value);
    }
    if (Resource(kUseDefault) != ORV_NO_RESOURCE) {
        // A state without a stored flag loads as TRUE, which hands the value back to the layout.
        BOOL computed = px->IsLoading() ? TRUE : GetIsDefault();
        PX_Bool(px, L"IsDefault", computed, TRUE);
        if (px->IsLoading())
            SetIsDefault(computed);
    }
}

bool CDerivedLong::IsComputed()
{
    // The resource test must stay first: GetIsDefault raises an error for a value that has no
    // flag.
    return Resource(kUseDefault) != ORV_NO_RESOURCE && GetIsDefault();
}

void CDerivedLong::WriteNamedProperties(COrvWriterContext& tree)
{
    // Only a fixed value is written. The test raises an error for a value without a flag, which is
    // why CLocation leaves out the sizes that cannot be fixed.
    if (!GetIsDefault())
        WriteNamedLongAlways(tree, L"Value", GetValue());
}

ORV_OBJECT_INTERFACE_MAP(CDerivedLong, IID_IDerivedLong_Dual, DIID_IDerivedLong)

ORV_DUAL_PARENT_GET(CDerivedLong::XDerivedLong, IID_IDerivedLong_Dual)
ORV_DUAL_VALUE_PROPERTY(CDerivedLong::XDerivedLong, IID_IDerivedLong_Dual, Value, long, long, GetValue, SetValue)
ORV_DUAL_VALUE_PROPERTY(CDerivedLong::XDerivedLong, IID_IDerivedLong_Dual, _Value, long, long, GetValue, SetValue)
ORV_DUAL_BOOL_PROPERTY(CDerivedLong::XDerivedLong, IID_IDerivedLong_Dual, IsDefault, GetIsDefault, SetIsDefault)

/* ---- CLocation ---- */

CLocation::CLocation()
{
    // The four values are embedded, so an interface handed out for one of them is usable only
    // while this location exists; the lifetime owner is set before any can be asked for.
    CDerivedLong* members[] = { &m_left, &m_top, &m_width, &m_height };
    for (CDerivedLong* m : members)
        m->SetLifetimeOwner(this);
}

void CLocation::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    m_left.Init(control, this, chart, ownerKind, ORV_INDEX_LEFT);
    m_top.Init(control, this, chart, ownerKind, ORV_INDEX_TOP);
    m_width.Init(control, this, chart, ownerKind, ORV_INDEX_WIDTH);
    m_height.Init(control, this, chart, ownerKind, ORV_INDEX_HEIGHT);
}

bool CLocation::SizeIsFixable() const
{
    // These are the kinds whose width and height are N in the write and flag blocks of kIds. The
    // two must agree: a kind missing here would make IsDefault and WriteNamedProperties ask for a
    // flag that does not exist.
    return m_ownerKind != ORV_OWNER_HEADER && m_ownerKind != ORV_OWNER_FOOTER && m_ownerKind != ORV_OWNER_LEGEND;
}

void CLocation::PropExchange(CPropExchange* px)
{
    m_left.PropExchange(px);
    m_top.PropExchange(px);
    m_width.PropExchange(px);
    m_height.PropExchange(px);
}

BOOL CLocation::IsDefault()
{
    // SizeIsFixable guards the two size tests, since IsDefault on a size without a flag raises an
    // error instead of answering.
    if (SizeIsFixable() && (!m_height.IsDefault() || !m_width.IsDefault()))
        return FALSE;
    return m_top.IsDefault() && m_left.IsDefault();
}

void CLocation::WriteNamedProperties(COrvWriterContext& tree)
{
    if (SizeIsFixable()) {
        SaveChildToBag(tree, L"Height", &m_height);
        SaveChildToBag(tree, L"Width", &m_width);
    }
    SaveChildToBag(tree, L"Top", &m_top);
    SaveChildToBag(tree, L"Left", &m_left);
}

ORV_OBJECT_INTERFACE_MAP(CLocation, IID_ILocation_Dual, DIID_ILocation)

ORV_DUAL_PARENT_GET(CLocation::XLocation, IID_ILocation_Dual)
ORV_DUAL_OBJECT_GET(CLocation::XLocation, IID_ILocation_Dual, Left, IDerivedLong_Dual, IID_IDerivedLong_Dual, GetLeft)
ORV_DUAL_OBJECT_GET(CLocation::XLocation, IID_ILocation_Dual, Top, IDerivedLong_Dual, IID_IDerivedLong_Dual, GetTop)
ORV_DUAL_OBJECT_GET(CLocation::XLocation, IID_ILocation_Dual, Width, IDerivedLong_Dual, IID_IDerivedLong_Dual,
                    GetWidth)
ORV_DUAL_OBJECT_GET(CLocation::XLocation, IID_ILocation_Dual, Height, IDerivedLong_Dual, IID_IDerivedLong_Dual,
                    GetHeight)
