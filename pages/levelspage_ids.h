/* Template and control ids of the contour levels page (resources/levelspage.rc). */
#ifndef ORV_PAGES_LEVELSPAGE_IDS_H
#define ORV_PAGES_LEVELSPAGE_IDS_H

#define ORV_IDD_LEVELS_PAGE       224

#define ORV_IDC_LEVELS_TREE       369
#define ORV_IDC_LEVELS_ADD        370
#define ORV_IDC_LEVELS_REMOVE     371
#define ORV_IDC_LEVELS_TABS       372
#define ORV_IDC_LEVELS_DEFAULT    373
#define ORV_IDC_LEVELS_COUNT_TEXT 374
#define ORV_IDC_LEVELS_COUNT      375
#define ORV_IDC_LEVELS_LOAD       376
#define ORV_IDC_LEVELS_SAVE       377

#endif
