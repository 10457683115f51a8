/*
 * Reads and writes a stroke font and its size through one of two routes, chosen by owner kind.
 * ValueOwner makes the choice: it returns the owner that keeps the values, or null when they are
 * engine resources, and raises an error when there is no route. The getters and setters branch on
 * that result, and saving, loading and the default test are built on them. TrueTypeFont makes a
 * similar choice for the font object but falls back to the embedded one without an error.
 */
#include "objects/cubefont.h"

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "control/version.h"

namespace {

enum { kStrokeFont = 0, kStrokeSize = 1 };

const short kDefaultStroke = 13;
const long kDefaultSize = 80;
const long kMinSize = 1;
const long kMaxSize = 1000;

/* Where an owner kind keeps the values. */
enum Place { PLACE_ENGINE, PLACE_OWNER };

struct OwnerPath {
    int kind;
    Place place;
};

const OwnerPath kPaths[] = {
    { ORV_OWNER_X_AXIS, PLACE_ENGINE },
    { ORV_OWNER_Y_AXIS, PLACE_ENGINE },
    { ORV_OWNER_Z_AXIS, PLACE_ENGINE },
    { ORV_OWNER_LABEL, PLACE_OWNER },
};

const OwnerPath* PathOf(int kind)
{
    for (const OwnerPath& p : kPaths) {
        if (p.kind == kind)
            return &p;
    }
    return nullptr;
}

/* The engine rows (the three axes share the same pair of fonts). */
const int kEngineKinds[] = { ORV_OWNER_X_AXIS, ORV_OWNER_Y_AXIS, ORV_OWNER_Z_AXIS };
const int kIndices[] = { ORV_INDEX_AXIS_FONT, ORV_INDEX_AXIS_TITLE_FONT };

/* ids[(property * 3 + row) * 2 + column]: annotation font, title font. */
const WORD kIds[] = {
    AXIS_STROKE_FONT, AXIS_TITLE_STROKE_FONT,
    AXIS_STROKE_FONT, AXIS_TITLE_STROKE_FONT,
    AXIS_STROKE_FONT, AXIS_TITLE_STROKE_FONT,
    AXIS_STROKE_SIZE, AXIS_TITLE_STROKE_SIZE,
    AXIS_STROKE_SIZE, AXIS_TITLE_STROKE_SIZE,
    AXIS_STROKE_SIZE, AXIS_TITLE_STROKE_SIZE,
};

// Two properties, three rows, two columns. The size (property 1) of the second axis (row 1) for
// its title (column 1) is entry (1 * 3 + 1) * 2 + 1 = 9, AXIS_TITLE_STROKE_SIZE.
const OrvResourceTable kTable = { kIds, 2, 3, 2 };

}  // namespace

CCubeFont::CCubeFont() { m_trueType.SetLifetimeOwner(this); }

int CCubeFont::Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind, int ownerIndex)
{
    int index = COrvCmdTarget::Init(control, parent, chart, ownerKind, ownerIndex);
    // The font's parent is this cube font, not the cube font's own parent; without a control it
    // gets no parent at all.
    m_trueType.Init(control, control ? this : nullptr, chart, ownerKind, ownerIndex);
    return index;
}

void CCubeFont::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    // Binding keeps the owner index set earlier; a null control resets it to -1, so no engine font
    // is matched any more.
    Init(control, parent, chart, ownerKind, control ? m_ownerIndex : -1);
}

int CCubeFont::MapOwnerKind(int ownerKind) { return OrvMapKey(kEngineKinds, 3, ownerKind); }

int CCubeFont::MapIndex(int ownerIndex) { return OrvMapKey(kIndices, 2, ownerIndex); }

WORD CCubeFont::LookupResourceId(int property, int row, int column)
{
    return OrvLookupResource(kTable, property, row, column);
}

// Asks with TRUE, so an owner index without an engine font raises an error; GetEngineFontId asks
// with FALSE and gets ORV_NO_RESOURCE.
WORD CCubeFont::Resource(int property) { return GetResourceId(property, m_ownerKind, m_ownerIndex, TRUE); }

WORD CCubeFont::GetEngineFontId() { return GetResourceId(kStrokeFont, m_ownerKind, m_ownerIndex, FALSE); }

COrvCubeFontOwner* CCubeFont::ValueOwner()
{
    const OwnerPath* path = PathOf(m_ownerKind);
    /* A font that left its owner (a removed chart label's) reaches
     * nothing. */
    if (!path && !m_control)
        OrvThrowControlError(tqErrorNotConnected);
    if (!path)
        ThrowError(tqErrorNoSuchProperty);
    // Null is a valid answer and tells the caller to use the engine's resources. The owner index
    // is not checked here; that is left to Resource.
    if (path->place == PLACE_ENGINE)
        return nullptr;
    RequireControl();
    COrvCubeFontOwner* owner = dynamic_cast<COrvCubeFontOwner*>(m_parent);
    if (!owner)
        ThrowError(tqErrorNoSuchProperty);
    return owner;
}

short CCubeFont::GetStroke()
{
    if (COrvCubeFontOwner* owner = ValueOwner())
        return owner->GetCubeStrokeFont();
    short font = 0;
    GetShortValue(Resource(kStrokeFont), &font);
    return font;
}

void CCubeFont::SetStroke(long font)
{
    COrvCubeFontOwner* owner = ValueOwner();
    // The resource is resolved before the value is checked, so an owner without a stroke font
    // reports the missing property even when the value is bad too. The cast to short below relies
    // on the enum check having passed.
    WORD id = owner ? ORV_NO_RESOURCE : Resource(kStrokeFont);
    CallControl(font, ORV_ENUM_STROKE_FONT, TRUE);
    if (owner)
        owner->SetCubeStrokeFont((short)font);
    else
        SetValue(id, (short)font);
}

long CCubeFont::GetSize()
{
    if (COrvCubeFontOwner* owner = ValueOwner())
        return owner->GetCubeStrokeSize();
    long size = 0;
    COrvCmdTarget::GetValue(Resource(kStrokeSize), &size);
    return size;
}

void CCubeFont::SetSize(long size)
{
    COrvCubeFontOwner* owner = ValueOwner();
    WORD id = owner ? ORV_NO_RESOURCE : Resource(kStrokeSize);
    // Checked here for both routes, so an owner that keeps its own record receives only sizes from
    // 1 to 1000.
    if (size < kMinSize || size > kMaxSize)
        ThrowError(tqErrorOutOfRange);
    if (owner)
        owner->SetCubeStrokeSize(size);
    else
        SetValueLong(id, size);
}

COrvFont& CCubeFont::TrueTypeFont()
{
    const OwnerPath* path = PathOf(m_ownerKind);
    // A label's own font object stands in for the embedded one. If the parent does not offer the
    // owner interface, the embedded font is used.
    if (path && path->place == PLACE_OWNER) {
        if (COrvCubeFontOwner* owner = dynamic_cast<COrvCubeFontOwner*>(m_parent))
            return owner->CubeTrueTypeFont();
    }
    return m_trueType;
}

IFontDisp* CCubeFont::GetTrueType() { return TrueTypeFont().GetFont(); }

void CCubeFont::SetTrueType(IDispatch* font) { TrueTypeFont().SetFont(font); }

void CCubeFont::PropExchange(CPropExchange* px)
{
    bool loading = px->IsLoading() != FALSE;
    const OwnerPath* path = PathOf(m_ownerKind);
    bool ownRecord = path && path->place == PLACE_OWNER;
    bool oldState = loading && m_control && m_control->GetLoadedVersion() < OrvVersions::V6_0_1;
    // The font object is skipped when the owner keeps the record, and when loading a state older
    // than V6_0_1. Reading it from such a state would break the order of the values that follow.
    if (!ownRecord && !oldState)
        m_trueType.PropExchange(px);
    // Loading starts from the default and does not read the present value, so a state without the
    // entry resets the font to 13.
    short stroke = loading ? kDefaultStroke : GetStroke();
    PX_Short(px, L"Type", stroke, kDefaultStroke);
    if (loading)
        SetStroke(stroke);
    long size = loading ? kDefaultSize : GetSize();
    PX_Long(px, L"Size", size, kDefaultSize);
    if (loading)
        SetSize(size);
}

BOOL CCubeFont::IsDefault()
{
    return GetStroke() == kDefaultStroke && GetSize() == kDefaultSize && TrueTypeFont().IsDefault();
}

void CCubeFont::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteEnumStrokeFont(tree, L"Stroke", GetStroke(), kDefaultStroke);
    WriteNamedLong(tree, L"Size", GetSize(), kDefaultSize);
    SaveChildToBag(tree, L"TrueType", &TrueTypeFont());
}

ORV_OBJECT_INTERFACE_MAP(CCubeFont, IID_ICubeFont_Dual, DIID_ICubeFont)

#define CUBE_FONT_IID IID_ICubeFont_Dual

ORV_DUAL_PARENT_GET(CCubeFont::XCubeFont, CUBE_FONT_IID)
ORV_DUAL_VALUE_PROPERTY(CCubeFont::XCubeFont, CUBE_FONT_IID, Type, StrokeFontConstants, long, GetStroke, SetStroke)
ORV_DUAL_VALUE_PROPERTY(CCubeFont::XCubeFont, CUBE_FONT_IID, _Type, StrokeFontConstants, long, GetStroke, SetStroke)
ORV_DUAL_VALUE_PROPERTY(CCubeFont::XCubeFont, CUBE_FONT_IID, Size, long, long, GetSize, SetSize)
ORV_DUAL_VALUE_PROPERTY(CCubeFont::XCubeFont, CUBE_FONT_IID, Stroke, StrokeFontConstants, long, GetStroke, SetStroke)

STDMETHODIMP CCubeFont::XCubeFont::get_TrueType(IFontDisp** value)
{
    return OrvDualGetValue(m_owner, CUBE_FONT_IID, value, [&] { return This()->GetTrueType(); });
}

STDMETHODIMP CCubeFont::XCubeFont::putref_TrueType(IFontDisp* value)
{
    return OrvDualGuard(m_owner, CUBE_FONT_IID, [&] { This()->SetTrueType(value); });
}
