/* Property exchange: one description of an object's persisted properties
 * that loads, saves or resets them.
 *
 * An object's DoPropExchange calls the PX_ functions in a fixed order:
 *
 *     void CThing::DoPropExchange(CPropExchange* px)
 *     {
 *         long width = GetWidth();
 *         PX_Long(px, L"Width", width, 2);
 *         if (px->IsLoading())
 *             SetWidth(width);
 *     }
 *
 * Saving writes the value; loading reads it, or gives the default when it is
 * not there; resetting counts as loading and gives every default.  A value
 * that is damaged, too short or of an unusable type raises a
 * COrvArchiveException (archive.h); nothing is allocated from a count that
 * has not been checked against what is there.
 *
 * The contexts themselves (archive, property bag, reset) are in pxcontexts.h.
 */
#ifndef ORV_CLASSLIB_PROPEXCHANGE_H
#define ORV_CLASSLIB_PROPEXCHANGE_H

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "classlib/archive.h"

class CPropExchange {
public:
    virtual ~CPropExchange() = default;

    /* True when values are read (also while resetting). */
    bool IsLoading() const { return m_loading; }
    /* True for the reset exchange: every value takes its default. */
    bool IsResetting() const { return m_resetting; }
    /* True when values are found by their names alone (a property bag):
     * a name may then hold one value only.  The archive keeps the order,
     * so one name may follow itself there. */
    virtual bool IsKeyedByName() const { return false; }
    /* The version word of the state (after ExchangeVersion while loading). */
    DWORD GetVersion() const { return m_version; }

    /* Exchanges the version word: saving writes `defaultVersion` when
     * `convert` is set, else the given one; loading reads it (the default
     * when absent).  Returns true when a value was read or written. */
    virtual bool ExchangeVersion(DWORD& version, DWORD defaultVersion, bool convert) = 0;

    /* The typed value under `name`; `value` points to the variable of type
     * `vt` (VT_BOOL: a BOOL; VT_I2: short; VT_I4: long; VT_UI4: unsigned
     * long; VT_R8: double; VT_BSTR: std::wstring; VT_CY: CY) and `def` to a
     * default of the same type, or null for none (loading leaves the value
     * then).  Returns true when the value was read or written. */
    virtual bool ExchangeProp(const wchar_t* name, VARTYPE vt, void* value, const void* def) = 0;
    /* Loading: the bytes of the state still to be read, where the context
     * can tell (an archive); COrvFile::kUnknown otherwise. */
    virtual ULONGLONG BytesLeft() { return ~0ULL; }
    /* `count` doubles that follow one another as a run of PX_Double calls
     * would exchange them, in one step: true when done; false when the
     * context keeps them by name and the caller must exchange them one by
     * one. */
    virtual bool ExchangeDoubleRun(double* values, size_t count)
    {
        (void)values;
        (void)count;
        return false;
    }
    /* A block of bytes; loading an absent one gives an empty block. */
    virtual bool ExchangeBlobProp(const wchar_t* name, std::vector<BYTE>& blob) = 0;
    /* A font; `font` holds a reference (replaced on load); `def` describes
     * the font an absent value or a reset gives. */
    virtual bool ExchangeFontProp(const wchar_t* name, IFont*& font, const FONTDESC* def) = 0;

protected:
    CPropExchange(bool loading, bool resetting) : m_loading(loading), m_resetting(resetting) {}
    bool m_loading;
    bool m_resetting;
    DWORD m_version = 0;
};

bool PX_Bool(CPropExchange* px, const wchar_t* name, BOOL& value, BOOL def);
bool PX_Short(CPropExchange* px, const wchar_t* name, short& value, short def);
bool PX_Long(CPropExchange* px, const wchar_t* name, long& value, long def);
bool PX_ULong(CPropExchange* px, const wchar_t* name, unsigned long& value, unsigned long def);
bool PX_Double(CPropExchange* px, const wchar_t* name, double& value, double def);
bool PX_String(CPropExchange* px, const wchar_t* name, std::wstring& value, const std::wstring& def);
bool PX_Currency(CPropExchange* px, const wchar_t* name, CY& value, CY def);
bool PX_Blob(CPropExchange* px, const wchar_t* name, std::vector<BYTE>& value);
bool PX_Font(CPropExchange* px, const wchar_t* name, IFont*& font, const FONTDESC* def);
/* Without a default: loading an absent value leaves the variable as it was. */
bool PX_Bool(CPropExchange* px, const wchar_t* name, BOOL& value);
bool PX_Short(CPropExchange* px, const wchar_t* name, short& value);
bool PX_Long(CPropExchange* px, const wchar_t* name, long& value);
bool PX_Double(CPropExchange* px, const wchar_t* name, double& value);
bool PX_String(CPropExchange* px, const wchar_t* name, std::wstring& value);

/* The name of one of a run of values that share `name` (the values of a
 * grid, the points of a series): the name itself where the order tells them
 * apart, "name(i)" or, with `j` above 0, "name(i,j)" where names are keys. */
std::wstring PX_RunName(CPropExchange* px, const wchar_t* name, long i, long j = 0);

/* A new OLE font from a description (null: MS Sans Serif 8 pt); null when
 * the system cannot make one. */
IFont* OrvCreateFont(const FONTDESC* desc);

#endif
