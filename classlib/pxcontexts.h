/* The three property exchange contexts.
 *
 * Archive: values follow one another without names in the archive's byte
 * form (archive.h): BOOL one byte, short a word, long and unsigned long a
 * long, double eight bytes, currency eight bytes, strings as the archive
 * writes them, a blob as a long byte count and the bytes, a font as a
 * presence byte and then its name, size (currency), weight, charset (words)
 * and italic, underline, strikethrough (bytes).  The version is a long.
 *
 * Property bag: each value under its name as a VARIANT (BOOL as VT_BOOL,
 * short VT_I2, long VT_I4, unsigned long VT_UI4, double VT_R8, string
 * VT_BSTR, currency VT_CY, blob VT_ARRAY|VT_UI1, font as its font text
 * "Name,Size[,Bold][,Italic][,Underline][,Strikeout]"); the version is
 * "_Version".  A value the bag does not hold takes its default; one that
 * cannot be converted to the type asked for raises.
 *
 * Reset: loading in which every value takes its default.
 */
#ifndef ORV_CLASSLIB_PXCONTEXTS_H
#define ORV_CLASSLIB_PXCONTEXTS_H

#include "classlib/propexchange.h"

class CArchivePropExchange : public CPropExchange {
public:
    explicit CArchivePropExchange(CArchive& ar);
    bool ExchangeVersion(DWORD& version, DWORD defaultVersion, bool convert) override;
    bool ExchangeProp(const wchar_t* name, VARTYPE vt, void* value, const void* def) override;
    bool ExchangeDoubleRun(double* values, size_t count) override;
    bool ExchangeBlobProp(const wchar_t* name, std::vector<BYTE>& blob) override;
    bool ExchangeFontProp(const wchar_t* name, IFont*& font, const FONTDESC* def) override;
    ULONGLONG BytesLeft() override { return m_loading ? m_ar.BytesLeft() : COrvFile::kUnknown; }

private:
    CArchive& m_ar;
};

class CPropbagPropExchange : public CPropExchange {
public:
    /* The bag (and the error log, which may be null) must outlive the context. */
    CPropbagPropExchange(IPropertyBag* bag, IErrorLog* log, bool loading);
    bool IsKeyedByName() const override { return true; }
    bool ExchangeVersion(DWORD& version, DWORD defaultVersion, bool convert) override;
    bool ExchangeProp(const wchar_t* name, VARTYPE vt, void* value, const void* def) override;
    bool ExchangeBlobProp(const wchar_t* name, std::vector<BYTE>& blob) override;
    bool ExchangeFontProp(const wchar_t* name, IFont*& font, const FONTDESC* def) override;

private:
    /* Reads `name` converted to `vt` into `out`; false when the bag has no
     * such value; raises when it cannot be converted. */
    bool ReadValue(const wchar_t* name, VARTYPE vt, VARIANT* out);
    void WriteValue(const wchar_t* name, VARIANT* value);

    IPropertyBag* m_bag;
    IErrorLog* m_log;
};

class CResetPropExchange : public CPropExchange {
public:
    CResetPropExchange();
    bool ExchangeVersion(DWORD& version, DWORD defaultVersion, bool convert) override;
    bool ExchangeProp(const wchar_t* name, VARTYPE vt, void* value, const void* def) override;
    bool ExchangeBlobProp(const wchar_t* name, std::vector<BYTE>& blob) override;
    bool ExchangeFontProp(const wchar_t* name, IFont*& font, const FONTDESC* def) override;
};

/* The font text of the bag form, and back (null when the text is no font). */
std::wstring OrvFontText(IFont* font);
IFont* OrvFontFromText(const std::wstring& text);

#endif
