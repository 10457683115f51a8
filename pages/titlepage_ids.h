/* Template and control ids of the title page (resources/titlepage.rc). */
#ifndef ORV_PAGES_TITLEPAGE_IDS_H
#define ORV_PAGES_TITLEPAGE_IDS_H

#define ORV_IDD_TITLE_PAGE         113

#define ORV_IDC_TITLE_TREE         177
#define ORV_IDC_TITLE_TABS         203
#define ORV_IDC_TITLE_ADJUST_TEXT  167
#define ORV_IDC_TITLE_ADJUST       168
#define ORV_IDC_TITLE_SHOWING      191

#endif
