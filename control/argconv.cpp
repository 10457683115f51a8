/*
 * Turns arguments from automation callers into the indexes, colours and file names the control
 * works with. Convert reads a VARIANT and reports problems only through its error code;
 * VariantToIndex adds the optional raising. VariantToItemIndex builds on that to find a position
 * in an object list and also accepts the object itself. Indexes from callers and from name tables
 * count from 1, while item positions count from 0.
 */
#include "control/argconv.h"
#include "control/errors.h"

#include "classlib/cmdtarget.h"

#include <mbstring.h>
#include <olectl.h>
#include <string>

namespace {

std::string ToMultiByte(BSTR text)
{
    if (!text)
        return std::string();
    int wide = (int)SysStringLen(text);
    if (wide == 0)
        return std::string();
    // The first call measures and the second fills. As the length is passed explicitly, no
    // terminator is counted in n.
    int n = WideCharToMultiByte(CP_ACP, 0, text, wide, nullptr, 0, nullptr, nullptr);
    std::string s(n > 0 ? n : 0, '\0');
    if (n > 0)
        WideCharToMultiByte(CP_ACP, 0, text, wide, &s[0], n, nullptr, nullptr);
    return s;
}

// Looks the text up, ignoring case, in an array ended by a null pointer. With the names "Left" and
// "Right", "right" gives 2. An unknown name gives -1 but sets no error, so callers must check the
// index as well.
long NameIndex(BSTR text, const char* const* names)
{
    if (!names)
        return -1;
    std::string key = ToMultiByte(text);
    for (long i = 0; names[i]; ++i) {
        if (_mbsicmp(reinterpret_cast<const unsigned char*>(key.c_str()),
                     reinterpret_cast<const unsigned char*>(names[i])) == 0)
            return i + 1;
    }
    return -1;
}

/* Converts without raising; `nested` is set once a reference has been followed. */
long Convert(const VARIANT* v, int* error, const char* const* names, bool nested)
{
    *error = 0;
    if (!v) {
        *error = tqErrorInvalidValue;
        return -1;
    }
    switch (V_VT(v)) {
    case VT_EMPTY:
        return ORV_INDEX_OMITTED;
    case VT_ERROR:
        // This code is how automation marks an optional argument that was left out; any other
        // error value is invalid.
        if (V_ERROR(v) == DISP_E_PARAMNOTFOUND)
            return ORV_INDEX_OMITTED;
        break;
    case VT_I2:
        return V_I2(v);
    case VT_I4:
        return V_I4(v);
    case VT_BSTR:
        return NameIndex(V_BSTR(v), names);
    case VT_I2 | VT_BYREF:
        if (V_I2REF(v))
            return *V_I2REF(v);
        break;
    case VT_I4 | VT_BYREF:
        if (V_I4REF(v))
            return *V_I4REF(v);
        break;
    case VT_BSTR | VT_BYREF:
        if (V_BSTRREF(v))
            return NameIndex(*V_BSTRREF(v), names);
        break;
    case VT_VARIANT | VT_BYREF:
        // Just one level of reference is followed, so a variant that refers to itself cannot
        // recurse without end.
        if (!nested && V_VARIANTREF(v))
            return Convert(V_VARIANTREF(v), error, names, true);
        break;
    // Other numeric types are not converted: a VT_R8 holding 2.0 ends as tqErrorInvalidValue.
    default:
        break;
    }
    *error = tqErrorInvalidValue;
    return -1;
}

}  // namespace

long VariantToIndex(COleControl* control, const VARIANT* value, int* error, const char* const* names, BOOL raise)
{
    int local = 0;
    // The local stands in when the caller wants no code, so raising works in that case too.
    int* err = error ? error : &local;
    long index = Convert(value, err, names, false);
    if (raise && *err != 0)
        OrvThrowError(control, *err);
    return index;
}

int VariantToItemIndex(COleControl* control, const VARIANT* value, int* error, const char* const* names,
                       const COrvObjectList& items, BOOL raise)
{
    int local = 0;
    int* err = error ? error : &local;
    *err = 0;
    int position = -1;

    const VARIANT* v = value;
    // Convert knows nothing of objects, so a referenced variant holding one is unwrapped here.
    // Numbers and names still go through the original value.
    if (v && V_VT(v) == (VT_VARIANT | VT_BYREF) && V_VARIANTREF(v) && V_VT(V_VARIANTREF(v)) == VT_DISPATCH)
        v = V_VARIANTREF(v);

    if (v && V_VT(v) == VT_DISPATCH) {
        /* Two interface pointers are the same object when their IUnknowns are. */
        IUnknown* identity = nullptr;
        // A null object, or one that is not in the list, gives -1 without an error.
        if (V_DISPATCH(v) &&
            SUCCEEDED(V_DISPATCH(v)->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity))) && identity) {
            for (size_t i = 0; i < items.size(); ++i) {
                if (items[i] && items[i]->GetControllingUnknown() == identity) {
                    position = (int)i;
                    break;
                }
            }
            identity->Release();
        }
    } else {
        long index = VariantToIndex(control, value, err, names, FALSE);
        // With 3 items, index 3 becomes position 2, while 0 and 4 leave -1. Testing for at least 1
        // first keeps negative numbers from turning into large unsigned ones.
        if (*err == 0 && index >= 1 && (unsigned long)index <= items.size())
            position = (int)(index - 1);
    }

    if (raise && *err != 0)
        OrvThrowError(control, *err);
    if (position < 0)
        *err = 0;
    return position;
}

HRESULT OrvTranslateColor(OLE_COLOR color, HPALETTE palette, COLORREF* result)
{
    if (!result)
        return E_POINTER;
    // The all-ones value is handed back as it came, without going through OleTranslateColor.
    if (color == (OLE_COLOR)-1) {
        *result = (COLORREF)-1;
        return S_OK;
    }
    return OleTranslateColor(color, palette, result);
}

std::string OrvAnsiFileName(const std::wstring& name)
{
    // An embedded null would end the name early for code that takes a C string, so such a name
    // gives an empty result.
    if (name.empty() || name.find(L'\0') != std::wstring::npos)
        return std::string();
    BOOL lossy = FALSE;
    // The flag becomes TRUE when the default character had to replace one the ANSI code page
    // lacks. The result would name a different file, so an empty string is returned instead.
    int n = WideCharToMultiByte(CP_ACP, 0, name.c_str(), (int)name.size(), nullptr, 0, nullptr, &lossy);
    if (n <= 0 || lossy)
        return std::string();
    std::string out((size_t)n, '\0');
    WideCharToMultiByte(CP_ACP, 0, name.c_str(), (int)name.size(), &out[0], n, nullptr, &lossy);
    return lossy ? std::string() : out;
}
