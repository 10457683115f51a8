/*
 * Keeps one OLE font per chart element and feeds its HFONT to the engine, or to the parent label
 * when the owner is a chart label. A new font from the caller, a LOGFONT, the host or a loaded
 * property set follows one path: build it, drop the pinned handle, swap it in with ReplaceFont,
 * then call Apply. ReplaceFont also attaches a notification sink, so edits made directly on the
 * font come back through OnChanged to Apply. The ambient flag tells a font taken from the host
 * from one set explicitly, and it decides what is saved and what a change of the host font does.
 */
#include "control/orvfont.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/namedwriter.h"

#include "classlib/exceptions.h"
#include "classlib/propexchange.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>

namespace {

// The description keeps the caller's face pointer rather than a copy, so the string must outlive
// every use of the result. The size is in 1/10000 point: 120000 is 12 points.
FONTDESC MakeDescription(const wchar_t* face)
{
    FONTDESC d;
    d.cbSizeofstruct = sizeof(FONTDESC);
    d.lpstrName = const_cast<LPOLESTR>(face);
    d.cySize.int64 = 120000;
    d.sWeight = FW_NORMAL;
    d.sCharset = DEFAULT_CHARSET;
    d.fItalic = FALSE;
    d.fUnderline = FALSE;
    d.fStrikethrough = FALSE;
    return d;
}

const FONTDESC kDefault = MakeDescription(L"Arial");
const FONTDESC kLoading = MakeDescription(L"Helv");

// Returns a new font whose single reference belongs to the caller, or null on failure. The
// description is copied because OleCreateFontIndirect takes a non-const pointer.
IFont* CreateFont(const FONTDESC& desc)
{
    IFont* font = nullptr;
    FONTDESC copy = desc;
    if (FAILED(OleCreateFontIndirect(&copy, IID_IFont, reinterpret_cast<void**>(&font))))
        return nullptr;
    return font;
}

/* The axis row uses the owner index; the titles and the legend do not. */
const int kKinds[] = { ORV_OWNER_HEADER, ORV_OWNER_FOOTER, ORV_OWNER_LEGEND,
                      ORV_OWNER_X_AXIS, ORV_OWNER_Y_AXIS, ORV_OWNER_Z_AXIS };
// Parallel to kKinds, entry for entry. The X axis with ORV_INDEX_AXIS_TITLE_FONT gives row 3 and
// column 1, which LookupResourceId turns into AXIS_TITLE_FONT; the footer gives row 1 and
// FOOTER_FONT.
const int kRowOfKind[] = { 0, 1, 2, 3, 3, 3 };
const int kIndices[] = { ORV_INDEX_AXIS_FONT, ORV_INDEX_AXIS_TITLE_FONT };
const WORD kTitleFonts[] = { HEADER_FONT, FOOTER_FONT, LEGEND_FONT };
const OrvResourceTable kTitleTable = { kTitleFonts, 1, 3, 0 };
const WORD kAxisFonts[] = { AXIS_FONT, AXIS_TITLE_FONT };
const OrvResourceTable kAxisTable = { kAxisFonts, 1, 1, 2 };
const int kAxisRow = 3;

// Vertical resolution of the screen, with 96 standing in when no device context or no usable value
// can be had, so callers may divide by the result.
long PixelsPerInchY()
{
    HDC screen = GetDC(nullptr);
    long dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// The result points at `face`, as in MakeDescription. The flags are normalised to TRUE or FALSE,
// because LOGFONT bytes may hold other nonzero values.
FONTDESC DescriptionOf(const wchar_t* face, LONG height, LONG weight, BYTE charset, BYTE italic, BYTE underline,
                       BYTE strikeOut)
{
    FONTDESC d = MakeDescription(face);
    d.cySize = COrvFont::SizeFromHeight(height);
    d.sWeight = (SHORT)weight;
    d.sCharset = charset;
    d.fItalic = italic ? TRUE : FALSE;
    d.fUnderline = underline ? TRUE : FALSE;
    d.fStrikethrough = strikeOut ? TRUE : FALSE;
    return d;
}

/* Holds a BSTR for the scope. */
struct Bstr {
    BSTR s = nullptr;
    ~Bstr() { SysFreeString(s); }
};

}  // namespace

const FONTDESC& COrvFont::DefaultDescription() { return kDefault; }
const FONTDESC& COrvFont::LoadDescription() { return kLoading; }

// A new object counts as ambient and has no font until Init, or a later call, makes one.
COrvFont::COrvFont() : m_font(nullptr), m_isAmbientFont(TRUE), m_heldHandle(nullptr), m_cookie(0), m_applying(false)
{
}

// The handle goes first because releasing it needs the font. ReplaceFont(nullptr) then detaches
// the sink, which is a member of this object and must not be called after it is gone.
COrvFont::~COrvFont()
{
    DropHeldHandle();
    ReplaceFont(nullptr);
}

// Makes the default font only when none is held, so binding again keeps the current font. Nothing
// is sent to the engine here; that waits for Apply. A failed creation is tolerated, and EnsureFont
// tries again later.
int COrvFont::Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind, int ownerIndex)
{
    int index = COrvCmdTarget::Init(control, parent, chart, ownerKind, ownerIndex);
    if (!m_font)
        ReplaceFont(CreateFont(kDefault));
    return index;
}

/* ---- resources ---- */

int COrvFont::MapOwnerKind(int ownerKind)
{
    int at = OrvMapKey(kKinds, (int)(sizeof kKinds / sizeof kKinds[0]), ownerKind);
    return at == ORV_NO_ROW ? ORV_NO_ROW : kRowOfKind[at];
}

int COrvFont::MapIndex(int ownerIndex) { return OrvMapKey(kIndices, 2, ownerIndex); }

// Row 3 exists only in the class's own numbering: the axis table has a single row, so row 0 is
// passed and the column picks the font. A chart label has no row and ends with ORV_NO_RESOURCE.
WORD COrvFont::LookupResourceId(int property, int row, int column)
{
    if (row == kAxisRow)
        return OrvLookupResource(kAxisTable, property, 0, column);
    return OrvLookupResource(kTitleTable, property, row, column);
}

/* ---- the held font ---- */

void COrvFont::Connect()
{
    // A nonzero cookie means the sink is already attached. A font that offers no property
    // notifications is still usable; its direct edits simply go unnoticed.
    if (!m_font || m_cookie)
        return;
    IConnectionPointContainer* container = nullptr;
    if (FAILED(m_font->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container))) ||
        !container)
        return;
    IConnectionPoint* point = nullptr;
    if (SUCCEEDED(container->FindConnectionPoint(IID_IPropertyNotifySink, &point)) && point) {
        DWORD cookie = 0;
        if (SUCCEEDED(point->Advise(&m_xNotify, &cookie)))
            m_cookie = cookie;
        point->Release();
    }
    container->Release();
}

// Must run while m_font is still the font that issued the cookie, which is why ReplaceFont calls
// it before releasing or overwriting the pointer.
void COrvFont::Disconnect()
{
    if (!m_font || !m_cookie)
        return;
    IConnectionPointContainer* container = nullptr;
    if (SUCCEEDED(m_font->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container))) &&
        container) {
        IConnectionPoint* point = nullptr;
        if (SUCCEEDED(container->FindConnectionPoint(IID_IPropertyNotifySink, &point)) && point) {
            point->Unadvise(m_cookie);
            point->Release();
        }
        container->Release();
    }
    m_cookie = 0;
}

// Keeps a loaded size from drifting through rounding. If 100000 was loaded and the font reported
// 97500, saving while it still reports 97500 writes 100000; once the size is changed to 120000,
// that is written instead.
LONGLONG COrvFont::SizeToSave(LONGLONG now) const
{
    return m_loadedSize.valid && now == m_loadedSize.realised ? m_loadedSize.given : now;
}

// Takes over the caller's reference without adding one; null leaves the object without a font.
// Call DropHeldHandle first, since the pinned handle can only be released through the font that
// made it. The remembered loaded size is invalidated because it described the old font.
void COrvFont::ReplaceFont(IFont* font)
{
    m_loadedSize.valid = false;
    Disconnect();
    if (m_font)
        m_font->Release();
    m_font = font;
    Connect();
}

void COrvFont::DropHeldHandle()
{
    HFONT held = m_heldHandle;
    m_heldHandle = nullptr;
    if (held && m_font)
        m_font->ReleaseHfont(held);
}

// On return m_font is not null; otherwise a memory exception has been thrown.
void COrvFont::EnsureFont()
{
    if (!m_font)
        ReplaceFont(CreateFont(kDefault));
    if (!m_font)
        OrvThrowMemoryException();
}

// Null when the parent is missing or does not implement COrvFontLabel.
COrvFontLabel* COrvFont::Label() { return dynamic_cast<COrvFontLabel*>(m_parent); }

// Pushes the current font's handle to its target and records whether it came from the host.
// Without a font or a handle it returns early and leaves the ambient flag as it was.
void COrvFont::Apply(bool fromAmbient)
{
    RequireControl();
    if (!m_font)
        return;
    HFONT handle = nullptr;
    if (FAILED(m_font->get_hFont(&handle)) || !handle)
        return;
    m_isAmbientFont = fromAmbient ? TRUE : FALSE;
    if (handle != m_heldHandle) {
        // The engine or label keeps using the raw handle after this call, so it is pinned in the
        // font. The new handle is pinned before the old one is released.
        m_font->AddRefHfont(handle);
        DropHeldHandle();
        m_heldHandle = handle;
    }
    if (m_ownerKind == ORV_OWNER_LABEL) {
        COrvFontLabel* label = Label();
        if (!label)
            ThrowError(tqErrorNoSuchProperty);
        label->SetFontHandle(handle);
        return;
    }
    WORD id = GetResourceId(0, m_ownerKind, m_ownerIndex, TRUE);
    SetValueLong(id, (intptr_t)handle);
}

/* ---- members ---- */

IFontDisp* COrvFont::GetFont()
{
    // Hands out the live font with a reference for the caller, not a copy, so changes made through
    // it reach the chart by way of OnChanged.
    IFontDisp* disp = nullptr;
    if (m_font && FAILED(m_font->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(&disp))))
        disp = nullptr;
    return disp;
}

// Works on a clone, so later changes to the caller's object do not touch the chart. Null selects
// the default font, which then counts as explicitly set rather than ambient. The new font is
// complete before the old one is dropped, so a failed clone leaves the old font in place.
void COrvFont::SetFont(IDispatch* font)
{
    RequireControl();
    m_isAmbientFont = FALSE;
    IFont* given = nullptr;
    if (font && FAILED(font->QueryInterface(IID_IFont, reinterpret_cast<void**>(&given))))
        given = nullptr;
    IFont* fresh = nullptr;
    if (given) {
        HRESULT hr = given->Clone(&fresh);
        given->Release();
        if (FAILED(hr) || !fresh)
            OrvThrowComException(FAILED(hr) ? hr : E_FAIL);
    } else if (font) {
        /* An object that is no font. */
        ThrowError(tqErrorTypeMismatch);
    } else {
        fresh = CreateFont(kDefault);
        if (!fresh)
            OrvThrowMemoryException();
    }
    DropHeldHandle();
    ReplaceFont(fresh);
    Apply(false);
}

// Reads the handle the engine or label currently holds, which need not come from m_font.
HFONT COrvFont::GetEngineFont()
{
    RequireControl();
    if (m_ownerKind == ORV_OWNER_LABEL) {
        COrvFontLabel* label = Label();
        if (!label)
            ThrowError(tqErrorNoSuchProperty);
        return label->GetFontHandle();
    }
    WORD id = GetResourceId(0, m_ownerKind, m_ownerIndex, TRUE);
    intptr_t handle = 0;
    GetValue(id, &handle);
    return (HFONT)handle;
}

void COrvFont::SetFromLogFont(const LOGFONTW& lf)
{
    RequireControl();
    // A face name filling all LF_FACESIZE characters may lack a terminator, so one is added in the
    // extra element.
    wchar_t face[LF_FACESIZE + 1];
    wmemcpy(face, lf.lfFaceName, LF_FACESIZE);
    face[LF_FACESIZE] = L'\0';
    FONTDESC desc = DescriptionOf(face, lf.lfHeight, lf.lfWeight, lf.lfCharSet, lf.lfItalic, lf.lfUnderline,
                                  lf.lfStrikeOut);
    IFont* fresh = CreateFont(desc);
    if (!fresh)
        OrvThrowMemoryException();
    DropHeldHandle();
    ReplaceFont(fresh);
    Apply(false);
}

void COrvFont::SetFromLogFont(const LOGFONTA& lf)
{
    LOGFONTW wide;
    // Both LOGFONT forms have the same layout up to the face name, so only the name needs
    // converting.
    memcpy(&wide, &lf, offsetof(LOGFONTA, lfFaceName));
    char face[LF_FACESIZE + 1];
    memcpy(face, lf.lfFaceName, LF_FACESIZE);
    face[LF_FACESIZE] = '\0';
    ZeroMemory(wide.lfFaceName, sizeof wide.lfFaceName);
    MultiByteToWideChar(CP_ACP, 0, face, -1, wide.lfFaceName, LF_FACESIZE - 1);
    SetFromLogFont(wide);
}

// Builds text such as "Arial,12,Bold" from the engine's font, or an empty string when there is no
// readable font or face. At 96 dpi a height of -16 gives 120000, hence 12; -13 gives 97500, which
// rounds to 10. A size of 0 is left out.
std::string COrvFont::FontString(BOOL withSize)
{
    HFONT handle = GetEngineFont();
    LOGFONTA lf;
    if (!handle || GetObjectA(handle, sizeof lf, &lf) != (int)sizeof lf)
        return std::string();
    char face[LF_FACESIZE + 1];
    memcpy(face, lf.lfFaceName, LF_FACESIZE);
    face[LF_FACESIZE] = '\0';
    if (!face[0])
        return std::string();

    /* The size of the font the engine holds, in 1/10000 point. */
    LONGLONG size10000 = SizeFromHeight(lf.lfHeight).int64;
    long points = (long)((double)size10000 * 0.0001 + 0.5);

    std::string text = face;
    if (points != 0 && withSize)
        text += "," + std::to_string(points);
    // Weights above 500 count as bold, so 700 adds the word and 500 does not.
    if (lf.lfWeight > 500)
        text += ",Bold";
    if (lf.lfItalic)
        text += ",Italic";
    if (lf.lfUnderline)
        text += ",Underline";
    if (lf.lfStrikeOut)
        text += ",Strikeout";
    return text;
}

// Returns the length without the terminator, 8 for "Arial,12", and a buffer the caller frees with
// FreeFontString. When there is no text, it returns 0 and *text is null.
int COrvFont::GetFontHandle(BOOL withSize, char** text)
{
    if (!text)
        return 0;
    *text = nullptr;
    std::string s = FontString(withSize);
    if (s.empty())
        return 0;
    char* copy = new (std::nothrow) char[s.size() + 1];
    if (!copy)
        OrvThrowMemoryException();
    memcpy(copy, s.c_str(), s.size() + 1);
    *text = copy;
    return (int)s.size();
}

void COrvFont::FreeFontString(char* text) { delete[] text; }

// A label's font is rebuilt from its realised handle, deriving the size again from the pixel
// height, and afterwards counts as explicitly set. Other owners just get the current font sent
// again with the ambient flag unchanged.
void COrvFont::RefreshFont()
{
    if (m_ownerKind == ORV_OWNER_LABEL) {
        HFONT handle = nullptr;
        if (!m_font || FAILED(m_font->get_hFont(&handle)) || !handle)
            return;
        LOGFONTW lf;
        if (GetObjectW(handle, sizeof lf, &lf) != (int)sizeof lf)
            return;
        SetFromLogFont(lf);
        return;
    }
    Apply(m_isAmbientFont != FALSE);
}

// Only an ambient font follows a change of the host font; an explicit one is sent again as it is.
void COrvFont::Reapply(bool ambientChanged)
{
    if (ambientChanged && m_isAmbientFont) {
        TakeAmbientFont();
        return;
    }
    EnsureFont();
    Apply(m_isAmbientFont != FALSE);
}

/* ---- defaults and the named form ---- */

namespace {

/* The properties an OLE font reports. */
struct FontProps {
    bool valid = false;
    std::wstring name;
    LONGLONG size = 0;
    BOOL bold = FALSE, italic = FALSE, underline = FALSE, strike = FALSE;
    SHORT weight = 0, charset = 0;
};

// All or nothing: the first getter that fails leaves `valid` false, and callers must check it
// before trusting the other fields.
FontProps PropsOf(IFont* font)
{
    FontProps p;
    BSTR name = nullptr;
    CY size;
    if (!font || FAILED(font->get_Name(&name)) || FAILED(font->get_Size(&size)) || FAILED(font->get_Bold(&p.bold)) ||
        FAILED(font->get_Italic(&p.italic)) || FAILED(font->get_Underline(&p.underline)) ||
        FAILED(font->get_Strikethrough(&p.strike)) || FAILED(font->get_Weight(&p.weight)) ||
        FAILED(font->get_Charset(&p.charset))) {
        SysFreeString(name);
        return p;
    }
    p.name = name ? std::wstring(name, SysStringLen(name)) : std::wstring();
    SysFreeString(name);
    p.size = size.int64;
    p.valid = true;
    return p;
}

/* The default font as this system reports it once made: an OLE font may
 * report the face and size it really got (another face standing in for
 * Arial, a size rounded to whole pixels), so a font is compared with the
 * default made the same way. */
const FontProps& RealizedDefaults()
{
    static FontProps props;
    static bool done = false;
    if (!done) {
        if (IFont* font = CreateFont(kDefault)) {
            HFONT handle = nullptr;
            // Asking for the handle makes the font realise itself, so the properties read next are
            // those it really got.
            font->get_hFont(&handle);
            props = PropsOf(font);
            font->Release();
        }
        // A failed attempt is not cached; the next call tries again.
        done = props.valid;
    }
    return props;
}

}  // namespace

// Converts a pixel height to 1/10000 point: 72 points per inch times 10000, divided by the dpi. At
// 96 dpi, 16 gives 120000. The sign is ignored, and widening before negating avoids overflow for
// the smallest LONG.
CY COrvFont::SizeFromHeight(LONG height)
{
    CY size;
    LONGLONG h = height < 0 ? -(LONGLONG)height : (LONGLONG)height;
    size.int64 = h * 720000 / PixelsPerInchY();
    return size;
}

// No font counts as default, while a font whose properties cannot be read does not, so it is not
// mistaken for one.
bool COrvFont::AtDefaults()
{
    if (!m_font)
        return true;
    FontProps now = PropsOf(m_font);
    const FontProps& def = RealizedDefaults();
    if (!now.valid || !def.valid)
        return false;
    return !now.bold && !now.italic && !now.underline && !now.strike && now.name == def.name && now.size == def.size &&
           now.weight == def.weight && now.charset == def.charset;
}

// An ambient font is at its default whatever it looks like, since it belongs to the host.
BOOL COrvFont::IsDefault() { return m_isAmbientFont || AtDefaults() ? TRUE : FALSE; }

// Compares with the realised default rather than kDefault, so a substituted face or rounded size
// is not written as a change. If either font cannot be read, nothing is written.
void COrvFont::WriteNamedProperties(COrvWriterContext& tree)
{
    FontProps now = PropsOf(m_font);
    const FontProps& def = RealizedDefaults();
    if (!now.valid || !def.valid)
        return;
    WriteNamedBool(tree, L"Bold", now.bold ? 1 : 0, 0);
    WriteNamedBool(tree, L"Italic", now.italic ? 1 : 0, 0);
    WriteNamedBool(tree, L"Underline", now.underline ? 1 : 0, 0);
    WriteNamedBool(tree, L"Strikethrough", now.strike ? 1 : 0, 0);
    WriteNamedString(tree, L"Name", now.name.c_str(), def.name.c_str());
    if (now.size != def.size) {
        CY size;
        size.int64 = now.size;
        WriteNamedCurrencyAlways(tree, L"Size", size);
    }
    if (now.weight != def.weight)
        WriteNamedShortAlways(tree, L"Weight", now.weight);
    if (now.charset != def.charset)
        WriteNamedShortAlways(tree, L"Charset", now.charset);
}

/* ---- property exchange ---- */

namespace {

/* The loaded version, or the current one for an object without a control. */
COrvVersion LoadedVersionOf(COrv3dCtrlBase* control)
{
    return control ? control->GetLoadedVersion() : OrvVersions::Current;
}

}  // namespace

// Clones the host's font so that edits here leave the host's object alone. Without a host font, or
// if cloning fails, the default font is used, still flagged as ambient.
void COrvFont::TakeAmbientFont()
{
    IFont* ambient = m_control ? m_control->GetAmbientFont() : nullptr;
    IFont* fresh = nullptr;
    if (ambient) {
        if (FAILED(ambient->Clone(&fresh)))
            fresh = nullptr;
        ambient->Release();
    }
    if (!fresh)
        fresh = CreateFont(kDefault);
    if (!fresh)
        OrvThrowMemoryException();
    DropHeldHandle();
    ReplaceFont(fresh);
    Apply(true);
}

void COrvFont::PropExchange(CPropExchange* px)
{
    BOOL ambient = m_isAmbientFont;
    // Exchanged first because it decides whether any font properties follow: an ambient font
    // stores nothing else.
    PX_Bool(px, L"IsAmbientFont", ambient, TRUE);
    const bool loading = px->IsLoading();
    if (ambient) {
        /* Only loading takes the host's font; saving leaves the font alone. */
        if (loading)
            TakeAmbientFont();
        return;
    }
    // Data from before V1_1_2 holds the font as one object instead of separate properties.
    if (loading && LoadedVersionOf(m_control) < OrvVersions::V1_1_2) {
        IFont* whole = nullptr;
        PX_Font(px, L"Font", whole, &kDefault);
        if (!whole)
            OrvThrowMemoryException();
        DropHeldHandle();
        ReplaceFont(whole);
        Apply(false);
        return;
    }

    FontProps now = PropsOf(m_font);
    std::wstring name = now.valid ? now.name : std::wstring(kDefault.lpstrName);
    CY size;
    // Saves the size as it was loaded if the font has not been resized since; see SizeToSave.
    size.int64 = now.valid ? SizeToSave(now.size) : kDefault.cySize.int64;
    BOOL bold = now.bold, italic = now.italic, underline = now.underline, strike = now.strike;
    short weight = now.valid ? now.weight : kDefault.sWeight;
    short charset = now.valid ? now.charset : kDefault.sCharset;
    PX_String(px, L"Name", name, std::wstring(kDefault.lpstrName));
    PX_Currency(px, L"Size", size, kDefault.cySize);
    PX_Bool(px, L"Bold", bold, FALSE);
    PX_Bool(px, L"Italic", italic, FALSE);
    PX_Bool(px, L"Underline", underline, FALSE);
    PX_Bool(px, L"Strikethrough", strike, FALSE);
    PX_Short(px, L"Weight", weight, kDefault.sWeight);
    PX_Short(px, L"Charset", charset, kDefault.sCharset);
    if (!loading)
        return;

    // The font is filled in before ReplaceFont attaches the sink, so these property calls trigger
    // no OnChanged.
    IFont* fresh = CreateFont(kLoading);
    if (!fresh)
        OrvThrowMemoryException();
    BSTR text = SysAllocStringLen(name.data(), (UINT)name.size());
    if (!text && !name.empty()) {
        // Not yet owned by the object, so it must be released before throwing.
        fresh->Release();
        OrvThrowMemoryException();
    }
    fresh->put_Name(text);
    SysFreeString(text);
    fresh->put_Size(size);
    fresh->put_Bold(bold ? TRUE : FALSE);
    fresh->put_Italic(italic ? TRUE : FALSE);
    fresh->put_Underline(underline ? TRUE : FALSE);
    fresh->put_Strikethrough(strike ? TRUE : FALSE);
    // Bold and weight are linked in an OLE font, so the weight is set after put_Bold; the other
    // way round, a weight such as 600 would be overwritten.
    fresh->put_Weight(weight);
    fresh->put_Charset(charset);
    CY realised;
    const bool sized = SUCCEEDED(fresh->get_Size(&realised));
    DropHeldHandle();
    ReplaceFont(fresh);
    // Recorded only after ReplaceFont, which clears the remembered size.
    if (sized) {
        m_loadedSize.given = size.int64;
        m_loadedSize.realised = realised.int64;
        m_loadedSize.valid = true;
    }
    Apply(false);
}

/* ---- changes made on the font itself ---- */

STDMETHODIMP COrvFont::XNotify::QueryInterface(REFIID iid, void** result)
{
    // The sink lives inside its COrvFont and shares its lifetime, so no reference is counted here.
    if (!result)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPropertyNotifySink)) {
        *result = static_cast<IPropertyNotifySink*>(this);
        return S_OK;
    }
    *result = nullptr;
    return E_NOINTERFACE;
}

// Any property change, whichever it is, makes the font explicit and sends its handle again.
// m_applying stops a notification raised during Apply from recursing, and a detached object
// ignores the call.
STDMETHODIMP COrvFont::XNotify::OnChanged(DISPID)
{
    /* A notification comes from the font's own property calls; nothing
     * thrown here may reach the font. */
    if (m_owner->m_applying || !m_owner->m_control)
        return S_OK;
    m_owner->m_applying = true;
    try {
        m_owner->m_isAmbientFont = FALSE;
        m_owner->Apply(false);
    } catch (...) {
    }
    // Reached after an exception too, so one failure does not block later notifications.
    m_owner->m_applying = false;
    return S_OK;
}
