/*
 * Carries values between the page's controls and the objects behind them. One half reads and
 * writes dialog items by id: text, checks, enum combos and colour groups. The other half gets and
 * puts properties by name through IDispatch, where a failed get returns false or null but a failed
 * put throws with the object's own error text.
 */
#include "pages/family_util.h"

#include <ocidl.h>
#include <olectl.h>

#include "classlib/exceptions.h"
#include "control/argconv.h"
#include "engine/enumnames.h"
#include "pages/pageids.h"
#include "pages/pageutil.h"

namespace orv_family {

std::wstring ControlText(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    return control ? WindowText(control) : std::wstring();
}

std::wstring WindowText(HWND control)
{
    int n = GetWindowTextLengthW(control);
    // One extra character holds the terminator: for "abc" n is 3, the buffer 4, and the resize
    // trims it back to 3. Empty or failed reads give an empty string.
    std::wstring text(n > 0 ? n + 1 : 1, L'\0');
    n = GetWindowTextW(control, &text[0], (int)text.size());
    text.resize(n > 0 ? n : 0);
    return text;
}

void SetControlText(HWND dialog, int id, const std::wstring& text)
{
    SetDlgItemTextW(dialog, id, text.c_str());
}

std::wstring Widen(const char* text) { return OrvWiden(text); }

std::string Narrow(const std::wstring& text) { return OrvNarrow(text); }

COLORREF ShownColor(long color)
{
    // -1 is a marker, not a colour, and passes through untranslated.
    if (color == -1)
        return (COLORREF)-1;
    COLORREF translated;
    if (FAILED(OrvTranslateColor((OLE_COLOR)color, nullptr, &translated)))
        return (COLORREF)color;
    return translated;
}

void ShowColor(HWND dialog, int editId, int comboId, int swatchId, COLORREF color)
{
    if (HWND swatch = GetDlgItem(dialog, swatchId))
        InvalidateRect(swatch, nullptr, TRUE);
    char hex[16];
    SetControlText(dialog, editId, Widen(OrvColorToHexString(color, hex)));
    const char* name = OrvColorName(color);
    SetControlText(dialog, comboId, name && *name ? Widen(name) : LoadResString(ORV_IDS_UNDEFINED_COLOR));
}

void SelectEnumValue(HWND dialog, int comboId, int enumType, int value)
{
    SendDlgItemMessageW(dialog, comboId, CB_SETCURSEL, EnumIndexOfForProperty(enumType, value), 0);
}

bool SelectedEnumValue(HWND dialog, int comboId, int enumType, int* value)
{
    const OrvEnumEntry* table = OrvEnumTable(enumType);
    int index = (int)SendDlgItemMessageW(dialog, comboId, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when nothing is selected; *value is then left unset.
    if (!table || index < 0 || index >= EnumTableGroupSize(table))
        return false;
    *value = EnumTableValueAt(table, index);
    return true;
}

void SetCheck(HWND dialog, int id, bool checked)
{
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool IsChecked(HWND dialog, int id)
{
    // An indeterminate check counts as not checked.
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void EnableControl(HWND dialog, int id, bool enable)
{
    if (HWND control = GetDlgItem(dialog, id))
        EnableWindow(control, enable);
}

namespace {

bool DispId(IDispatch* object, const wchar_t* name, DISPID* id)
{
    LPOLESTR names[1] = {const_cast<LPOLESTR>(name)};
    return object && SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, id));
}

}  // namespace

bool GetDispProperty(IDispatch* object, const wchar_t* name, VARIANT* value)
{
    DISPID id;
    // Done before anything can fail, so callers may VariantClear the value even after false.
    VariantInit(value);
    if (!DispId(object, name, &id))
        return false;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return SUCCEEDED(object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value,
                                    nullptr, nullptr));
}

void PutDispProperty(IDispatch* object, const wchar_t* name, const VARIANT& value)
{
    DISPID id;
    if (!DispId(object, name, &id))
        OrvThrowDispatchStatus(DISP_E_MEMBERNOTFOUND, ORV_IDS_PAGE_OUT_OF_RANGE);
    VARIANT arg = value;
    // A property put has to name its value argument DISPID_PROPERTYPUT.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {&arg, &named, 1, 1};
    EXCEPINFO info = {};
    HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, &info,
                                nullptr);
    if (SUCCEEDED(hr))
        return;
    // The server may delay its error details, so they are fetched before being read.
    if (hr == DISP_E_EXCEPTION && info.pfnDeferredFillIn)
        info.pfnDeferredFillIn(&info);
    std::wstring text = info.bstrDescription ? info.bstrDescription : L"";
    DWORD help = info.dwHelpContext;
    // A failing scode is more precise than DISP_E_EXCEPTION; if the server filled in no failure
    // code, hr itself is used.
    HRESULT status = hr == DISP_E_EXCEPTION && FAILED(info.scode) ? info.scode : hr;
    // The text is already copied; the strings belong to this caller and must be freed before the
    // throw.
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    if (text.empty())
        text = LoadResString(ORV_IDS_PAGE_OUT_OF_RANGE);
    OrvThrowDispatchStatus(status, text, help);
}

IDispatch* GetDispObject(IDispatch* object, const wchar_t* name)
{
    VARIANT v;
    if (!GetDispProperty(object, name, &v))
        return nullptr;
    IDispatch* result = nullptr;
    if (V_VT(&v) == VT_DISPATCH && V_DISPATCH(&v)) {
        result = V_DISPATCH(&v);
        // This reference outlives the VariantClear below and belongs to the caller, who must
        // release it.
        result->AddRef();
    }
    VariantClear(&v);
    return result;
}

}  // namespace orv_family
