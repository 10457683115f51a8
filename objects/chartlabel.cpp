/*
 * Keeps a record of a chart label's values beside the text item that draws it, and moves values
 * between the two. A setter checks that the label is bound, records the value and calls Flag,
 * which marks a row and runs Apply; Apply creates a missing text item and sends the marked rows
 * through PushRow. A getter answers from the record while its row waits or once the values are
 * kept, and otherwise asks the text item. InitChildren must bind the label before a value is set,
 * and KeepValues must run while the text item can still be read.
 */
#include "objects/chartlabel.h"

#include <optional>

#include "classlib/exceptions.h"
#include "classlib/propexchange.h"
#include "control/argconv.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/batchguard.h"
#include "objects/textlines.h"

// The eight children are embedded members whose storage ends with the label, so each is given the
// label as its lifetime owner here, before a pointer to one can be handed out.
CChartLabel::CChartLabel()
{
    m_border.SetLifetimeOwner(this);
    m_interior.SetLifetimeOwner(this);
    m_text.SetLifetimeOwner(this);
    m_strokeFont.SetLifetimeOwner(this);
    m_attachCoord.SetLifetimeOwner(this);
    m_attachDataCoord.SetLifetimeOwner(this);
    m_attachDataIndex.SetLifetimeOwner(this);
    m_font.SetLifetimeOwner(this);
}

void CChartLabel::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    // Without a control the label just drops its text item pointer; destroying the item is the job
    // of DestroyTextItem. Binding again keeps an item that already exists, so no second one is
    // made.
    if (!control)
        SetTextItem(nullptr);
    else if (!m_textItem && chart)
        SetTextItem(CreateText());
    // The text item is set up before the children are bound, because they call back into the label
    // for their values. When the label detaches, self is null and the children lose their parent
    // too.
    CCmdTarget* self = control ? this : nullptr;
    m_border.Init(control, self, chart, ownerKind, -1);
    m_interior.InitChildren(control, self, chart, ownerKind);
    m_text.Init(control, self, chart, ownerKind, -1);
    m_strokeFont.InitChildren(control, self, chart, ownerKind);
    m_attachCoord.Init(control, self, chart, ownerKind, -1);
    m_attachDataCoord.Init(control, self, chart, ownerKind, -1);
    m_attachDataIndex.Init(control, self, chart, ownerKind, -1);
    m_font.Init(control, self, chart, ownerKind, -1);
}

void CChartLabel::DestroyTextItem()
{
    // The values have to be read first: once the item is destroyed there is nothing left for the
    // getters to ask, and a client may still hold the label.
    KeepValues();
    if (m_textItem)
        DestroyText(m_textItem);
}

void CChartLabel::KeepValues()
{
    // A second call leaves the first copy alone, which matters when a removed label is detached
    // later on. Without a control the getters that call RequireBound would raise instead of
    // reading.
    if (m_kept || !m_control)
        return;
    try {
        // A getter returns the recorded value while its row waits, so a write held back by
        // IsBatched is kept in preference to the older value in the text item. The first getter
        // that throws ends the copying, and the values after it stay as recorded.
        m_shown = GetIsShowing();
        m_connected = GetIsConnected();
        m_attachMethod = GetAttachMethod();
        m_adjust = GetAdjust();
        m_plane = GetPlane();
        m_offsetX = GetHorizontalOffset();
        m_offsetY = GetVerticalOffset();
        m_borderType = GetBorderType();
        m_borderWidth = GetBorderWidth();
        m_background = GetBackgroundColor();
        m_foreground = GetForegroundColor();
        m_pendingText = OrvNarrowText(GetLabelText());
        m_pendingStrokeFont = GetCubeStrokeFont();
        m_strokeSize = GetCubeStrokeSize();
        m_fontHandle = GetFontHandle();
        m_imageFileName = OrvAnsiFileName(GetImageFileName());
        m_imageLayout = GetImageLayout();
        m_imageTransparent = GetImageIsTransparent();
    } catch (...) {
        /* What could not be read keeps its recorded value. */
    }
    // Set after the copying, because from here on the getters return the record without asking the
    // text item. Set any earlier, the lines above would copy the record onto itself.
    m_kept = true;
    /* The text object keeps the text too, and refuses writes from now on. */
    m_text.KeepTextAndLeave();
}

void CChartLabel::RequireBound()
{
    // A control alone is not enough: a label bound without a chart raises the same error.
    if (!m_control || !m_graph)
        OrvThrowControlError(tqErrorNotConnected);
}

/* ---- the push ---- */

void CChartLabel::SetIsBatched(BOOL batched)
{
    // The hold changes before Apply runs, so TRUE makes Apply return at once and FALSE sends the
    // rows that were recorded while the hold was on.
    m_applyHeld = batched ? TRUE : FALSE;
    Apply();
}

void CChartLabel::Flag(int row)
{
    RequireBound();
    // The flag goes up before the push, so a row whose push throws still waits for the next Apply.
    // The new value must already be stored by then, since PushRow reads it from the record or from
    // the child object.
    m_set[row] = true;
    Apply();
}

void CChartLabel::Apply()
{
    // The hold is tested before the binding: setting IsBatched to TRUE on a detached label raises
    // nothing, while setting it to FALSE goes on to RequireBound.
    if (m_applyHeld)
        return;
    RequireBound();
    /* One redraw for the whole push (the base's IsBatched is the
     * control's). */
    std::optional<COrvRepaintHoldGuard> hold;
    // The qualified call is needed because the label's own override would return m_applyHeld,
    // which is FALSE whenever this line is reached. The optional keeps the guard alive to the end
    // of the function, also when a row throws.
    if (!COrvCmdTarget::GetIsBatched())
        hold.emplace(this);
    if (!m_textItem) {
        Orv3dTextItem* item = CreateText();
        if (!item)
            ThrowError(tqErrorCannotCreateObject);
        SetTextItem(item);
    }
    for (int row = 0; row < ORV_LABEL_ROW_COUNT; ++row) {
        if (!m_set[row])
            continue;
        // The order of these two steps lets a failed push resume. If row 5 throws, rows 0 to 4 are
        // already clear, while row 5 and the flagged rows after it stay set for the next Apply.
        PushRow(row);
        m_set[row] = false;
    }
}

void CChartLabel::PushRow(int row)
{
    // The rows written with SetTextValueShort are the ones whose getters use ReadShort, so a row's
    // width has to be changed in both places.
    switch (row) {
    case ORV_LABEL_ROW_SHOW:
        return SetTextValue(TEXT_SHOW, m_shown);
    case ORV_LABEL_ROW_CONNECTED:
        return SetTextValue(TEXT_LINE_SHOW, m_connected);
    case ORV_LABEL_ROW_ATTACH_METHOD:
        return SetTextValueShort(TEXT_ATTACH_METHOD, m_attachMethod);
    case ORV_LABEL_ROW_ADJUST:
        return SetTextValueShort(TEXT_ADJUST, m_adjust);
    case ORV_LABEL_ROW_PLANE:
        return SetTextValueShort(TEXT_PLANE, m_plane);
    case ORV_LABEL_ROW_OFFSET_X:
        return SetTextValue(TEXT_OFFSET_X, m_offsetX);
    case ORV_LABEL_ROW_OFFSET_Y:
        return SetTextValue(TEXT_OFFSET_Y, m_offsetY);
    case ORV_LABEL_ROW_BORDER_TYPE:
        return SetTextValueShort(TEXT_BORDER, m_borderType);
    case ORV_LABEL_ROW_BORDER_WIDTH:
        return SetTextValue(TEXT_BORDER_WIDTH, m_borderWidth);
    case ORV_LABEL_ROW_BACKGROUND:
        return SetTextValue(TEXT_BACKGROUND_COLOR, m_background);
    case ORV_LABEL_ROW_FOREGROUND:
        return SetTextValue(TEXT_FOREGROUND_COLOR, m_foreground);
    case ORV_LABEL_ROW_TEXT: {
        // The split array belongs to this case, which frees it after the write and also when the
        // write throws. A null result is raised as a memory error.
        char** lines = SplitTextLines(m_pendingText.c_str());
        if (!lines)
            OrvThrowMemoryException();
        try {
            SetTextValue(TEXT_STRINGS, (intptr_t)lines);
        } catch (...) {
            FreeTextLines(lines);
            throw;
        }
        FreeTextLines(lines);
        return;
    }
    case ORV_LABEL_ROW_STROKE_FONT:
        return SetTextValueShort(TEXT_STROKE_FONT, m_pendingStrokeFont);
    case ORV_LABEL_ROW_STROKE_SIZE:
        return SetTextValue(TEXT_STROKE_SIZE, m_strokeSize);
    case ORV_LABEL_ROW_PIXEL_X:
        // The attachment values are not in the label's own record but are read from the child
        // objects at push time. Two changes made to X while the push is held therefore send just
        // the last one.
        return SetTextValue(TEXT_ATTACH_PIXEL_X, m_attachCoord.GetX());
    case ORV_LABEL_ROW_PIXEL_Y:
        return SetTextValue(TEXT_ATTACH_PIXEL_Y, m_attachCoord.GetY());
    case ORV_LABEL_ROW_POINT_X:
        return SetTextValue64(TEXT_ATTACH_POINT_X, m_attachDataCoord.GetX());
    case ORV_LABEL_ROW_POINT_Y:
        return SetTextValue64(TEXT_ATTACH_POINT_Y, m_attachDataCoord.GetY());
    case ORV_LABEL_ROW_POINT_Z:
        return SetTextValue64(TEXT_ATTACH_POINT_Z, m_attachDataCoord.GetZ());
    case ORV_LABEL_ROW_INDEX_ROW:
        // Clients count rows from 1, so row 3 is sent as 2. The same number goes to two
        // attributes; if the second write throws, the flag stays up and both are sent again.
        SetTextValue(TEXT_ATTACH_INDEX_X, m_attachDataIndex.GetRow() - 1);
        return SetTextValue(TEXT_ATTACH_INDEX_POINT, m_attachDataIndex.GetRow() - 1);
    case ORV_LABEL_ROW_INDEX_COLUMN:
        // Columns work the same way: column 1 goes out as 0 to both attributes.
        SetTextValue(TEXT_ATTACH_INDEX_Y, m_attachDataIndex.GetColumn() - 1);
        return SetTextValue(TEXT_ATTACH_INDEX_SERIES, m_attachDataIndex.GetColumn() - 1);
    case ORV_LABEL_ROW_FONT:
        return SetTextValue(TEXT_FONT, (intptr_t)m_fontHandle);
    case ORV_LABEL_ROW_IMAGE:
        // The pointer leads into m_imageFileName itself and is good until that string next
        // changes.
        return SetTextValue(TEXT_IMAGE, (intptr_t)m_imageFileName.c_str());
    case ORV_LABEL_ROW_IMAGE_LAYOUT:
        return SetTextValueShort(TEXT_IMAGE_LAYOUT, m_imageLayout);
    case ORV_LABEL_ROW_IMAGE_MINIMUM_SIZE:
        return SetTextValue(TEXT_IMAGE_MINIMUM_SIZE, m_imageMinimumSize);
    case ORV_LABEL_ROW_IMAGE_TRANSPARENT:
        return SetTextValue(TEXT_IMAGE_TRANSPARENT, m_imageTransparent);
    default:
        // A row added to the enum without a case here ends up in this branch: nothing is written,
        // yet Apply clears its flag.
        return;
    }
}

// The record is consulted before RequireBound, so a label with kept values answers instead of
// raising. With no text item the caller's default comes back: GetBorderWidth gives 2 and
// GetCubeStrokeSize gives 80.
long CChartLabel::ReadLong(int row, long pending, WORD id, long def)
{
    if (m_set[row] || m_kept)
        return pending;
    RequireBound();
    if (!m_textItem)
        return def;
    long value = 0;
    GetTextValue(id, &value);
    return value;
}

// Tries the same sources in the same order as ReadLong. With no text item GetAdjust gives 3 and
// GetPlane gives 2.
short CChartLabel::ReadShort(int row, short pending, WORD id, short def)
{
    if (m_set[row] || m_kept)
        return pending;
    RequireBound();
    if (!m_textItem)
        return def;
    short value = 0;
    GetTextShortValue(id, &value);
    return value;
}

/* ---- the label's own properties ---- */

void CChartLabel::SetName(const std::wstring& name)
{
    // The name has no row in the push table and does not reach the text item, so it can be set on
    // a detached label too.
    m_name = name;
    /* A host that saves only modified controls keeps the new name. */
    if (m_control)
        m_control->SetModifiedFlag(true);
}

BOOL CChartLabel::GetIsShowing() { return ReadLong(ORV_LABEL_ROW_SHOW, m_shown, TEXT_SHOW, FALSE) ? TRUE : FALSE; }

void CChartLabel::SetIsShowing(BOOL showing)
{
    // Checked before the record is touched, although Flag checks again: a detached label's readers
    // report the record, so a refused write must not alter it. The other setters that end in Flag
    // keep the same order.
    RequireBound();
    // Any nonzero value is stored as TRUE, so a VARIANT_TRUE of -1 would be recorded and pushed as
    // 1.
    m_shown = showing ? TRUE : FALSE;
    Flag(ORV_LABEL_ROW_SHOW);
}

BOOL CChartLabel::GetIsConnected()
{
    return ReadLong(ORV_LABEL_ROW_CONNECTED, m_connected, TEXT_LINE_SHOW, FALSE) ? TRUE : FALSE;
}

void CChartLabel::SetIsConnected(BOOL connected)
{
    RequireBound();
    m_connected = connected ? TRUE : FALSE;
    Flag(ORV_LABEL_ROW_CONNECTED);
}

short CChartLabel::GetAttachMethod()
{
    return ReadShort(ORV_LABEL_ROW_ATTACH_METHOD, m_attachMethod, TEXT_ATTACH_METHOD, 0);
}

void CChartLabel::SetAttachMethod(long method)
{
    RequireBound();
    // The check sees the full long before the cast below narrows it. Cast first, 65537 would
    // become 1 and pass as a valid method. Adjust and plane are checked in the same order.
    CallControl(method, ORV_ENUM_ATTACH_METHOD, TRUE);
    m_attachMethod = (short)method;
    Flag(ORV_LABEL_ROW_ATTACH_METHOD);
}

short CChartLabel::GetAdjust() { return ReadShort(ORV_LABEL_ROW_ADJUST, m_adjust, TEXT_ADJUST, 3); }

void CChartLabel::SetAdjust(long adjust)
{
    RequireBound();
    CallControl(adjust, ORV_ENUM_ADJUST, TRUE);
    m_adjust = (short)adjust;
    Flag(ORV_LABEL_ROW_ADJUST);
}

short CChartLabel::GetPlane() { return ReadShort(ORV_LABEL_ROW_PLANE, m_plane, TEXT_PLANE, 2); }

void CChartLabel::SetPlane(long plane)
{
    RequireBound();
    CallControl(plane, ORV_ENUM_PLANE, TRUE);
    m_plane = (short)plane;
    Flag(ORV_LABEL_ROW_PLANE);
}

long CChartLabel::GetHorizontalOffset() { return ReadLong(ORV_LABEL_ROW_OFFSET_X, m_offsetX, TEXT_OFFSET_X, 0); }

void CChartLabel::SetHorizontalOffset(long offset)
{
    RequireBound();
    m_offsetX = offset;
    Flag(ORV_LABEL_ROW_OFFSET_X);
}

long CChartLabel::GetVerticalOffset() { return ReadLong(ORV_LABEL_ROW_OFFSET_Y, m_offsetY, TEXT_OFFSET_Y, 0); }

void CChartLabel::SetVerticalOffset(long offset)
{
    RequireBound();
    m_offsetY = offset;
    Flag(ORV_LABEL_ROW_OFFSET_Y);
}

/* ---- the children's values ---- */

short CChartLabel::GetBorderType() { return ReadShort(ORV_LABEL_ROW_BORDER_TYPE, m_borderType, TEXT_BORDER, 0); }

void CChartLabel::SetBorderType(short type)
{
    RequireBound();
    m_borderType = type;
    Flag(ORV_LABEL_ROW_BORDER_TYPE);
}

long CChartLabel::GetBorderWidth()
{
    // The 2 is also the starting value of m_borderWidth. The stroke font (13), the stroke size
    // (80) and the two colors (-1) repeat their members' starting values in the same way, so a
    // changed default belongs in both places.
    return ReadLong(ORV_LABEL_ROW_BORDER_WIDTH, m_borderWidth, TEXT_BORDER_WIDTH, 2);
}

void CChartLabel::SetBorderWidth(long width)
{
    RequireBound();
    m_borderWidth = width;
    Flag(ORV_LABEL_ROW_BORDER_WIDTH);
}

short CChartLabel::GetCubeStrokeFont()
{
    return ReadShort(ORV_LABEL_ROW_STROKE_FONT, m_pendingStrokeFont, TEXT_STROKE_FONT, 13);
}

void CChartLabel::SetCubeStrokeFont(short font)
{
    RequireBound();
    m_pendingStrokeFont = font;
    Flag(ORV_LABEL_ROW_STROKE_FONT);
}

long CChartLabel::GetCubeStrokeSize()
{
    return ReadLong(ORV_LABEL_ROW_STROKE_SIZE, m_strokeSize, TEXT_STROKE_SIZE, 80);
}

void CChartLabel::SetCubeStrokeSize(long size)
{
    RequireBound();
    m_strokeSize = size;
    Flag(ORV_LABEL_ROW_STROKE_SIZE);
}

long CChartLabel::GetBackgroundColor()
{
    return ReadLong(ORV_LABEL_ROW_BACKGROUND, m_background, TEXT_BACKGROUND_COLOR, -1);
}

void CChartLabel::SetBackgroundColor(long color)
{
    RequireBound();
    m_background = color;
    Flag(ORV_LABEL_ROW_BACKGROUND);
}

long CChartLabel::GetForegroundColor()
{
    return ReadLong(ORV_LABEL_ROW_FOREGROUND, m_foreground, TEXT_FOREGROUND_COLOR, -1);
}

void CChartLabel::SetForegroundColor(long color)
{
    RequireBound();
    m_foreground = color;
    Flag(ORV_LABEL_ROW_FOREGROUND);
}

std::wstring CChartLabel::GetLabelText()
{
    if (m_set[ORV_LABEL_ROW_TEXT] || m_kept) {
        // Waiting or kept text is cut into lines and joined again, so it comes back with the same
        // line breaks as text read from the text item. The array made here is freed once it is
        // joined.
        char** lines = SplitTextLines(m_pendingText.c_str());
        if (!lines)
            OrvThrowMemoryException();
        std::string joined = JoinTextLines(lines);
        FreeTextLines(lines);
        return OrvWideText(joined.c_str());
    }
    RequireBound();
    if (!m_textItem)
        return std::wstring();
    intptr_t lines = 0;
    GetTextValue(TEXT_STRINGS, &lines);
    // These lines come from the text item and are only read, not freed, unlike the array from
    // SplitTextLines above.
    return OrvWideText(JoinTextLines(reinterpret_cast<const char* const*>(lines)).c_str());
}

void CChartLabel::SetLabelText(const std::wstring& text)
{
    RequireBound();
    m_pendingText = OrvNarrowText(text);
    Flag(ORV_LABEL_ROW_TEXT);
}

HFONT CChartLabel::GetFontHandle()
{
    // A detached label returns its recorded handle here, where ReadLong would raise. The same goes
    // for a label without a text item; the record starts out null.
    if (m_set[ORV_LABEL_ROW_FONT] || m_kept || !m_control || !m_textItem)
        return m_fontHandle;
    intptr_t handle = 0;
    GetTextValue(TEXT_FONT, &handle);
    return (HFONT)handle;
}

void CChartLabel::SetFontHandle(HFONT font)
{
    RequireBound();
    m_fontHandle = font;
    Flag(ORV_LABEL_ROW_FONT);
}

std::wstring CChartLabel::GetImageFileName()
{
    if (m_set[ORV_LABEL_ROW_IMAGE] || m_kept)
        return OrvWideText(m_imageFileName.c_str());
    RequireBound();
    if (!m_textItem)
        return std::wstring();
    intptr_t name = 0;
    GetTextValue(TEXT_IMAGE, &name);
    // A null pointer from the text item is reported as an empty name.
    return name ? OrvWideText(reinterpret_cast<const char*>(name)) : std::wstring();
}

void CChartLabel::SetImageFileName(const std::wstring& name)
{
    RequireBound();
    m_imageFileName = OrvAnsiFileName(name);
    Flag(ORV_LABEL_ROW_IMAGE);
}

short CChartLabel::GetImageLayout()
{
    return ReadShort(ORV_LABEL_ROW_IMAGE_LAYOUT, m_imageLayout, TEXT_IMAGE_LAYOUT, 1);
}

void CChartLabel::SetImageLayout(short layout)
{
    RequireBound();
    m_imageLayout = layout;
    Flag(ORV_LABEL_ROW_IMAGE_LAYOUT);
}

BOOL CChartLabel::GetImageIsTransparent()
{
    return ReadLong(ORV_LABEL_ROW_IMAGE_TRANSPARENT, m_imageTransparent, TEXT_IMAGE_TRANSPARENT, FALSE) ? TRUE : FALSE;
}

void CChartLabel::SetImageIsTransparent(BOOL transparent)
{
    RequireBound();
    m_imageTransparent = transparent ? TRUE : FALSE;
    Flag(ORV_LABEL_ROW_IMAGE_TRANSPARENT);
}

void CChartLabel::SetImageHasMinimumSize(BOOL minimum)
{
    RequireBound();
    // This value is recorded for the push alone: the label has no getter for it, and KeepValues
    // does not copy it.
    m_imageMinimumSize = minimum ? TRUE : FALSE;
    Flag(ORV_LABEL_ROW_IMAGE_MINIMUM_SIZE);
}

/* ---- persistence ---- */

void CChartLabel::PropExchange(CPropExchange* px)
{
    const bool loading = px->IsLoading();
    // The earlier hold is remembered so that both ways out can give it back. With the hold on
    // during a load, values the children write into the label are recorded and flagged without a
    // push for each one.
    const BOOL held = m_applyHeld;
    if (loading)
        m_applyHeld = TRUE;
    try {
        m_border.PropExchange(px);
        m_interior.PropExchange(px);
        m_text.PropExchange(px);
        m_strokeFont.PropExchange(px);
        m_attachCoord.PropExchange(px);
        m_attachDataCoord.PropExchange(px);
        m_attachDataIndex.PropExchange(px);
        m_font.PropExchange(px);

        std::wstring name = m_name;
        // When loading, a local starts at the same default as its PX call below, for example plane
        // 2 and adjust 3. When saving, it starts from the getter, so a value still waiting for the
        // push is saved rather than the older one in the text item.
        BOOL shown = loading ? TRUE : GetIsShowing();
        short method = loading ? 0 : GetAttachMethod();
        short plane = loading ? 2 : GetPlane();
        BOOL connected = loading ? TRUE : GetIsConnected();
        short adjust = loading ? 3 : GetAdjust();
        long offsetX = loading ? 0 : GetHorizontalOffset();
        long offsetY = loading ? 0 : GetVerticalOffset();
        PX_String(px, L"Name", name, std::wstring());
        PX_Bool(px, L"IsShowing", shown, TRUE);
        PX_Short(px, L"AttachMethod", method, 0);
        PX_Short(px, L"Plane", plane, 2);
        PX_Bool(px, L"IsConnected", connected, TRUE);
        PX_Short(px, L"Adjust", adjust, 3);
        PX_Long(px, L"HorizontalOffset", offsetX, 0);
        PX_Long(px, L"VerticalOffset", offsetY, 0);
        if (loading) {
            // Loaded values go through the setters, so a stored enum value meets the same check as
            // one from a client. A bad one throws into the catch below, and the rows recorded
            // before it stay flagged.
            SetName(name);
            SetIsShowing(shown);
            SetAttachMethod(method);
            SetPlane(plane);
            SetIsConnected(connected);
            SetAdjust(adjust);
            SetHorizontalOffset(offsetX);
            SetVerticalOffset(offsetY);
            /* One push of everything loaded. */
            m_applyHeld = FALSE;
            // This runs even if the client had the label batched, and rows that were waiting
            // before the load go out with the loaded ones.
            Apply();
        }
    } catch (...) {
        m_applyHeld = held;
        throw;
    }
    // A label that was batched before the load is batched again from here.
    m_applyHeld = held;
}

BOOL CChartLabel::IsDefault()
{
    // These are not the values a load falls back on: a label that is connected and has an empty
    // name returns FALSE here, although PropExchange uses exactly those two as defaults.
    if (!GetIsShowing() || GetIsConnected() || m_name != L"Label" || GetAdjust() != 3 || GetPlane() != 2 ||
        GetAttachMethod() != 0 || GetHorizontalOffset() != 0 || GetVerticalOffset() != 0)
        return FALSE;
    // A new child has to be listed here as well as in InitChildren, PropExchange and
    // WriteNamedProperties, or a change to it would go unnoticed.
    COrvCmdTarget* const children[] = { &m_text,   &m_attachCoord, &m_attachDataCoord, &m_attachDataIndex,
                                        &m_border, &m_interior,    &m_font,             &m_strokeFont };
    for (COrvCmdTarget* child : children) {
        if (!child->IsDefault())
            return FALSE;
    }
    return TRUE;
}

void CChartLabel::WriteNamedProperties(COrvWriterContext& tree)
{
    // The last argument is the default to compare with, and it matches PropExchange rather than
    // IsDefault. A label that passes IsDefault thus still differs in two values, IsConnected FALSE
    // and the name "Label".
    WriteNamedBool(tree, L"IsShowing", GetIsShowing(), TRUE);
    WriteNamedBool(tree, L"IsConnected", GetIsConnected(), TRUE);
    WriteNamedString(tree, L"Name", m_name.c_str(), L"");
    WriteEnumAdjust(tree, L"Adjust", GetAdjust(), 3);
    WriteEnumPlane(tree, L"Plane", GetPlane(), 2);
    WriteEnumAttachMethod(tree, L"AttachMethod", GetAttachMethod(), 0);
    WriteNamedLong(tree, L"HorizontalOffset", GetHorizontalOffset(), 0);
    WriteNamedLong(tree, L"VerticalOffset", GetVerticalOffset(), 0);
    SaveChildToBag(tree, L"Text", &m_text);
    SaveChildToBag(tree, L"AttachCoord", &m_attachCoord);
    SaveChildToBag(tree, L"AttachDataCoord", &m_attachDataCoord);
    SaveChildToBag(tree, L"AttachDataIndex", &m_attachDataIndex);
    SaveChildToBag(tree, L"Border", &m_border);
    SaveChildToBag(tree, L"Interior", &m_interior);
    SaveChildToBag(tree, L"Font", &m_font);
    // The stroke font is written under CubeFont, the second name the dual interface gives the same
    // object, while the label's own font has its own element above.
    SaveChildToBag(tree, L"CubeFont", &m_strokeFont);
}

/* ---- dual interface ---- */

ORV_OBJECT_INTERFACE_MAP(CChartLabel, IID_IChartLabel_Dual, DIID_IChartLabel)

#define LABEL_PART CChartLabel::XChartLabel
#define LABEL_IID IID_IChartLabel_Dual

ORV_DUAL_PARENT_GET(LABEL_PART, LABEL_IID)
ORV_DUAL_STRING_PROPERTY(LABEL_PART, LABEL_IID, Name, GetName, SetName)
ORV_DUAL_BOOL_PROPERTY(LABEL_PART, LABEL_IID, IsShowing, GetIsShowing, SetIsShowing)
ORV_DUAL_BOOL_PROPERTY(LABEL_PART, LABEL_IID, _IsShowing, GetIsShowing, SetIsShowing)
ORV_DUAL_BOOL_PROPERTY(LABEL_PART, LABEL_IID, IsBatched, GetIsBatched, SetIsBatched)
ORV_DUAL_BOOL_PROPERTY(LABEL_PART, LABEL_IID, IsConnected, GetIsConnected, SetIsConnected)
ORV_DUAL_VALUE_PROPERTY(LABEL_PART, LABEL_IID, AttachMethod, AttachMethodConstants, long, GetAttachMethod,
                        SetAttachMethod)
ORV_DUAL_VALUE_PROPERTY(LABEL_PART, LABEL_IID, Adjust, AdjustConstants, long, GetAdjust, SetAdjust)
ORV_DUAL_VALUE_PROPERTY(LABEL_PART, LABEL_IID, Plane, PlaneConstants, long, GetPlane, SetPlane)
ORV_DUAL_VALUE_PROPERTY(LABEL_PART, LABEL_IID, HorizontalOffset, long, long, GetHorizontalOffset,
                        SetHorizontalOffset)
ORV_DUAL_VALUE_PROPERTY(LABEL_PART, LABEL_IID, VerticalOffset, long, long, GetVerticalOffset, SetVerticalOffset)
ORV_DUAL_OBJECT_GET(LABEL_PART, LABEL_IID, Border, IBorder_Dual, IID_IBorder_Dual, GetBorder)
ORV_DUAL_OBJECT_GET(LABEL_PART, LABEL_IID, Interior, IInterior_Dual, IID_IInterior_Dual, GetInterior)
ORV_DUAL_OBJECT_GET(LABEL_PART, LABEL_IID, AttachCoord, ICoord_Dual, IID_ICoord_Dual, GetAttachCoord)
ORV_DUAL_OBJECT_GET(LABEL_PART, LABEL_IID, AttachDataCoord, IDataCoord_Dual, IID_IDataCoord_Dual,
                    GetAttachDataCoord)
ORV_DUAL_OBJECT_GET(LABEL_PART, LABEL_IID, AttachDataIndex, IDataIndex_Dual, IID_IDataIndex_Dual,
                    GetAttachDataIndex)
ORV_DUAL_OBJECT_GET(LABEL_PART, LABEL_IID, Text, ILabel_Dual, IID_ILabel_Dual, GetText)
ORV_DUAL_OBJECT_GET(LABEL_PART, LABEL_IID, StrokeFont, ICubeFont_Dual, IID_ICubeFont_Dual, GetStrokeFont)
ORV_DUAL_OBJECT_GET(LABEL_PART, LABEL_IID, CubeFont, ICubeFont_Dual, IID_ICubeFont_Dual, GetStrokeFont)

ORV_DUAL_FONT_PROPERTY(LABEL_PART, LABEL_IID, Font)
