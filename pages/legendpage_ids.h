/* Template and control ids of the legend page (resources/legendpage.rc). */
#ifndef ORV_PAGES_LEGENDPAGE_IDS_H
#define ORV_PAGES_LEGENDPAGE_IDS_H

/* Gives the numbers by which the page's code finds its dialog template and controls. They must
   agree with the resource script and be unique within the dialog. The control ids lie in three
   separate blocks, 192 to 199, 243 to 250 and 496 to 499, each already full. */
#define ORV_IDD_LEGEND_PAGE            117

#define ORV_IDC_LEGEND_ANCHOR          192
#define ORV_IDC_LEGEND_ANCHOR_TEXT     193
#define ORV_IDC_LEGEND_ORIENT          194
#define ORV_IDC_LEGEND_ORIENT_TEXT     195
#define ORV_IDC_LEGEND_SHOWING         196
#define ORV_IDC_LEGEND_TYPE_TEXT       197
#define ORV_IDC_LEGEND_TYPE            198
#define ORV_IDC_LEGEND_TABS            199
#define ORV_IDC_LEGEND_TREE            243
#define ORV_IDC_LEGEND_ADD             244
#define ORV_IDC_LEGEND_REMOVE          245
#define ORV_IDC_LEGEND_COUNT           246
#define ORV_IDC_LEGEND_LABEL           247
#define ORV_IDC_LEGEND_LABEL_TEXT      248
#define ORV_IDC_LEGEND_FILTER_TEXT     249
#define ORV_IDC_LEGEND_FILTER          250
#define ORV_IDC_LEGEND_RANGE_TEXT      496
#define ORV_IDC_LEGEND_RANGE           497
#define ORV_IDC_LEGEND_TITLE_TEXT      498
#define ORV_IDC_LEGEND_TITLE           499

#endif
