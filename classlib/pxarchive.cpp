/*
 * Moves property values to and from a CArchive by position alone: names are ignored and no type
 * mark is added, so loading must ask for the same types in the same order as saving wrote them.
 * The exchange methods branch on m_loading, and the two branches have to stay mirror images. A
 * value that cannot be handled raises an archive exception; false is not returned here.
 */
#include "classlib/pxcontexts.h"
#include "classlib/pxvalue.h"

CArchivePropExchange::CArchivePropExchange(CArchive& ar) : CPropExchange(ar.IsLoading(), false), m_ar(ar) {}

bool CArchivePropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion, bool convert)
{
    if (m_loading) {
        version = m_ar.ReadLong();
    } else {
        // Without convert the caller's own version is written: data loaded as version 1 under a
        // default of 2 is saved as 1 again. With convert it is saved as 2, and the caller's
        // variable changes with it.
        if (convert)
            version = defaultVersion;
        m_ar.WriteLong(version);
    }
    m_version = version;
    return true;
}

bool CArchivePropExchange::ExchangeProp(const wchar_t*, VARTYPE vt, void* value, const void*)
{
    if (m_loading) {
        switch (vt) {
        // The archive holds one byte but value points to a four-byte BOOL, so the byte is widened
        // here and any nonzero byte loads as TRUE.
        case VT_BOOL: *static_cast<BOOL*>(value) = m_ar.ReadByte() != 0; break;
        // The cast brings the sign back: -1 is saved as the word 0xFFFF and must load as -1.
        case VT_I2: *static_cast<short*>(value) = (short)m_ar.ReadWord(); break;
        case VT_I4: *static_cast<long*>(value) = (long)m_ar.ReadLong(); break;
        case VT_UI4: *static_cast<unsigned long*>(value) = m_ar.ReadLong(); break;
        case VT_R8: *static_cast<double*>(value) = m_ar.ReadDouble(); break;
        case VT_BSTR: *static_cast<std::wstring*>(value) = m_ar.ReadString(); break;
        case VT_CY: {
            // The low half comes first, as in the saving branch. The amount 1.5 is the scaled
            // integer 15000, so Lo is 15000 and Hi is 0.
            CY cy;
            cy.Lo = m_ar.ReadLong();
            cy.Hi = (LONG)m_ar.ReadLong();
            *static_cast<CY*>(value) = cy;
            break;
        }
        default: OrvThrowArchiveException(COrvArchiveException::badSchema, E_INVALIDARG);
        }
    } else {
        switch (vt) {
        case VT_BOOL: m_ar.WriteByte(*static_cast<const BOOL*>(value) ? 1 : 0); break;
        case VT_I2: m_ar.WriteWord((WORD)*static_cast<const short*>(value)); break;
        case VT_I4: m_ar.WriteLong((DWORD)*static_cast<const long*>(value)); break;
        case VT_UI4: m_ar.WriteLong(*static_cast<const unsigned long*>(value)); break;
        case VT_R8: m_ar.WriteDouble(*static_cast<const double*>(value)); break;
        case VT_BSTR: m_ar.WriteString(*static_cast<const std::wstring*>(value)); break;
        case VT_CY: {
            const CY& cy = *static_cast<const CY*>(value);
            m_ar.WriteLong(cy.Lo);
            m_ar.WriteLong((DWORD)cy.Hi);
            break;
        }
        default: OrvThrowArchiveException(COrvArchiveException::badSchema, E_INVALIDARG);
        }
    }
    return true;
}

// No count is added here, so the loading caller must already know how many doubles were saved.
bool CArchivePropExchange::ExchangeDoubleRun(double* values, size_t count)
{
    if (m_loading)
        m_ar.ReadDoubles(values, count);
    else
        m_ar.WriteDoubles(values, count);
    return true;
}

bool CArchivePropExchange::ExchangeBlobProp(const wchar_t*, std::vector<BYTE>& blob)
{
    if (m_loading) {
        DWORD n = m_ar.ReadLong();
        blob = m_ar.ReadBytes(n);
    } else {
        // The length field has 32 bits; a larger size would be cut short and everything read after
        // the blob would be out of step.
        if (blob.size() > 0xFFFFFFFFu)
            OrvThrowArchiveException(COrvArchiveException::genericException);
        m_ar.WriteLong((DWORD)blob.size());
        m_ar.WriteBytes(blob.data(), blob.size());
    }
    return true;
}

bool CArchivePropExchange::ExchangeFontProp(const wchar_t*, IFont*& font, const FONTDESC* def)
{
    if (!m_loading) {
        m_ar.WriteByte(font ? 1 : 0);
        if (!font)
            return true;
        // The getters' results are not tested, so these starting values are what is written when a
        // getter leaves its output alone.
        BSTR name = nullptr;
        CY size = {};
        SHORT weight = FW_NORMAL, charset = DEFAULT_CHARSET;
        BOOL italic = FALSE, underline = FALSE, strike = FALSE;
        font->get_Name(&name);
        font->get_Size(&size);
        font->get_Weight(&weight);
        font->get_Charset(&charset);
        font->get_Italic(&italic);
        font->get_Underline(&underline);
        font->get_Strikethrough(&strike);
        std::wstring text = name ? std::wstring(name, SysStringLen(name)) : std::wstring();
        SysFreeString(name);
        m_ar.WriteString(text);
        m_ar.WriteLong(size.Lo);
        m_ar.WriteLong((DWORD)size.Hi);
        m_ar.WriteWord((WORD)weight);
        m_ar.WriteWord((WORD)charset);
        m_ar.WriteByte(italic ? 1 : 0);
        m_ar.WriteByte(underline ? 1 : 0);
        m_ar.WriteByte(strike ? 1 : 0);
        return true;
    }
    if (m_ar.ReadByte() == 0) {
        OrvResetFont(font, def);
        return true;
    }
    std::wstring name = m_ar.ReadString();
    FONTDESC d = {sizeof(FONTDESC), nullptr, {}, FW_NORMAL, DEFAULT_CHARSET, FALSE, FALSE, FALSE};
    // Currency is scaled by 10000: a 12 point font arrives as 120000, and the upper limit of
    // 16380000 tested below is 1638 points.
    d.cySize.Lo = m_ar.ReadLong();
    d.cySize.Hi = (LONG)m_ar.ReadLong();
    d.sWeight = (SHORT)m_ar.ReadWord();
    d.sCharset = (SHORT)m_ar.ReadWord();
    d.fItalic = m_ar.ReadByte() != 0;
    d.fUnderline = m_ar.ReadByte() != 0;
    d.fStrikethrough = m_ar.ReadByte() != 0;
    /* A font the system refuses (no name, a size out of reach) is damage. */
    if (name.empty() || d.cySize.int64 <= 0 || d.cySize.int64 > 16380000 || d.sWeight < 0 || d.sWeight > 1000)
        OrvThrowArchiveException(COrvArchiveException::badSchema);
    // The descriptor only borrows the text, so name must stay alive and unchanged until the font
    // has been created.
    d.lpstrName = const_cast<LPOLESTR>(name.c_str());
    IFont* fresh = OrvCreateFont(&d);
    if (!fresh)
        OrvThrowArchiveException(COrvArchiveException::badSchema);
    // The caller's font is touched only now, after every check has passed; damaged data raises
    // earlier and leaves the old font in place.
    OrvReplaceFont(font, fresh);
    return true;
}
