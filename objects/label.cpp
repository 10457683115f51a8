/*
 * Gives a label object its text, which lives in the chart engine, in the parent object or in the
 * label's own cache. OrvLabelPlaceOf turns the owner kind and index into a place, and ReadPlace
 * and WritePlace switch on it to reach the text. GetTextString and SetText go there while the
 * label is attached and use the cache once it is detached. SetAttached moves the text between the
 * two, while KeepTextAndLeave copies it into the cache and leaves the place as it is. InsertLine
 * and RemoveLine change the line list behind a legend, row or column label.
 */
#include "objects/label.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/textlines.h"

namespace {

/* Rows of the resource table by owner kind. */
const int kLabelKinds[] = { ORV_OWNER_HEADER, ORV_OWNER_FOOTER, ORV_OWNER_X_AXIS, ORV_OWNER_Y_AXIS,
                            ORV_OWNER_Z_AXIS, ORV_OWNER_LEGEND };
/* Property 0 (the text) by row. */
const WORD kLabelIds[] = { HEADER_STRINGS, FOOTER_STRINGS, XAXIS_TITLE, YAXIS_TITLE, ZAXIS_TITLE, LEGEND_STRINGS };
// The two arrays above run in step: ORV_OWNER_X_AXIS and XAXIS_TITLE both stand at position 2. A
// new owner kind needs an entry at the same position in both, and the 6 here has to follow their
// length.
const OrvResourceTable kLabelTable = { kLabelIds, 1, 6, 0 };

const int kTextProperty = 0;

WORD TableId(int ownerKind)
{
    return OrvLookupResource(kLabelTable, kTextProperty,
                             OrvMapKey(kLabelKinds, (int)(sizeof kLabelKinds / sizeof kLabelKinds[0]), ownerKind), 0);
}

/* An engine line list made here, freed on every path. */
struct OwnedLines {
    explicit OwnedLines(char** p) : p(p) {}
    ~OwnedLines() { FreeTextLines(p); }
    OwnedLines(const OwnedLines&) = delete;
    OwnedLines& operator=(const OwnedLines&) = delete;
    char** p;
};

}  // namespace

OrvLabelPlaceInfo OrvLabelPlaceOf(int ownerKind, int ownerIndex)
{
    switch (ownerKind) {
    case ORV_OWNER_HEADER:
    case ORV_OWNER_FOOTER:
        return { ORV_LABEL_LINES, TableId(ownerKind) };
    case ORV_OWNER_LEGEND:
        if (ownerIndex == ORV_INDEX_LEGEND_TITLE)
            return { ORV_LABEL_STRING, LEGEND_TITLE };
        if (ownerIndex == ORV_INDEX_LEGEND_LABELS)
            return { ORV_LABEL_LEGEND_LINE, TableId(ownerKind) };
        break;
    case ORV_OWNER_CHART_GROUP:
        if (ownerIndex == ORV_INDEX_ROW_LABELS)
            return { ORV_LABEL_ROW_LABEL, XDATA_LABELS };
        if (ownerIndex == ORV_INDEX_COLUMN_LABELS)
            return { ORV_LABEL_COLUMN_LABEL, YDATA_LABELS };
        break;
    case ORV_OWNER_LABEL:
        return { ORV_LABEL_OWNER_TEXT, ORV_NO_RESOURCE };
    case ORV_OWNER_X_AXIS:
    case ORV_OWNER_Y_AXIS:
    case ORV_OWNER_Z_AXIS:
        if (ownerIndex == ORV_INDEX_AXIS_TITLE)
            return { ORV_LABEL_STRING, TableId(ownerKind) };
        if (ownerIndex == ORV_INDEX_VALUE_LABEL_TEXT)
            return { ORV_LABEL_OWNER_TEXT, ORV_NO_RESOURCE };
        break;
    default:
        break;
    }
    return { ORV_LABEL_NOWHERE, ORV_NO_RESOURCE };
}

int CLabel::MapOwnerKind(int ownerKind)
{
    return OrvMapKey(kLabelKinds, (int)(sizeof kLabelKinds / sizeof kLabelKinds[0]), ownerKind);
}

WORD CLabel::LookupResourceId(int property, int row, int column)
{
    return OrvLookupResource(kLabelTable, property, row, column);
}

COrvLabelTextOwner* CLabel::TextOwner()
{
    RequireControl();
    // A parent that does not implement COrvLabelTextOwner gives null here, which ReadPlace turns
    // into an empty text and WritePlace into no action.
    return dynamic_cast<COrvLabelTextOwner*>(m_parent);
}

std::wstring CLabel::ReadPlace()
{
    OrvLabelPlaceInfo where = OrvLabelPlaceOf(m_ownerKind, m_ownerIndex);
    switch (where.place) {
    case ORV_LABEL_LINES: {
        intptr_t lines = 0;
        GetValue(where.id, &lines);
        return OrvWideText(JoinTextLines(reinterpret_cast<const char* const*>(lines)).c_str());
    }
    case ORV_LABEL_STRING: {
        intptr_t text = 0;
        GetValue(where.id, &text);
        return OrvWideText(reinterpret_cast<const char*>(text));
    }
    case ORV_LABEL_LEGEND_LINE:
        RequireChart();
        return OrvWideText(Orv3dGetSeriesLabel(m_graph, m_lineIndex));
    case ORV_LABEL_ROW_LABEL:
    case ORV_LABEL_COLUMN_LABEL:
        RequireChart();
        return OrvWideText(Orv3dGetDataLabel(m_graph, where.place == ORV_LABEL_ROW_LABEL ? 0 : 1, m_lineIndex));
    case ORV_LABEL_OWNER_TEXT:
        if (COrvLabelTextOwner* owner = TextOwner())
            return owner->GetLabelText();
        return std::wstring();
    case ORV_LABEL_NOWHERE:
        break;
    }
    return std::wstring();
}

void CLabel::WritePlace(const std::wstring& text)
{
    OrvLabelPlaceInfo where = OrvLabelPlaceOf(m_ownerKind, m_ownerIndex);
    switch (where.place) {
    case ORV_LABEL_LINES: {
        // The guard frees the list when this block ends, after SetValueLong has returned or
        // thrown, so the pointer is valid just for that call.
        OwnedLines lines(SplitTextLines(OrvNarrowText(text).c_str()));
        if (!lines.p)
            throw std::bad_alloc();
        SetValueLong(where.id, reinterpret_cast<intptr_t>(lines.p));
        break;
    }
    case ORV_LABEL_STRING: {
        std::string narrow = OrvNarrowText(text);
        SetValueLong(where.id, reinterpret_cast<intptr_t>(narrow.c_str()));
        break;
    }
    case ORV_LABEL_LEGEND_LINE:
        SetSeriesLabel(m_lineIndex, OrvNarrowText(text).c_str());
        break;
    case ORV_LABEL_ROW_LABEL:
    case ORV_LABEL_COLUMN_LABEL:
        SetDataLabel(where.place == ORV_LABEL_ROW_LABEL ? 0 : 1, m_lineIndex, OrvNarrowText(text).c_str());
        break;
    case ORV_LABEL_OWNER_TEXT:
        if (COrvLabelTextOwner* owner = TextOwner())
            owner->SetLabelText(text);
        break;
    case ORV_LABEL_NOWHERE:
        break;
    }
}

std::wstring CLabel::GetTextString()
{
    if (!m_attached)
        return m_cache;
    return ReadPlace();
}

void CLabel::SetText(const std::wstring& text)
{
    // This test comes before the one on m_attached because a label that left the chart is detached
    // too, and its write would otherwise land in the cache without an error.
    if (m_leftChart)
        OrvThrowControlError(tqErrorNotConnected);
    if (!m_attached) {
        m_cache = text;
        return;
    }
    WritePlace(text);
}

void CLabel::SetAttached(int attached)
{
    // Both sides are reduced to true or false, so going from 1 to 5 changes nothing. The early
    // return also protects the cache: a second detach would read the emptied place and replace the
    // saved title with an empty text.
    if ((m_attached != 0) == (attached != 0))
        return;
    if (!attached) {
        // The text has to be read before the place is emptied. The cache and the flag change last,
        // so if either call throws the label is still attached.
        std::wstring text = ReadPlace();
        WritePlace(std::wstring());
        m_cache = text;
        m_attached = 0;
        return;
    }
    m_attached = attached;
    std::wstring text = m_cache;
    WritePlace(text);
    m_cache.clear();
}

void CLabel::KeepTextAndLeave()
{
    if (!m_attached)
        return;
    std::wstring text;
    // With m_graph gone, reading is tried just for the two places whose text the parent holds. For
    // the others the cache becomes an empty text.
    if (m_graph || m_ownerKind == ORV_OWNER_LABEL || m_ownerIndex == ORV_INDEX_VALUE_LABEL_TEXT) {
        try {
            text = ReadPlace();
        } catch (...) {
            /* Nothing left to read: the label keeps an empty text. */
        }
    }
    m_cache = text;
    m_attached = 0;
    // Of the labels that leave, just a chart label starts to refuse writes. The others still take
    // SetText into their cache, which CLabelCollection::RemoveLabel relies on.
    m_leftChart = m_ownerKind == ORV_OWNER_LABEL;
}

WORD CLabel::LineListId()
{
    OrvLabelPlaceInfo where = OrvLabelPlaceOf(m_ownerKind, m_ownerIndex);
    switch (where.place) {
    case ORV_LABEL_LEGEND_LINE:
        return GetResourceId(kTextProperty, m_ownerKind, m_ownerIndex, FALSE);
    case ORV_LABEL_ROW_LABEL:
    case ORV_LABEL_COLUMN_LABEL:
        return where.id;
    // Header and footer end up here as well: one label holds their whole text, so it has no single
    // entry to insert or remove.
    default:
        return ORV_NO_RESOURCE;
    }
}

BOOL CLabel::RemoveLine(int index)
{
    WORD id = LineListId();
    if (id == ORV_NO_RESOURCE)
        return FALSE;
    intptr_t lines = 0;
    GetValue(id, &lines);
    // The engine's list is not edited in place. A changed copy is made and handed over whole, so a
    // null copy leaves the engine's list as it was.
    OwnedLines copy(CopyLinesWithout(reinterpret_cast<const char* const*>(lines), index));
    if (!copy.p)
        return FALSE;
    SetValueLong(id, reinterpret_cast<intptr_t>(copy.p));
    return TRUE;
}

BOOL CLabel::InsertLine(int index, const std::wstring& text)
{
    WORD id = LineListId();
    if (id == ORV_NO_RESOURCE)
        return FALSE;
    intptr_t lines = 0;
    GetValue(id, &lines);
    OwnedLines copy(
        CopyLinesWithInsert(reinterpret_cast<const char* const*>(lines), index, OrvNarrowText(text).c_str()));
    if (!copy.p)
        return FALSE;
    SetValueLong(id, reinterpret_cast<intptr_t>(copy.p));
    return TRUE;
}

void CLabel::PropExchange(CPropExchange* px)
{
    std::wstring text = px->IsLoading() ? std::wstring() : GetTextString();
    PX_String(px, L"Text", text, L"");
    // Loading goes through SetText, so a label that is detached at that moment takes the text into
    // its cache, and the place gets it when SetAttached attaches the label again.
    if (px->IsLoading())
        SetText(text);
}

BOOL CLabel::IsDefault() { return GetTextString().empty(); }

void CLabel::WriteNamedProperties(COrvWriterContext& tree)
{
    std::wstring text = GetTextString();
    WriteNamedString(tree, L"Text", text.c_str(), L"");
}

ORV_OBJECT_INTERFACE_MAP(CLabel, IID_ILabel_Dual, DIID_ILabel)

ORV_DUAL_PARENT_GET(CLabel::XLabel, IID_ILabel_Dual)
ORV_DUAL_STRING_PROPERTY(CLabel::XLabel, IID_ILabel_Dual, Text, GetTextString, SetText)
ORV_DUAL_STRING_PROPERTY(CLabel::XLabel, IID_ILabel_Dual, _Text, GetTextString, SetText)
