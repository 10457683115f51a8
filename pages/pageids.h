/* String ids of the property pages and their dialogs (resources/pages.rc).
 * The pages also use three of the control's error texts (resources/errors.rc):
 * 101 "Invalid index is used.", 103 "Value is not within allowable range."
 * and 106 "Duplicate entry found."; a module with pages links both tables. */
#ifndef ORV_PAGES_PAGEIDS_H
#define ORV_PAGES_PAGEIDS_H

/* The pages' dialog templates. */
#define ORV_IDD_CHARTAREA_PAGE        121
#define ORV_IDD_PLOTCUBE_PAGE         123
#define ORV_IDD_AXIS_PAGE             142
#define ORV_IDD_VIEW3D_PAGE           136

/* Page captions and titles. */
#define ORV_IDS_PAGE_CONTROL          100 /* "Control" */
#define ORV_IDS_UNDEFINED_COLOR       115 /* "(Undefined)" */
#define ORV_IDS_TITLE_PAGE_TITLE      116 /* "Title  Property Page" */
#define ORV_IDS_PAGE_TITLES           117 /* "Titles" */
#define ORV_IDS_LEGEND_PAGE_TITLE     124 /* "Legend Property Page" */
#define ORV_IDS_PAGE_LEGEND           125 /* "Legend" */
#define ORV_IDS_COUNT_PREFIX          127 /* " Count: " */
#define ORV_IDS_PAGE_CHARTAREA        130 /* "ChartArea" */
#define ORV_IDS_PAGE_PLOTCUBE         132 /* "PlotCube" */
#define ORV_IDS_LEVELS_PAGE_TITLE     137 /* "Contour Levels Property Page" */
#define ORV_IDS_PAGE_LEVELS           138 /* "Levels" */
#define ORV_IDS_PAGE_VIEW3D           140 /* "View3D" */
#define ORV_IDS_PAGE_AXES             146 /* "Axes" */
#define ORV_IDS_PAGE_CHARTGROUP       152 /* "ChartGroup" */
#define ORV_IDS_STYLES_PAGE_TITLE     168 /* "Contour Styles Property Page" */
#define ORV_IDS_PAGE_STYLES           169 /* "Styles" */
#define ORV_IDS_LABELS_PAGE_TITLE     175 /* "Chart Labels Property Page" */
#define ORV_IDS_PAGE_CHARTLABELS      176 /* "ChartLabels" */
#define ORV_IDS_CHARTSTYLES_PAGE_TITLE 234 /* "ChartStyles Property Page" */
#define ORV_IDS_PRODUCT_NAME          1000 /* "Quorlane Plexa" */

/* Texts of the pages and dialogs. */
#define ORV_IDS_ATTACH_COORD          179
#define ORV_IDS_ATTACH_DATACOORD      180
#define ORV_IDS_ATTACH_DATAINDEX      181
#define ORV_IDS_FILE_ACCESS_ERROR     188
#define ORV_IDS_WHITE                 189
#define ORV_IDS_TABLE_TITLE_DATA      195 /* "Edit Plexa Data" */
#define ORV_IDS_TABLE_TITLE_ROW_DELTA 196 /* "Edit Plexa Row Delta" */
#define ORV_IDS_TABLE_TITLE_COLUMN_DELTA 197 /* "Edit Plexa Column Delta" */
#define ORV_IDS_AXIS_X                198
#define ORV_IDS_AXIS_Y                199
#define ORV_IDS_ROW_DELTA             200
#define ORV_IDS_COLUMN_DELTA          201
#define ORV_IDS_CHANGE_HOLES          203
#define ORV_IDS_ITEMS_UPDATED         204
#define ORV_IDS_NO_ITEMS_UPDATED      205
#define ORV_IDS_CHARTSTYLE_IN_USE     237
#define ORV_IDS_LAYOUT_ERASES_DATA    244
#define ORV_IDS_RESET_CHART           245
#define ORV_IDS_NEWER_VERSION         246
#define ORV_IDS_PARSE_INT             61712 /* "Please enter an integer." */
#define ORV_IDS_PARSE_REAL            61713 /* "Please enter a number." */
#define ORV_IDS_PARSE_REAL_RANGE      61716 /* "Please enter a number between %1 and %2." */

/* Shared with the control's error table. */
#define ORV_IDS_PAGE_INVALID_INDEX    101
#define ORV_IDS_PAGE_OUT_OF_RANGE     103
#define ORV_IDS_PAGE_DUPLICATE        106

/* Tab and tree captions, in the order the page base loads them. */
#define ORV_IDS_CAP_ABOUT             186
#define ORV_IDS_CAP_ANNOTATION        183
#define ORV_IDS_CAP_ATTACH            178
#define ORV_IDS_CAP_AXES              147
#define ORV_IDS_CAP_BORDER            113
#define ORV_IDS_CAP_CEILING           133
#define ORV_IDS_CAP_CHARTGROUP        215
#define ORV_IDS_CAP_CHART_LABELS      177
#define ORV_IDS_CAP_CHARTSTYLE        236
#define ORV_IDS_CAP_CHARTSTYLES       235
#define ORV_IDS_CAP_COLUMNCOUNT       241
#define ORV_IDS_CAP_COLUMN_LABELS     154
#define ORV_IDS_CAP_CONTOUR           162
#define ORV_IDS_CAP_CONTOURLEVELS1    165
#define ORV_IDS_CAP_CONTOURLEVELS2    166
#define ORV_IDS_CAP_CONTOURSTYLES     172
#define ORV_IDS_CAP_FONT1             150
#define ORV_IDS_CAP_CURRENTSERIES     242
#define ORV_IDS_CAP_BAR_COLORS        143
#define ORV_IDS_CAP_BARCOLORS         144
#define ORV_IDS_CAP_BAR               142
#define ORV_IDS_CAP_DATA1             163
#define ORV_IDS_CAP_DATA2             164
#define ORV_IDS_CAP_ELEVATION1        160
#define ORV_IDS_CAP_ELEVATION_COLORS  155
#define ORV_IDS_CAP_ELEVATION2        161
#define ORV_IDS_CAP_FILLSTYLE         185
#define ORV_IDS_CAP_FLOOR             134
#define ORV_IDS_CAP_FONT2             118
#define ORV_IDS_CAP_FOOTER            119
#define ORV_IDS_CAP_GENERAL           112
#define ORV_IDS_CAP_GRIDLINES         149
#define ORV_IDS_CAP_GRIDSTYLE         213
#define ORV_IDS_CAP_HEADER            120
#define ORV_IDS_CAP_IMAGE             194
#define ORV_IDS_CAP_INTERIOR          114
#define ORV_IDS_CAP_INTERNET          208
#define ORV_IDS_CAP_LABEL             121
#define ORV_IDS_CAP_LABELS            126
#define ORV_IDS_CAP_LEGEND_LABELS     128
#define ORV_IDS_CAP_LINESTYLE         170
#define ORV_IDS_CAP_LOCATION          122
#define ORV_IDS_CAP_MESHBOTTOMCOLOR   156
#define ORV_IDS_CAP_MESHTOPCOLOR      157
#define ORV_IDS_CAP_ROWCOUNT          239
#define ORV_IDS_CAP_ROW_LABELS        153
#define ORV_IDS_CAP_SCALE             148
#define ORV_IDS_CAP_SCATTER           238
#define ORV_IDS_CAP_NUMSERIES         240
#define ORV_IDS_CAP_SHADEDBOTTOMCOLOR 158
#define ORV_IDS_CAP_SHADEDTOPCOLOR    159
#define ORV_IDS_CAP_STYLE             171
#define ORV_IDS_CAP_SURFACE           136
#define ORV_IDS_CAP_SYMBOLSTYLE       214
#define ORV_IDS_CAP_TITLE             182
#define ORV_IDS_CAP_TITLES            123
#define ORV_IDS_CAP_VALUELABELS       173
#define ORV_IDS_CAP_VALUE_LABELS      174
#define ORV_IDS_CAP_VIEWPORT          184

#define ORV_PAGE_CAPTION_COUNT 59

#endif
