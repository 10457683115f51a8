/*
 * textdefaults.h -- the settings a new text item (chart label) starts from,
 * and the release of what a text item owns.
 */
#ifndef ORV3D_TEXTDEFAULTS_H
#define ORV3D_TEXTDEFAULTS_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dTextItem;

/* Fills a zeroed text item with the label defaults: stroke font 13 at size
 * 80, no background, default foreground, identity -6, an empty image,
 * centred lines, border width 2 without a border, attached by data index,
 * shown with its leader, standing in the XZ plane, placed. */
void set_text_item_defaults(struct Orv3dTextItem *item);

/* Releases what a text item owns (print font, strings, span states,
 * crossing cells, image with its file name, its own font handle) and clears
 * every pointer it frees; not the record itself.  Null is allowed. */
void free_text_item(struct Orv3dTextItem *item);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_TEXTDEFAULTS_H */
