/* What the editor families share: texts of controls, colours shown as hex
 * colour text and colour names, enumeration lists, and properties of an
 * object reached through its dispatch interface by name. */
#ifndef ORV_PAGES_FAMILY_UTIL_H
#define ORV_PAGES_FAMILY_UTIL_H

#include <windows.h>
#include <oaidl.h>

#include <string>

namespace orv_family {

std::wstring ControlText(HWND dialog, int id);
std::wstring WindowText(HWND control);
void SetControlText(HWND dialog, int id, const std::wstring& text);
std::wstring Widen(const char* text);
std::string Narrow(const std::wstring& text);

/* An OLE colour as the families show it: -1 stays -1, anything else is
 * translated (a value that cannot be is shown as given). */
COLORREF ShownColor(long color);
/* The hex colour text edit (empty for -1) and the name combo (the colour's
 * name, or "(Undefined)"); the swatch is repainted. */
void ShowColor(HWND dialog, int editId, int comboId, int swatchId, COLORREF color);

/* The list shows the row of the value (the first row when none has it). */
void SelectEnumValue(HWND dialog, int comboId, int enumType, int value);
/* The value of the list's selection; false when nothing is selected. */
bool SelectedEnumValue(HWND dialog, int comboId, int enumType, int* value);

void SetCheck(HWND dialog, int id, bool checked);
bool IsChecked(HWND dialog, int id);
void EnableControl(HWND dialog, int id, bool enable);

/* A property of a dispatch object by name: false when it cannot be read. */
bool GetDispProperty(IDispatch* object, const wchar_t* name, VARIANT* value);
/* Writes a property by name; the object's error is raised as a dispatch
 * exception carrying its text. */
void PutDispProperty(IDispatch* object, const wchar_t* name, const VARIANT& value);
/* An object property of a dispatch object (a reference the caller
 * releases), or null. */
IDispatch* GetDispObject(IDispatch* object, const wchar_t* name);

}  // namespace orv_family

#endif
