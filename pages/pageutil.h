/* Small utilities every property page and dialog uses: strings of the
 * string table, the colour-name and enumeration combos, and the pure rules
 * behind the page base (frame placement, mnemonics of hidden controls,
 * restoring a tab after a rebuild, numbers typed into edits, help lookup). */
#ifndef ORV_PAGES_PAGEUTIL_H
#define ORV_PAGES_PAGEUTIL_H

#include <windows.h>
#include <string>
#include <vector>

#include "engine/enumnames.h"

/* A string of the module's string table; a new string on every call
 * (empty when the table has none with that id). */
std::wstring LoadResString(UINT id);
/* Texts between the code page and UTF-16 (a null text gives an empty one). */
std::wstring OrvWiden(const char* text);
std::string OrvNarrow(const std::wstring& text);

/* --- colour-name combos ------------------------------------------------ */

/* Only when the combo is empty: adds the names of the colour-name table in
 * table order, from "(Automatic)" with the flag and from the second entry
 * without it (228 or 227 entries). */
void FillColorCombo(HWND combo, bool withAutomatic);
/* Copies the name of combo entry `index` (table entry index + 1 without the
 * automatic entry) into buffer.  False, with an empty buffer when there is
 * room for one, when the entry does not exist or the name does not fit. */
bool GetColorName(int index, wchar_t* buffer, size_t size, bool withAutomatic);

/* --- enumeration combos ------------------------------------------------ */

/* Rows in the first group of a value-name table (the program names). */
int EnumTableGroupSize(const OrvEnumEntry* table);
/* Empties the combo and adds the display names (flag) or the program names. */
void FillEnumCombo(HWND combo, const OrvEnumEntry* table, bool displayNames);
/* Only when the combo is empty: drop-down height of (rows + 2) items. */
void SizeEnumCombo(HWND dialog, const OrvEnumEntry* table, int comboId);
void InitEnumCombo(HWND dialog, const OrvEnumEntry* table, int comboId, bool size);
/* Value of the row at a combo index; the first row's value for an index
 * outside the first group. */
int EnumTableValueAt(const OrvEnumEntry* table, int index);
/* Index of the first row of the first group with the value; 0 when none. */
int EnumTableIndexOf(const OrvEnumEntry* table, int value);
int EnumIndexOfForProperty(int enumType, int value);

/* --- frame placement --------------------------------------------------- */

/* The coordinate of a frame position that was never stored. */
const LONG ORV_FRAME_POSITION_UNSET = (LONG)0x80000000;

/* Corrects a remembered frame position: negative coordinates become 0 and a
 * frame of `frame` size that would pass the desktop's right or bottom edge
 * is moved flush with it.  False (position untouched) when either
 * coordinate is unset. */
bool OrvClampFramePosition(POINT* position, SIZE frame, const RECT& desktop);

/* --- mnemonics of hidden controls ------------------------------------- */

/* Shown: the first "!" becomes "&"; hidden: the first "&" becomes "!".
 * Returns whether the text changed. */
bool OrvApplyMnemonicRule(std::wstring* text, bool shown);

/* --- tab state across a rebuild ---------------------------------------- */

struct OrvTabState {
    bool saved = false;      /* a state is remembered */
    int count = 0;           /* tabs when it was saved */
    int current = -1;        /* current tab then */
    DWORD data = 0;          /* that tab's data */
    bool dataValid = false;  /* the current tab had data */
};

/* The tab to select for a saved state, given the data of the tabs there are
 * now: -1 when there are none or none was current; 0 when no tabs were saved
 * or the saved data is not valid; else the first tab with the saved data,
 * or 0 when none has it. */
int OrvChooseRestoredTab(const OrvTabState& state, const std::vector<DWORD>& tabData);

/* --- numbers typed into edits ------------------------------------------ */

/* Parse a decimal 32-bit integer (blanks and tabs around it allowed) in a way
 * that does not depend on the host's locale.  0 on success, otherwise the
 * string id of the message: 61712 for no integer, 103 for one that does not
 * fit 32 bits. */
UINT OrvParseEditLong(const std::wstring& text, LONG* value);
/* The same for a finite number ("." is the decimal point): 61713 for no
 * number, 103 for an infinite one or not a number. */
UINT OrvParseEditDouble(const std::wstring& text, double* value);
/* "%lg" text of a number. */
std::wstring OrvFormatEditDouble(double value);

/* --- help ------------------------------------------------------------ */

/* The help file name of the pages. */
extern const wchar_t ORV_PAGE_HELP_FILE[];
/* The help window's caption. */
extern const wchar_t ORV_PAGE_HELP_CAPTION[];

/* True when the path names a file that can be opened for reading. */
bool OrvIsReadableFile(const std::wstring& path);
/* The help file to open: the given file when readable, else the help
 * directory's help file when readable, else the Windows directory's. */
std::wstring OrvResolveHelpFile(const std::wstring& given, const std::wstring& helpDir,
                                const std::wstring& windowsDir);

/* The help call for a file and a context. */
struct OrvHelpCall {
    bool html = false;       /* HTML help; else WinHelp */
    UINT command = 0;        /* HH_HELP_CONTEXT / HH_DISPLAY_TOPIC, or HELP_CONTENTS / HELP_CONTEXT */
    DWORD context = 0;
};
OrvHelpCall OrvChooseHelpCall(const std::wstring& file, DWORD context);

#endif
