/* Multi-line texts and the engine's line lists.
 *
 * A line list is a null-terminated array of pointers to separately
 * allocated narrow strings (malloc), as the engine keeps its list
 * resources (header, footer, legend lines, row and column labels).  A text
 * is cut into lines at every run of CR and LF, so empty lines vanish, and
 * keeps at most ORV_MAX_TEXT_LINES lines; lines are joined again with CR LF.
 *
 * Every function here is re-entrant: none keeps state between calls.
 * Functions that make a list return null when memory runs out.
 */
#ifndef ORV_OBJECTS_TEXTLINES_H
#define ORV_OBJECTS_TEXTLINES_H

#include <string>

#define ORV_MAX_TEXT_LINES 100

/* The lines of `text` (null counts as empty): an empty list (first entry
 * null) for a text of nothing but line breaks. */
char** SplitTextLines(const char* text);
/* Frees each entry up to the null one, then the array; null is ignored. */
void FreeTextLines(char** lines);
/* The number of entries before the null one (0 for null). */
int CountTextLines(const char* const* lines);
/* The entries with "\r\n" between two of them; null gives "". */
std::string JoinTextLines(const char* const* lines);
/* A new list without entry `index`: null when `index` is not an entry. */
char** CopyLinesWithout(const char* const* lines, int index);
/* A new list with a copy of `text` before entry `index` (`index` equal to
 * the count appends): null when `index` lies beyond that. */
char** CopyLinesWithInsert(const char* const* lines, int index, const char* text);

/* Texts between the automation side (UTF-16) and the engine (narrow, in the
 * system code page), one conversion each way.  A character the code page
 * lacks becomes the code page's default character. */
std::string OrvNarrowText(const std::wstring& text);
std::wstring OrvWideText(const char* text);

#endif
