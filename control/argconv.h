/* Conversion of automation arguments: collection keys to indices and
 * positions, and OLE colours to RGB values. */
#ifndef ORV_CONTROL_ARGCONV_H
#define ORV_CONTROL_ARGCONV_H

#include <windows.h>
#include <oaidl.h>
#include <olectl.h>
#include <string>
#include <vector>

class COleControl;
class CCmdTarget;

/* The items of a collection, in order. */
typedef std::vector<CCmdTarget*> COrvObjectList;

/* Index of an omitted argument. */
#define ORV_INDEX_OMITTED (-2)

/* A collection argument as a number.  The error result is set to 0 and the
 * number starts as -1; then:
 *   empty, or an omitted argument (VT_ERROR with DISP_E_PARAMNOTFOUND): -2;
 *   16-bit or 32-bit integers, also by reference: the value;
 *   a string, also by reference: the 1-based position of the first name of
 *     the null-terminated list equal to it without regard to case (-1 when
 *     none matches or there is no list);
 *   a VARIANT by reference: the variant it refers to, converted the same
 *     way with the same list and raise flag (one level only);
 *   anything else: error tqErrorInvalidValue (4).
 * With `raise` set, an error is raised through OrvThrowError. */
long VariantToIndex(COleControl* control, const VARIANT* value, int* error, const char* const* names, BOOL raise);

/* A collection argument as a position in `items`, or -1 for none.  An
 * automation object is found by COM identity; anything else goes through
 * VariantToIndex with the names and is taken as a 1-based number (0 or
 * below is none).  An error is raised when `raise` is set; a result of none
 * then reports error 0 to the caller. */
int VariantToItemIndex(COleControl* control, const VARIANT* value, int* error, const char* const* names,
                       const COrvObjectList& items, BOOL raise);

/* -1 (the default colour) gives -1; any other value goes through the
 * system's OLE colour translation. */
HRESULT OrvTranslateColor(OLE_COLOR color, HPALETTE palette, COLORREF* result);

/* A file name for the engine's file functions, in the system's code page;
 * empty when it is empty or has characters that code page cannot hold (the
 * file used would not be the one asked for). */
std::string OrvAnsiFileName(const std::wstring& name);

#endif
