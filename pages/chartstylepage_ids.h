/* Template and control ids of the chart style page (resources/chartstylepage.rc). */
#ifndef ORV_PAGES_CHARTSTYLEPAGE_IDS_H
#define ORV_PAGES_CHARTSTYLEPAGE_IDS_H

#define ORV_IDD_CHARTSTYLE_PAGE     230

#define ORV_IDC_CHARTSTYLE_TREE     391
#define ORV_IDC_CHARTSTYLE_ADD      392
#define ORV_IDC_CHARTSTYLE_REMOVE   393
#define ORV_IDC_CHARTSTYLE_COUNT    394
#define ORV_IDC_CHARTSTYLE_TABS     395

#endif
