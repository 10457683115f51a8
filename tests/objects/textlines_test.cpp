// Cutting texts into line lists and joining them, without COM.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/textlines.h"

namespace {

// Cuts texts into null-terminated arrays of C strings, copies these with a line added or left out,
// and joins them again. Lines turns such an array into a vector that can be compared, and gives an
// empty vector for a null array. The caller owns each array it gets from a split or copy and gives
// it back through FreeTextLines; List does this in its destructor.
std::vector<std::string> Lines(char** list)
{
    std::vector<std::string> out;
    for (int i = 0; list && list[i]; ++i)
        out.push_back(list[i]);
    return out;
}

/* A list made from `lines` the way the engine keeps one. */
struct List {
    explicit List(const std::vector<std::string>& lines)
    {
        // Splitting drops empty lines, so an empty string in `lines` would not reach the list.
        std::string text;
        for (const std::string& l : lines)
            text += l + "\n";
        p = SplitTextLines(text.c_str());
    }
    ~List() { FreeTextLines(p); }
    char** p;
};

struct SplitCase {
    const char* text;
    std::vector<std::string> lines;
    // CRLF stands between lines only, so a break at the end of the text does not come back.
    const char* joined;
};

const SplitCase kSplitCases[] = {
    { "a\r\n\r\nb\r\n", { "a", "b" }, "a\r\nb" },
    { "", {}, "" },
    { "\r\n\n", {}, "" },
    { "\n\nx", { "x" }, "x" },
    { "a\rb\nc", { "a", "b", "c" }, "a\r\nb\r\nc" },
    { "one line", { "one line" }, "one line" },
    { "  spaced \t", { "  spaced \t" }, "  spaced \t" },
};

TEST(TextLines, SplitDropsEmptyLinesAndJoinUsesCrLf)
{
    for (const SplitCase& c : kSplitCases) {
        char** list = SplitTextLines(c.text);
        // A text without lines still gives a list, whose first entry is the null end mark; null is
        // not used for "empty".
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Lines(list), c.lines) << c.text;
        EXPECT_EQ(JoinTextLines(list), c.joined) << c.text;
        FreeTextLines(list);
    }
}

TEST(TextLines, NullTextAndNullListAreEmpty)
{
    char** list = SplitTextLines(nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0], nullptr);
    FreeTextLines(list);
    EXPECT_EQ(JoinTextLines(nullptr), "");
    EXPECT_EQ(CountTextLines(nullptr), 0);
    FreeTextLines(nullptr);
}

TEST(TextLines, KeepsTheFirstHundredLines)
{
    std::string text;
    for (int i = 1; i <= 150; ++i)
        text += "L" + std::to_string(i) + "\r\n";
    char** list = SplitTextLines(text.c_str());
    std::vector<std::string> lines = Lines(list);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "L1");
    EXPECT_EQ(lines.back(), "L100");
    FreeTextLines(list);
}

TEST(TextLines, SplitsInterleaveWithoutSharedState)
{
    /* Two splits started one inside the other's work give their own lines. */
    char** outer = SplitTextLines("p\nq\nr");
    char** inner = SplitTextLines("x\r\ny");
    char** again = SplitTextLines("p\nq\nr");
    // A splitter that kept its position in a static variable, as strtok does, could mix up the
    // texts; the later split of the same text serves as the reference.
    EXPECT_EQ(Lines(outer), Lines(again));
    EXPECT_EQ(Lines(inner), (std::vector<std::string>{ "x", "y" }));
    FreeTextLines(outer);
    FreeTextLines(inner);
    FreeTextLines(again);
}

struct CopyCase {
    std::vector<std::string> lines;
    int index;
    bool insert;
    // False where the index is out of range and the call returns null.
    bool made;
    std::vector<std::string> result;
};

// With n lines, removal takes index 0 to n - 1 and insertion 0 to n, where n appends. For two
// lines, inserting at 2 gives a, b, t, while 3 gives null.
const CopyCase kCopyCases[] = {
    { { "a", "b", "c" }, 0, false, true, { "b", "c" } },
    { { "a", "b", "c" }, 2, false, true, { "a", "b" } },
    { { "a", "b", "c" }, 3, false, false, {} },
    { { "a", "b", "c" }, -1, false, false, {} },
    { {}, 0, false, false, {} },
    { { "a", "b" }, 0, true, true, { "t", "a", "b" } },
    { { "a", "b" }, 1, true, true, { "a", "t", "b" } },
    { { "a", "b" }, 2, true, true, { "a", "b", "t" } },
    { { "a", "b" }, 3, true, false, {} },
    { { "a", "b" }, -1, true, false, {} },
    { {}, 0, true, true, { "t" } },
};

TEST(TextLines, CopyWithoutOrWithOneLine)
{
    for (const CopyCase& c : kCopyCases) {
        List source(c.lines);
        char** copy = c.insert ? CopyLinesWithInsert(source.p, c.index, "t") : CopyLinesWithout(source.p, c.index);
        EXPECT_EQ(copy != nullptr, c.made) << c.index << (c.insert ? " insert" : " remove");
        EXPECT_EQ(Lines(copy), c.result) << c.index;
        /* The source is left as it was. */
        EXPECT_EQ(Lines(source.p), c.lines);
        // Null is accepted here, so the refused cases need no check.
        FreeTextLines(copy);
    }
}

TEST(TextLines, InsertOfAnEmptyTextAddsAnEmptyEntry)
{
    List source({ "a" });
    char** copy = CopyLinesWithInsert(source.p, 1, "");
    EXPECT_EQ(Lines(copy), (std::vector<std::string>{ "a", "" }));
    // The empty entry still gets its separator: "a", CRLF and nothing. Splitting this text again
    // would give only "a".
    EXPECT_EQ(JoinTextLines(copy), "a\r\n");
    FreeTextLines(copy);
}

TEST(TextLines, NarrowAndWideRoundTripInTheCodePage)
{
    const std::wstring texts[] = { L"", L"plain", L"Z\u00FCrich", L"a\r\nb" };
    for (const std::wstring& t : texts)
        EXPECT_EQ(OrvWideText(OrvNarrowText(t).c_str()), t);
    EXPECT_EQ(OrvWideText(nullptr), L"");
}

}  // namespace
