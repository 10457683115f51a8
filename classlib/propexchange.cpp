#include "classlib/propexchange.h"
#include "classlib/pxcontexts.h"
#include "classlib/pxvalue.h"

#include <olectl.h>

#include <cwchar>

void OrvCopyPropValue(VARTYPE vt, void* dst, const void* src)
{
    switch (vt) {
    case VT_BOOL: *static_cast<BOOL*>(dst) = *static_cast<const BOOL*>(src); break;
    case VT_I2: *static_cast<short*>(dst) = *static_cast<const short*>(src); break;
    case VT_I4: *static_cast<long*>(dst) = *static_cast<const long*>(src); break;
    case VT_UI4: *static_cast<unsigned long*>(dst) = *static_cast<const unsigned long*>(src); break;
    case VT_R8: *static_cast<double*>(dst) = *static_cast<const double*>(src); break;
    case VT_BSTR: *static_cast<std::wstring*>(dst) = *static_cast<const std::wstring*>(src); break;
    case VT_CY: *static_cast<CY*>(dst) = *static_cast<const CY*>(src); break;
    default: OrvThrowArchiveException(COrvArchiveException::badSchema, E_INVALIDARG);
    }
}

IFont* OrvCreateFont(const FONTDESC* desc)
{
    FONTDESC fallback = {sizeof(FONTDESC), const_cast<LPOLESTR>(L"MS Sans Serif"), {{80000, 0}}, FW_NORMAL,
                         DEFAULT_CHARSET, FALSE, FALSE, FALSE};
    FONTDESC d = desc ? *desc : fallback;
    d.cbSizeofstruct = sizeof(FONTDESC);
    if (!d.lpstrName)
        d.lpstrName = fallback.lpstrName;
    IFont* font = nullptr;
    if (FAILED(OleCreateFontIndirect(&d, IID_IFont, reinterpret_cast<void**>(&font))))
        return nullptr;
    return font;
}

void OrvReplaceFont(IFont*& font, IFont* fresh)
{
    if (font)
        font->Release();
    font = fresh;
}

void OrvResetFont(IFont*& font, const FONTDESC* def)
{
    IFont* fresh = OrvCreateFont(def);
    if (!fresh)
        OrvThrowMemoryException();
    OrvReplaceFont(font, fresh);
}

std::wstring OrvFontText(IFont* font)
{
    if (!font)
        return std::wstring();
    BSTR name = nullptr;
    CY size = {};
    BOOL bold = FALSE, italic = FALSE, underline = FALSE, strike = FALSE;
    font->get_Name(&name);
    font->get_Size(&size);
    font->get_Bold(&bold);
    font->get_Italic(&italic);
    font->get_Underline(&underline);
    font->get_Strikethrough(&strike);
    std::wstring text = name ? std::wstring(name, SysStringLen(name)) : std::wstring();
    SysFreeString(name);
    /* Points with up to four decimals, trailing zeros dropped. */
    wchar_t buf[48];
    LONGLONG units = size.int64;
    swprintf(buf, 48, L",%lld", units / 10000);
    text += buf;
    LONGLONG frac = (units < 0 ? -units : units) % 10000;
    if (frac) {
        swprintf(buf, 48, L".%04lld", frac);
        std::wstring f = buf;
        while (f.back() == L'0')
            f.pop_back();
        text += f;
    }
    if (bold)
        text += L",Bold";
    if (italic)
        text += L",Italic";
    if (underline)
        text += L",Underline";
    if (strike)
        text += L",Strikeout";
    return text;
}

IFont* OrvFontFromText(const std::wstring& text)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(L',', start);
        parts.push_back(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() < 2 || parts[0].empty() || parts[0].size() > 255)
        return nullptr;
    wchar_t* end = nullptr;
    double points = wcstod(parts[1].c_str(), &end);
    if (end == parts[1].c_str() || *end || !(points > 0.0 && points <= 1638.0))
        return nullptr;
    FONTDESC d = {sizeof(FONTDESC), const_cast<LPOLESTR>(parts[0].c_str()), {}, FW_NORMAL, DEFAULT_CHARSET,
                  FALSE, FALSE, FALSE};
    d.cySize.int64 = (LONGLONG)(points * 10000.0 + 0.5);
    for (size_t i = 2; i < parts.size(); ++i) {
        const std::wstring& w = parts[i];
        if (_wcsicmp(w.c_str(), L"Bold") == 0)
            d.sWeight = FW_BOLD;
        else if (_wcsicmp(w.c_str(), L"Italic") == 0)
            d.fItalic = TRUE;
        else if (_wcsicmp(w.c_str(), L"Underline") == 0)
            d.fUnderline = TRUE;
        else if (_wcsicmp(w.c_str(), L"Strikeout") == 0)
            d.fStrikethrough = TRUE;
        else
            return nullptr;
    }
    return OrvCreateFont(&d);
}

namespace {

template <class T>
bool Exchange(CPropExchange* px, const wchar_t* name, VARTYPE vt, T& value, const T* def)
{
    return px->ExchangeProp(name, vt, &value, def);
}

}  // namespace

bool PX_Bool(CPropExchange* px, const wchar_t* name, BOOL& value, BOOL def) { return Exchange(px, name, VT_BOOL, value, &def); }
bool PX_Short(CPropExchange* px, const wchar_t* name, short& value, short def) { return Exchange(px, name, VT_I2, value, &def); }
bool PX_Long(CPropExchange* px, const wchar_t* name, long& value, long def) { return Exchange(px, name, VT_I4, value, &def); }
bool PX_ULong(CPropExchange* px, const wchar_t* name, unsigned long& value, unsigned long def)
{
    return Exchange(px, name, VT_UI4, value, &def);
}
bool PX_Double(CPropExchange* px, const wchar_t* name, double& value, double def) { return Exchange(px, name, VT_R8, value, &def); }
bool PX_String(CPropExchange* px, const wchar_t* name, std::wstring& value, const std::wstring& def)
{
    return Exchange(px, name, VT_BSTR, value, &def);
}
bool PX_Currency(CPropExchange* px, const wchar_t* name, CY& value, CY def) { return Exchange(px, name, VT_CY, value, &def); }
bool PX_Blob(CPropExchange* px, const wchar_t* name, std::vector<BYTE>& value) { return px->ExchangeBlobProp(name, value); }
bool PX_Font(CPropExchange* px, const wchar_t* name, IFont*& font, const FONTDESC* def)
{
    return px->ExchangeFontProp(name, font, def);
}

bool PX_Bool(CPropExchange* px, const wchar_t* name, BOOL& value) { return Exchange<BOOL>(px, name, VT_BOOL, value, nullptr); }
bool PX_Short(CPropExchange* px, const wchar_t* name, short& value) { return Exchange<short>(px, name, VT_I2, value, nullptr); }
bool PX_Long(CPropExchange* px, const wchar_t* name, long& value) { return Exchange<long>(px, name, VT_I4, value, nullptr); }
bool PX_Double(CPropExchange* px, const wchar_t* name, double& value) { return Exchange<double>(px, name, VT_R8, value, nullptr); }
bool PX_String(CPropExchange* px, const wchar_t* name, std::wstring& value)
{
    return Exchange<std::wstring>(px, name, VT_BSTR, value, nullptr);
}

/* --- reset --------------------------------------------------------------- */

CResetPropExchange::CResetPropExchange() : CPropExchange(true, true) {}

bool CResetPropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion, bool)
{
    version = m_version = defaultVersion;
    return true;
}

bool CResetPropExchange::ExchangeProp(const wchar_t*, VARTYPE vt, void* value, const void* def)
{
    if (def)
        OrvCopyPropValue(vt, value, def);
    return def != nullptr;
}

bool CResetPropExchange::ExchangeBlobProp(const wchar_t*, std::vector<BYTE>& blob)
{
    blob.clear();
    return true;
}

bool CResetPropExchange::ExchangeFontProp(const wchar_t*, IFont*& font, const FONTDESC* def)
{
    OrvResetFont(font, def);
    return true;
}

std::wstring PX_RunName(CPropExchange* px, const wchar_t* name, long i, long j)
{
    std::wstring out = name;
    if (!px || !px->IsKeyedByName())
        return out;
    out += L"(" + std::to_wstring(i);
    if (j > 0)
        out += L"," + std::to_wstring(j);
    return out + L")";
}
