/*
 * Reads and changes one line's pattern, colour and width in the parent's record, keeping no copy
 * here. A getter fetches the whole record and returns one field; a setter goes through Update,
 * which reads the record, changes one field and writes the whole back. The table kLineOwners,
 * searched by owner index, decides whether widths are clamped, which colour a load falls back on
 * and where the default record comes from. An index missing from the table counts as having no
 * record.
 */
#include "objects/linestyle.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"

namespace {

/* What a line serves by its owner index. */
struct LineOwner {
    int index;
    bool clampWidth;    /* widths clamped to 0..100 */
    long exchangeColor; /* the colour a load without a stored one gives */
    bool askParent;     /* the default record is the parent's */
    OrvLineRecord def;  /* otherwise this one */
};

const LineOwner kLineOwners[] = {
    { ORV_STYLE_CONTOUR_LINE, false, 0xFFFFFF, false, { 2, 0, 1 } },
    /* A fresh chart's grid lines have the default colour -1. */
    { ORV_STYLE_GRID_LINE, true, -1, false, { 2, -1, 1 } },
    { ORV_STYLE_SERIES_LINE, true, 0, true, { 0, 0, 0 } },
};

const OrvLineRecord kNoRecord = { 1, 0xFFFFFF, 1 };

const LineOwner* OwnerOf(int index)
{
    for (const LineOwner& o : kLineOwners) {
        if (o.index == index)
            return &o;
    }
    return nullptr;
}

}  // namespace

COrvStyleParent* CLineStyle::Parent()
{
    // The parent is fetched before the table is consulted, so a detached object raises its error
    // even when its index is not in the table.
    COrvStyleParent* parent = OrvStyleParentOf(this);
    return OwnerOf(m_ownerIndex) ? parent : nullptr;
}

bool CLineStyle::Read(OrvLineRecord* record)
{
    COrvStyleParent* parent = Parent();
    if (parent && parent->ReadLineRecord(m_ownerIndex, record))
        return true;
    *record = kNoRecord;
    return false;
}

template <class Change>
void CLineStyle::Update(Change&& change)
{
    OrvLineRecord record;
    if (!Read(&record))
        return;
    change(record);
    // Parent() needs no null test here: Read has just returned true, which takes a parent that
    // serves this index.
    Parent()->WriteLineRecord(m_ownerIndex, record);
}

bool CLineStyle::Default(OrvLineRecord* record)
{
    const LineOwner* owner = OwnerOf(m_ownerIndex);
    if (!owner)
        return false;
    if (!owner->askParent) {
        *record = owner->def;
        return true;
    }
    // Only series lines get here; the zeros in their table entry are never used as a default.
    COrvStyleParent* parent = Parent();
    return parent && parent->DefaultLineRecord(m_ownerIndex, record);
}

short CLineStyle::GetPattern()
{
    OrvLineRecord r;
    Read(&r);
    return (short)r.pattern;
}

void CLineStyle::SetPattern(long pattern)
{
    // The check precedes Update, so an illegal pattern is refused whether or not there is a record
    // to change.
    CallControl(pattern, ORV_ENUM_LINE_PATTERN, TRUE);
    Update([&](OrvLineRecord& r) { r.pattern = pattern; });
}

long CLineStyle::GetColor()
{
    OrvLineRecord r;
    Read(&r);
    return r.color;
}

void CLineStyle::SetColor(long color)
{
    // The result is not used: the call is there for the error a detached object raises, ahead of
    // the colour's translation.
    OrvStyleParentOf(this);
    long stored = OrvStyleColor(this, color);
    Update([&](OrvLineRecord& r) { r.color = stored; });
}

long CLineStyle::GetWidth()
{
    OrvLineRecord r;
    Read(&r);
    return r.width;
}

void CLineStyle::SetWidth(long width)
{
    const LineOwner* owner = OwnerOf(m_ownerIndex);
    // For a grid or series line -5 becomes 0 and 250 becomes 100; a contour line keeps both.
    if (owner && owner->clampWidth)
        width = width < 0 ? 0 : width > 100 ? 100 : width;
    Update([&](OrvLineRecord& r) { r.width = width; });
}

void CLineStyle::PropExchange(CPropExchange* px)
{
    const LineOwner* owner = OwnerOf(m_ownerIndex);
    short pattern = px->IsLoading() ? 0 : GetPattern();
    long color = px->IsLoading() ? 0 : GetColor();
    long width = px->IsLoading() ? 0 : GetWidth();
    PX_Short(px, L"Pattern", pattern, 2);
    if (px->IsLoading())
        SetPattern(pattern);
    // This fallback is separate from the default record: for a contour line it is 0xFFFFFF, while
    // IsDefault compares the colour with 0.
    PX_Long(px, L"Color", color, owner ? owner->exchangeColor : 0);
    if (px->IsLoading())
        SetColor(color);
    PX_Long(px, L"Width", width, 1);
    if (px->IsLoading())
        SetWidth(width);
}

BOOL CLineStyle::IsDefault()
{
    OrvLineRecord def, now;
    // Without a default or a current record there is nothing to compare, so the line counts as
    // default, and WriteNamedProperties likewise writes nothing.
    if (!Default(&def) || !Read(&now))
        return TRUE;
    return now.pattern == def.pattern && now.color == def.color && now.width == def.width;
}

void CLineStyle::WriteNamedProperties(COrvWriterContext& tree)
{
    OrvLineRecord def, now;
    if (!Default(&def) || !Read(&now))
        return;
    WriteEnumLinePattern(tree, L"Pattern", (short)now.pattern, (short)def.pattern);
    WriteNamedLong(tree, L"Width", now.width, def.width);
    WriteNamedLong(tree, L"Color", now.color, def.color);
}

ORV_OBJECT_INTERFACE_MAP(CLineStyle, IID_ILineStyle_Dual, DIID_ILineStyle)

ORV_DUAL_PARENT_GET(CLineStyle::XLineStyle, IID_ILineStyle_Dual)
ORV_DUAL_VALUE_PROPERTY(CLineStyle::XLineStyle, IID_ILineStyle_Dual, Pattern, LinePatternConstants, long, GetPattern,
                        SetPattern)
ORV_DUAL_COLOR_PROPERTY(CLineStyle::XLineStyle, IID_ILineStyle_Dual, Color, GetColor, SetColor)
ORV_DUAL_VALUE_PROPERTY(CLineStyle::XLineStyle, IID_ILineStyle_Dual, Width, long, long, GetWidth, SetWidth)
