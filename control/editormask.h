/* Which chart-editor elements are visible: 448 bits, bit n in word n / 16
 * at position n mod 16.  The property frame and the pages consult it. */
#ifndef ORV_CONTROL_EDITORMASK_H
#define ORV_CONTROL_EDITORMASK_H

#include <windows.h>

#define ORV_EDITOR_MASK_WORDS 28
#define ORV_EDITOR_ELEMENT_COUNT (ORV_EDITOR_MASK_WORDS * 16)

class COrvEditorMask {
public:
    COrvEditorMask() { ShowAll(); }

    /* Every element visible. */
    void ShowAll();
    /* Shows or hides element `element` and returns whether it was visible
     * before; an element outside 0 to 447 changes nothing and gives FALSE. */
    BOOL Show(long element, BOOL show);
    /* Whether element `element` is visible; FALSE outside 0 to 447. */
    BOOL IsVisible(long element) const;

    WORD Word(int index) const { return m_words[index]; }

private:
    WORD m_words[ORV_EDITOR_MASK_WORDS];
};

#endif
