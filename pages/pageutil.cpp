/* Page utilities: strings, colour and enumeration combos, and the pure rules
 * of the page base. */
#include "pages/pageutil.h"

#include <htmlhelp.h>

#include <charconv>
#include <cmath>
#include <cwctype>
#include <limits>

#include "classlib/module.h"
#include "pages/pageids.h"

const wchar_t ORV_PAGE_HELP_FILE[] = L"wyst3d8u.chm";
const wchar_t ORV_PAGE_HELP_CAPTION[] = L"Quorlane Plexa 8.0 Control";

std::wstring LoadResString(UINT id)
{
    return OrvLoadString(id);
}

std::wstring OrvWiden(const char* text)
{
    std::wstring out;
    if (!text)
        return out;
    // With length -1 the count includes the terminator, so 0 is a failure and 1 an empty text;
    // both give an empty string. For "abc" n is 4 and the string is sized to 3, the terminator
    // landing on the string's own.
    int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 1)
        return out;
    out.resize(n - 1);
    MultiByteToWideChar(CP_ACP, 0, text, -1, &out[0], n);
    return out;
}

// The same two-pass conversion in the other direction. Characters the code page lacks come out as
// its default character, so a round trip through OrvWiden may not give the same text back.
std::string OrvNarrow(const std::wstring& text)
{
    int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 1 ? n - 1 : 0, '\0');
    if (n > 1)
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &out[0], n, nullptr, nullptr);
    return out;
}

/* --- colour-name combos ------------------------------------------------ */

void FillColorCombo(HWND combo, bool withAutomatic)
{
    // A filled combo is left alone, so a later call with the other flag does not add or remove the
    // automatic entry.
    if (!combo || SendMessageW(combo, CB_GETCOUNT, 0, 0) > 0)
        return;
    const OrvColorEntry* table = OrvColorTable();
    for (int i = withAutomatic ? 0 : 1; i < ORV_COLOR_NAME_COUNT; i++) {
        std::wstring name = OrvWiden(table[i].name);
        SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)name.c_str());
    }
}

bool GetColorName(int index, wchar_t* buffer, size_t size, bool withAutomatic)
{
    if (buffer && size > 0)
        buffer[0] = L'\0';
    // Must use the same offset as FillColorCombo's start index: without the automatic entry, combo
    // index 0 is table entry 1. The match holds only for a combo that does not sort its strings.
    int entry = withAutomatic ? index : index + 1;
    if (index < 0 || entry >= ORV_COLOR_NAME_COUNT || !buffer || size == 0)
        return false;
    std::wstring name = OrvWiden(OrvColorTable()[entry].name);
    // The terminator needs room too: a five-letter name takes a buffer of 6. A name that does not
    // fit is refused, not cut.
    if (name.size() + 1 > size)
        return false;
    name.copy(buffer, name.size());
    buffer[name.size()] = L'\0';
    return true;
}

/* --- enumeration combos ------------------------------------------------ */

int EnumTableGroupSize(const OrvEnumEntry* table)
{
    if (!table || !table[0].name || !table[0].name[0])
        return 0;
    int n = 1;
    while (table[n].name && table[n].name[0] && table[n].value != table[0].value)
        n++;
    return n;
}

void FillEnumCombo(HWND combo, const OrvEnumEntry* table, bool displayNames)
{
    if (!combo)
        return;
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    int group = EnumTableGroupSize(table);
    if (group == 0)
        return;
    // Falls back to the first group when the table has no second one, so the combo still gets
    // names.
    int first = 0;
    if (displayNames && table[group].name && table[group].name[0])
        first = group;  /* the second group starts again at the first row's value */
    // With values 0, 1, 2, 0, 1, 2 the display names are rows 3 to 5 and the program names rows 0
    // to 2. Either way combo index i stands for the value of row i, which EnumTableValueAt and
    // EnumTableIndexOf depend on.
    for (int i = first; table[i].name && table[i].name[0]; i++) {
        if (i > first && table[i].value == table[0].value)
            break;  /* the next group */
        std::wstring name = OrvWiden(table[i].name);
        SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)name.c_str());
    }
}

void SizeEnumCombo(HWND dialog, const OrvEnumEntry* table, int comboId)
{
    HWND combo = GetDlgItem(dialog, comboId);
    if (!combo || SendMessageW(combo, CB_GETCOUNT, 0, 0) > 0)
        return;
    int rows = EnumTableGroupSize(table) + 2;
    // Item 0 asks for the height of a list row, and -1 below for that of the selection field. 16
    // stands in when the combo gives no usable height.
    int item = (int)SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0);
    if (item <= 0)
        item = 16;
    RECT r;
    GetWindowRect(combo, &r);
    /* A drop-down combo's window height is its edit plus the list. */
    int edit = (int)SendMessageW(combo, CB_GETITEMHEIGHT, (WPARAM)-1, 0) + 8;
    SetWindowPos(combo, nullptr, 0, 0, r.right - r.left, edit + rows * item,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void InitEnumCombo(HWND dialog, const OrvEnumEntry* table, int comboId, bool size)
{
    // Sizing has to come before filling, because SizeEnumCombo does nothing once the combo has
    // items.
    if (size)
        SizeEnumCombo(dialog, table, comboId);
    FillEnumCombo(GetDlgItem(dialog, comboId), table, true);
}

int EnumTableValueAt(const OrvEnumEntry* table, int index)
{
    int group = EnumTableGroupSize(table);
    if (group == 0)
        return 0;
    // A combo without a selection reports -1 and so yields the first row's value.
    if (index < 0 || index >= group)
        return table[0].value;
    return table[index].value;
}

int EnumTableIndexOf(const OrvEnumEntry* table, int value)
{
    int group = EnumTableGroupSize(table);
    for (int i = 0; i < group; i++)
        if (table[i].value == value)
            return i;
    // An unknown value looks the same as a match on the first row; callers cannot tell the two
    // apart.
    return 0;
}

int EnumIndexOfForProperty(int enumType, int value)
{
    return EnumTableIndexOf(OrvEnumTable(enumType), value);
}

/* --- frame placement --------------------------------------------------- */

bool OrvClampFramePosition(POINT* position, SIZE frame, const RECT& desktop)
{
    // Tested first, because the unset mark is itself a negative number and would otherwise be
    // corrected to 0 like a real position.
    if (position->x == ORV_FRAME_POSITION_UNSET || position->y == ORV_FRAME_POSITION_UNSET)
        return false;
    // On a desktop 1920 wide, an 800 wide frame at x 1500 would end at 2300 and is moved to 1120;
    // one at x -50 goes to 0.
    LONG x = position->x < 0 ? 0 : position->x;
    LONG y = position->y < 0 ? 0 : position->y;
    /* 64-bit sums: a position near the 32-bit limit must not wrap. */
    if ((LONGLONG)x + frame.cx > desktop.right)
        x = desktop.right - frame.cx;
    if ((LONGLONG)y + frame.cy > desktop.bottom)
        y = desktop.bottom - frame.cy;
    position->x = x;
    position->y = y;
    return true;
}

/* --- mnemonics --------------------------------------------------------- */

bool OrvApplyMnemonicRule(std::wstring* text, bool shown)
{
    size_t at = text->find(shown ? L'!' : L'&');
    if (at == std::wstring::npos)
        return false;
    (*text)[at] = shown ? L'&' : L'!';
    return true;
}

/* --- tab state --------------------------------------------------------- */

int OrvChooseRestoredTab(const OrvTabState& state, const std::vector<DWORD>& tabData)
{
    if (tabData.empty() || state.current == -1)
        return -1;
    if (state.count == 0 || !state.dataValid)
        return 0;
    // Looks for the tab's data, not its old position, so the same tab is found after others were
    // added or removed: with saved data 183 and tabs 181, 183 the result is 1.
    for (size_t i = 0; i < tabData.size(); i++)
        if (tabData[i] == state.data)
            return (int)i;
    return 0;
}

/* --- numbers ----------------------------------------------------------- */

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

/* The text without surrounding blanks and tabs, as plain ASCII; false when
 * it holds any other character (which no number contains). */
bool NumberChars(const std::wstring& text, std::string* out)
{
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        b++;
    while (e > b && IsBlank(text[e - 1]))
        e--;
    out->clear();
    for (size_t i = b; i < e; i++) {
        // Checked before the narrowing cast, which could otherwise turn a wide character into an
        // unrelated digit.
        if (text[i] > 0x7F)
            return false;
        out->push_back((char)text[i]);
    }
    return true;
}

/* The number's characters without blanks and a leading "+"; false when
 * there are none or a character can be no part of a number. */
bool NumberSpan(const std::wstring& text, std::string* s, const char** b, const char** e)
{
    // The returned pointers point into *s, so the caller must keep that string alive and unchanged
    // while it parses.
    if (!NumberChars(text, s) || s->empty())
        return false;
    *b = s->data();
    *e = *b + s->size();
    // from_chars takes no leading plus, so "+5" is parsed from the 5. A lone "+" and "+-5" keep
    // theirs and are then rejected.
    if (**b == '+' && *e - *b > 1 && (*b)[1] != '-')
        (*b)++;
    return true;
}

}  // namespace

UINT OrvParseEditLong(const std::wstring& text, LONG* value)
{
    std::string s;
    const char *b, *e;
    if (!NumberSpan(text, &s, &b, &e))
        return ORV_IDS_PARSE_INT;
    long long v = 0;
    auto r = std::from_chars(b, e, v, 10);
    // Two checks lead to the range message: digits too many even for 64 bits end here, while
    // 3000000000 parses and fails the 32-bit test below. "12abc" stops before the end and counts
    // as no integer. *value is written only on success.
    if (r.ec == std::errc::result_out_of_range && r.ptr == e)
        return ORV_IDS_PAGE_OUT_OF_RANGE;
    if (r.ec != std::errc() || r.ptr != e)
        return ORV_IDS_PARSE_INT;
    if (v < std::numeric_limits<LONG>::min() || v > std::numeric_limits<LONG>::max())
        return ORV_IDS_PAGE_OUT_OF_RANGE;
    *value = (LONG)v;
    return 0;
}

UINT OrvParseEditDouble(const std::wstring& text, double* value)
{
    std::string s;
    const char *b, *e;
    if (!NumberSpan(text, &s, &b, &e))
        return ORV_IDS_PARSE_REAL;
    double v = 0;
    auto r = std::from_chars(b, e, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range && r.ptr == e) {
        /* Too small to hold is a zero, too large is out of range. */
        std::string mantissa(b, e);
        bool tiny = false;
        // from_chars reports overflow and underflow with the same error, so the exponent's sign
        // decides: "1e-400" becomes 0, "1e400" is out of range.
        size_t exp = mantissa.find_first_of("eE");
        if (exp != std::string::npos)
            tiny = mantissa.find('-', exp) != std::string::npos;
        if (!tiny)
            return ORV_IDS_PAGE_OUT_OF_RANGE;
        v = 0.0;
    } else if (r.ec != std::errc() || r.ptr != e) {
        return ORV_IDS_PARSE_REAL;
    }
    // from_chars also accepts "inf" and "nan", which get this far without an error.
    if (!std::isfinite(v))
        return ORV_IDS_PAGE_OUT_OF_RANGE;
    *value = v;
    return 0;
}

std::wstring OrvFormatEditDouble(double value)
{
    // %lg keeps six significant digits: 1234567 comes out as "1.23457e+06". The last element is
    // set by hand because _snwprintf leaves a full buffer unterminated.
    wchar_t buf[64];
    _snwprintf(buf, 64, L"%lg", value);
    buf[63] = L'\0';
    return buf;
}

/* --- help -------------------------------------------------------------- */

bool OrvIsReadableFile(const std::wstring& path)
{
    if (path.empty())
        return false;
    DWORD attrs = GetFileAttributesW(path.c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES || (attrs & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // Attributes can be readable where the contents are not, so the file is really opened. Sharing
    // for write lets this succeed while another program has it open for writing.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
}

std::wstring OrvResolveHelpFile(const std::wstring& given, const std::wstring& helpDir,
                                const std::wstring& windowsDir)
{
    if (OrvIsReadableFile(given))
        return given;
    std::wstring inDir = helpDir + L"\\" + ORV_PAGE_HELP_FILE;
    if (OrvIsReadableFile(inDir))
        return inDir;
    // The last choice is returned without a test, so the path may name no existing file.
    return windowsDir + L"\\Help\\" + ORV_PAGE_HELP_FILE;
}

OrvHelpCall OrvChooseHelpCall(const std::wstring& file, DWORD context)
{
    OrvHelpCall call;
    call.context = context;
    // The length test keeps the pointer from starting before the text. Case is ignored, so "A.CHM"
    // is HTML help as well.
    call.html = file.size() >= 4 && _wcsicmp(file.c_str() + file.size() - 4, L".chm") == 0;
    // Taken as signed, so 0 and contexts from 0x80000000 up open the default topic. For WinHelp
    // files just context 1 means the contents.
    if (call.html)
        call.command = (LONG)context > 0 ? HH_HELP_CONTEXT : HH_DISPLAY_TOPIC;
    else
        call.command = context == 1 ? HELP_CONTENTS : HELP_CONTEXT;
    return call;
}
