/*
 * Reads and writes single visibility bits in an array of 16-bit words, after refusing an element
 * out of range.
 */
#include "control/editormask.h"

namespace {

/* The range test comes before any index or shift is formed. */
bool InRange(long element) { return element >= 0 && element < ORV_EDITOR_ELEMENT_COUNT; }

}  // namespace

void COrvEditorMask::ShowAll()
{
    for (WORD& w : m_words)
        w = 0xFFFF;
}

BOOL COrvEditorMask::Show(long element, BOOL show)
{
    if (!InRange(element))
        return FALSE;
    // Element 35 is bit 3 of word 2: 35 / 16 is 2 and 35 % 16 is 3, so the mask is 8.
    WORD& word = m_words[element / 16];
    const WORD bit = (WORD)(1u << (element % 16));
    BOOL was = (word & bit) ? TRUE : FALSE;
    if (show)
        word = (WORD)(word | bit);
    else
        word = (WORD)(word & ~bit);
    return was;
}

BOOL COrvEditorMask::IsVisible(long element) const
{
    if (!InRange(element))
        return FALSE;
    return (m_words[element / 16] & (1u << (element % 16))) ? TRUE : FALSE;
}
