/* One colour of an editor family: its hex colour text edit, swatch button
 * and colour-name combo, and how the family's object reads and writes it.
 * The four commits are the same for every such colour. */
#ifndef ORV_PAGES_FAMILY_COLOR_H
#define ORV_PAGES_FAMILY_COLOR_H

#include <functional>

class COrvOlePropertyPage;

struct OrvFamilyColor {
    int edit;
    int swatch;
    int combo;
    int family;
    /* Empty when the family has no object. */
    std::function<long()> get;
    std::function<void(long)> set;
};

/* The colour dialog from the object's colour; cancelled: nothing. */
void OrvCommitColorButton(COrvOlePropertyPage* page, const OrvFamilyColor& color);
/* The selected name of the list (which includes "(Automatic)"). */
void OrvCommitColorSelect(COrvOlePropertyPage* page, const OrvFamilyColor& color);
/* The text typed into the combo: a name or hex colour text. */
void OrvCommitColorName(COrvOlePropertyPage* page, const OrvFamilyColor& color);
/* The hex colour text edit (empty: the default colour). */
void OrvCommitColorEdit(COrvOlePropertyPage* page, const OrvFamilyColor& color);

#endif
