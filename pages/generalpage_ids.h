/* Template and control ids of the control's general page (resources/generalpage.rc). */
#ifndef ORV_PAGES_GENERALPAGE_IDS_H
#define ORV_PAGES_GENERALPAGE_IDS_H

/* These numbers must agree with the dialog template, because the page finds its controls by id at
   run time. A mismatch is not noticed by the compiler. */
#define ORV_IDD_GENERAL_PAGE      107

/* The ids of one tab do not form an unbroken run (254 to 258, then 547 to 549), so code must list
   them and not loop over a range. */
#define ORV_IDC_GEN_TABS          249
#define ORV_IDC_GEN_BATCHED       257
#define ORV_IDC_GEN_DOUBLEBUFFER  254
#define ORV_IDC_GEN_TRUETYPE      258
#define ORV_IDC_GEN_LOAD          255
#define ORV_IDC_GEN_SAVE          256
#define ORV_IDC_GEN_RESET         549
#define ORV_IDC_GEN_ROTATION      547
#define ORV_IDC_GEN_ROTATION_TEXT 548

#define ORV_IDC_ABOUT_BUTTON      471
#define ORV_IDC_ABOUT_TEXT        472
#define ORV_IDC_ABOUT_CONTACT     473
#define ORV_IDC_ABOUT_GROUP       474
#define ORV_IDC_ABOUT_LINK        493
#define ORV_IDC_ABOUT_TITLE       546

#endif
