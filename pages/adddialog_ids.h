/* Templates and control ids of the add dialogs (resources/adddialogs.rc). */
#ifndef ORV_PAGES_ADDDIALOG_IDS_H
#define ORV_PAGES_ADDDIALOG_IDS_H

#define ORV_IDD_ADD_CHART_LABEL   205 /* "Add Label", one line */
#define ORV_IDD_ADD_CONTOUR_LEVEL 206
#define ORV_IDD_ADD_VALUE_LABEL   212
#define ORV_IDD_ADD_BAR_COLOR     213
#define ORV_IDD_ADD_LABEL         218 /* "Add Label", several lines */
#define ORV_IDD_ATTACH_METHOD     219

/* Add Label (one line) */
#define ORV_IDC_CHART_LABEL_TEXT  379
/* Add Contour Level */
#define ORV_IDC_LEVEL_VALUE       381
/* Add Value Label */
#define ORV_IDC_VALUE_LABEL_VALUE 415
#define ORV_IDC_VALUE_LABEL_TEXT  417
/* Add Bar Color */
#define ORV_IDC_BAR_ROW           421
#define ORV_IDC_BAR_COLUMN        423
#define ORV_IDC_BAR_RGB           426
#define ORV_IDC_BAR_SWATCH        427
#define ORV_IDC_BAR_NAME          429
/* Add Label (several lines) */
#define ORV_IDC_LABEL_TEXT        453
/* Select Attach Method */
#define ORV_IDC_ATTACH_COORD      454
#define ORV_IDC_ATTACH_DATACOORD  455
#define ORV_IDC_ATTACH_DATAINDEX  456
#define ORV_IDC_ATTACH_PIXEL_X    458
#define ORV_IDC_ATTACH_PIXEL_Y    460
#define ORV_IDC_ATTACH_DATA_X     462
#define ORV_IDC_ATTACH_DATA_Y     464
#define ORV_IDC_ATTACH_DATA_Z     466
#define ORV_IDC_ATTACH_ROW        468
#define ORV_IDC_ATTACH_COLUMN     470

#endif
