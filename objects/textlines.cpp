/*
 * Cuts text into null-terminated line lists, copies and joins such lists, and converts between
 * UTF-16 and the system code page. Every new list starts zeroed, so it stays terminated while it
 * fills, and FreeTextLines can release a half-built one after a failed allocation. A returned list
 * and its strings are heap memory that the caller must release with FreeTextLines; the input lists
 * are left untouched.
 */
#include "objects/textlines.h"

#include <windows.h>
#include <stdlib.h>
#include <string.h>

namespace {

char* CopyString(const char* text, size_t length)
{
    // One byte more for the terminator, as a line cut from a larger text has none of its own.
    char* copy = static_cast<char*>(malloc(length + 1));
    if (copy) {
        memcpy(copy, text, length);
        copy[length] = '\0';
    }
    return copy;
}

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

/* A zeroed list with room for `count` entries and the null one. */
char** NewList(int count) { return static_cast<char**>(calloc((size_t)count + 1, sizeof(char*))); }

}  // namespace

char** SplitTextLines(const char* text)
{
    char** lines = NewList(ORV_MAX_TEXT_LINES);
    if (!lines)
        return nullptr;
    if (!text)
        return lines;
    int n = 0;
    const char* p = text;
    while (*p && n < ORV_MAX_TEXT_LINES) {
        // A whole run counts as one break: "a\r\n\r\nb" gives the two lines a and b.
        while (IsBreak(*p))
            ++p;
        // Breaks at the end of the text must not add an empty line.
        if (!*p)
            break;
        const char* start = p;
        while (*p && !IsBreak(*p))
            ++p;
        lines[n] = CopyString(start, (size_t)(p - start));
        if (!lines[n]) {
            FreeTextLines(lines);
            return nullptr;
        }
        ++n;
    }
    return lines;
}

void FreeTextLines(char** lines)
{
    if (!lines)
        return;
    for (char** p = lines; *p; ++p)
        free(*p);
    free(lines);
}

int CountTextLines(const char* const* lines)
{
    int n = 0;
    if (lines) {
        while (lines[n])
            ++n;
    }
    return n;
}

std::string JoinTextLines(const char* const* lines)
{
    std::string text;
    for (int i = 0; lines && lines[i]; ++i) {
        if (i)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

namespace {

/* A copy of `lines` with entry `skip` left out (-1: none) and `text`
 * inserted before entry `at` (-1: nothing inserted). */
char** CopyLines(const char* const* lines, int skip, int at, const char* text)
{
    int count = CountTextLines(lines);
    // Room for one insertion: NewList adds the null entry itself, so three lines get five slots.
    char** copy = NewList(count + 1);
    if (!copy)
        return nullptr;
    int n = 0;
    // Runs one step past the last entry so that an insertion at the count still happens: with two
    // lines, an `at` of 2 appends on the third pass.
    for (int i = 0; i <= count; ++i) {
        const char* source = nullptr;
        if (i == at) {
            copy[n] = CopyString(text ? text : "", text ? strlen(text) : 0);
            if (!copy[n]) {
                FreeTextLines(copy);
                return nullptr;
            }
            ++n;
        }
        if (i == count)
            break;
        if (i == skip)
            continue;
        source = lines[i];
        copy[n] = CopyString(source, strlen(source));
        if (!copy[n]) {
            FreeTextLines(copy);
            return nullptr;
        }
        ++n;
    }
    return copy;
}

}  // namespace

char** CopyLinesWithout(const char* const* lines, int index)
{
    if (index < 0 || index >= CountTextLines(lines))
        return nullptr;
    return CopyLines(lines, index, -1, nullptr);
}

char** CopyLinesWithInsert(const char* const* lines, int index, const char* text)
{
    if (index < 0 || index > CountTextLines(lines))
        return nullptr;
    return CopyLines(lines, -1, index, text);
}

std::string OrvNarrowText(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    // The first call only measures; given an explicit length it counts no terminator, so n is the
    // exact string size. A failed conversion gives an empty string.
    int n = WideCharToMultiByte(CP_ACP, 0, text.data(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? (size_t)n : 0, '\0');
    if (n > 0)
        WideCharToMultiByte(CP_ACP, 0, text.data(), (int)text.size(), &out[0], n, nullptr, nullptr);
    return out;
}

std::wstring OrvWideText(const char* text)
{
    if (!text || !*text)
        return std::wstring();
    int length = (int)strlen(text);
    int n = MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
    std::wstring out(n > 0 ? (size_t)n : 0, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_ACP, 0, text, length, &out[0], n);
    return out;
}
