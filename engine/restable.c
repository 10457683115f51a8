/*
 * restable.c -- the resource table and the type table, the lookups over
 * them and the range check of the setters.
 */
#include "restable.h"
#include "graph.h"
#include "messages.h"
#include "convert.h"
#include "util.h"

#include <stddef.h>
#include <string.h>

/* One row per resource, by type and within a type by index. */
const OrvResourceRow orv3d_resource_table[] = {
    /* type 1 */
    { 0x0100,  1, "DEBUG", offsetof(Orv3dGraph, DEBUG) },
    { 0x0101,  1, "DOUBLE_BUFFER", offsetof(Orv3dGraph, DOUBLE_BUFFER) },
    { 0x0102,  1, "DRAW_CONTOURS", offsetof(Orv3dGraph, DRAW_CONTOURS) },
    { 0x0103,  1, "DRAW_HIDDEN_LINES", offsetof(Orv3dGraph, DRAW_HIDDEN_LINES) },
    { 0x0104,  1, "DRAW_MESH", offsetof(Orv3dGraph, DRAW_MESH) },
    { 0x0105,  1, "DRAW_SHADED", offsetof(Orv3dGraph, DRAW_SHADED) },
    { 0x0106,  1, "DRAW_ZONES", offsetof(Orv3dGraph, DRAW_ZONES) },
    { 0x0107,  1, "LEGEND_SHOW", offsetof(Orv3dGraph, LEGEND_SHOW) },
    { 0x0108,  1, "REPAINT", offsetof(Orv3dGraph, REPAINT) },
    { 0x0109,  1, "SOLID_SURFACE", offsetof(Orv3dGraph, SOLID_SURFACE) },
    { 0x010A, -1, "TEXT_LINE_SHOW", offsetof(Orv3dTextItem, TEXT_LINE_SHOW) },
    { 0x010B, -1, "TEXT_SHOW", offsetof(Orv3dTextItem, TEXT_SHOW) },
    { 0x010C,  1, "VIEW_NORMALIZED", offsetof(Orv3dGraph, VIEW_NORMALIZED) },
    { 0x010D,  1, "XAXIS_SHOW", offsetof(Orv3dGraph, XAXIS_SHOW) },
    { 0x010E,  1, "XMESH_SHOW", offsetof(Orv3dGraph, XMESH_SHOW) },
    { 0x010F,  1, "YAXIS_SHOW", offsetof(Orv3dGraph, YAXIS_SHOW) },
    { 0x0110,  1, "YMESH_SHOW", offsetof(Orv3dGraph, YMESH_SHOW) },
    { 0x0111,  1, "ZAXIS_SHOW", offsetof(Orv3dGraph, ZAXIS_SHOW) },
    { 0x0112, -1, "TEXT_IMAGE_MINIMUM_SIZE", offsetof(Orv3dTextItem, image.minimum_size) },
    { 0x0113,  1, "HEADER_IMAGE_MINIMUM_SIZE", offsetof(Orv3dGraph, header.image.minimum_size) },
    { 0x0114,  1, "FOOTER_IMAGE_MINIMUM_SIZE", offsetof(Orv3dGraph, footer.image.minimum_size) },
    { 0x0115,  1, "USE_TRUETYPE", offsetof(Orv3dGraph, USE_TRUETYPE) },
    { 0x0116,  1, "DRAW_DROP_LINES", offsetof(Orv3dGraph, DRAW_DROP_LINES) },
    { 0x0117,  1, "IMAGE_TRANSPARENT", offsetof(Orv3dGraph, image.transparent) },
    { 0x0118,  1, "GRAPH_IMAGE_TRANSPARENT", offsetof(Orv3dGraph, graph_image.transparent) },
    { 0x0119,  1, "HEADER_IMAGE_TRANSPARENT", offsetof(Orv3dGraph, header.image.transparent) },
    { 0x011A,  1, "FOOTER_IMAGE_TRANSPARENT", offsetof(Orv3dGraph, footer.image.transparent) },
    { 0x011B,  1, "LEGEND_IMAGE_TRANSPARENT", offsetof(Orv3dGraph, legend_image.transparent) },
    { 0x011C, -1, "TEXT_IMAGE_TRANSPARENT", offsetof(Orv3dTextItem, image.transparent) },
    /* type 2 */
    { 0x0200,  1, "BACKGROUND_COLOR", offsetof(Orv3dGraph, BACKGROUND_COLOR.color) },
    { 0x0201,  1, "DATA_AREA_BACKGROUND_COLOR", offsetof(Orv3dGraph, DATA_AREA_BACKGROUND_COLOR.color) },
    { 0x0202,  1, "FOOTER_BACKGROUND_COLOR", offsetof(Orv3dGraph, footer.background.color) },
    { 0x0203,  1, "FOOTER_FOREGROUND_COLOR", offsetof(Orv3dGraph, footer.foreground) },
    { 0x0204,  1, "FOREGROUND_COLOR", offsetof(Orv3dGraph, FOREGROUND_COLOR) },
    { 0x0205,  1, "GRAPH_BACKGROUND_COLOR", offsetof(Orv3dGraph, GRAPH_BACKGROUND_COLOR.color) },
    { 0x0206,  1, "GRAPH_FOREGROUND_COLOR", offsetof(Orv3dGraph, GRAPH_FOREGROUND_COLOR) },
    { 0x0207,  1, "HEADER_BACKGROUND_COLOR", offsetof(Orv3dGraph, header.background.color) },
    { 0x0208,  1, "HEADER_FOREGROUND_COLOR", offsetof(Orv3dGraph, header.foreground) },
    { 0x0209,  1, "LEGEND_BACKGROUND_COLOR", offsetof(Orv3dGraph, LEGEND_BACKGROUND_COLOR.color) },
    { 0x020A,  1, "LEGEND_FOREGROUND_COLOR", offsetof(Orv3dGraph, LEGEND_FOREGROUND_COLOR) },
    { 0x020B,  1, "MESH_BOTTOM_COLOR", offsetof(Orv3dGraph, MESH_BOTTOM_COLOR) },
    { 0x020C,  1, "MESH_TOP_COLOR", offsetof(Orv3dGraph, MESH_TOP_COLOR) },
    { 0x020D,  1, "SURFACE_BOTTOM_COLOR", offsetof(Orv3dGraph, SURFACE_BOTTOM_COLOR) },
    { 0x020E,  1, "SURFACE_TOP_COLOR", offsetof(Orv3dGraph, SURFACE_TOP_COLOR) },
    { 0x020F, -1, "TEXT_BACKGROUND_COLOR", offsetof(Orv3dTextItem, background.color) },
    { 0x0210, -1, "TEXT_FOREGROUND_COLOR", offsetof(Orv3dTextItem, foreground) },
    /* type 3 */
    { 0x0300,  1, "CONTOUR_STYLES", offsetof(Orv3dGraph, CONTOUR_STYLES) },
    /* type 4 */
    { 0x0400,  1, "AXIS_STROKE_SIZE", offsetof(Orv3dGraph, axis_font.stroke_size) },
    { 0x0401,  1, "AXIS_TITLE_STROKE_SIZE", offsetof(Orv3dGraph, axis_title_font.stroke_size) },
    { 0x0402,  1, "BORDER_WIDTH", offsetof(Orv3dGraph, BORDER_WIDTH) },
    { 0x0403,  1, "FOOTER_BORDER_WIDTH", offsetof(Orv3dGraph, footer.border_width) },
    { 0x0404,  1, "FOOTER_HEIGHT", offsetof(Orv3dGraph, footer.box.height) },
    { 0x0405,  1, "FOOTER_WIDTH", offsetof(Orv3dGraph, footer.box.width) },
    { 0x0406,  1, "GRAPH_BORDER_WIDTH", offsetof(Orv3dGraph, GRAPH_BORDER_WIDTH) },
    { 0x0407,  1, "GRAPH_HEIGHT", offsetof(Orv3dGraph, GRAPH_HEIGHT) },
    { 0x0408,  1, "GRAPH_WIDTH", offsetof(Orv3dGraph, GRAPH_WIDTH) },
    { 0x0409,  1, "HEADER_BORDER_WIDTH", offsetof(Orv3dGraph, header.border_width) },
    { 0x040A,  1, "HEADER_HEIGHT", offsetof(Orv3dGraph, header.box.height) },
    { 0x040B,  1, "HEADER_WIDTH", offsetof(Orv3dGraph, header.box.width) },
    { 0x040C,  1, "LEGEND_BORDER_WIDTH", offsetof(Orv3dGraph, LEGEND_BORDER_WIDTH) },
    { 0x040D,  1, "LEGEND_HEIGHT", offsetof(Orv3dGraph, legend_rect.height) },
    { 0x040E,  1, "LEGEND_WIDTH", offsetof(Orv3dGraph, legend_rect.width) },
    { 0x040F, -1, "TEXT_BORDER_WIDTH", offsetof(Orv3dTextItem, border_width) },
    { 0x0410, -1, "TEXT_STROKE_SIZE", offsetof(Orv3dTextItem, font.stroke_size) },
    { 0x0411,  1, "WIDTH", offsetof(Orv3dGraph, WIDTH) },
    { 0x0412,  1, "HEIGHT", offsetof(Orv3dGraph, HEIGHT) },
    /* type 5 */
    { 0x0500,  1, "DISTN_TABLE", offsetof(Orv3dGraph, DISTN_TABLE) },
    /* type 6 */
    { 0x0600,  1, "SURFACE_DATA", offsetof(Orv3dGraph, SURFACE_DATA) },
    { 0x0601,  1, "ZONE_DATA", offsetof(Orv3dGraph, ZONE_DATA) },
    /* type 7 */
    { 0x0700,  1, "XBAR_SPACING", offsetof(Orv3dGraph, XBAR_SPACING) },
    { 0x0701,  1, "YBAR_SPACING", offsetof(Orv3dGraph, YBAR_SPACING) },
    { 0x0702,  1, "PERSPECTIVE_DEPTH", offsetof(Orv3dGraph, PERSPECTIVE_DEPTH) },
    { 0x0703, -1, "TEXT_ATTACH_POINT_X", offsetof(Orv3dTextItem, TEXT_ATTACH_POINT_X) },
    { 0x0704, -1, "TEXT_ATTACH_POINT_Y", offsetof(Orv3dTextItem, TEXT_ATTACH_POINT_Y) },
    { 0x0705, -1, "TEXT_ATTACH_POINT_Z", offsetof(Orv3dTextItem, TEXT_ATTACH_POINT_Z) },
    { 0x0706,  1, "VIEW_SCALE", offsetof(Orv3dGraph, VIEW_SCALE) },
    { 0x0707,  1, "VIEW_XTRANSLATE", offsetof(Orv3dGraph, VIEW_XTRANSLATE) },
    { 0x0708,  1, "VIEW_YTRANSLATE", offsetof(Orv3dGraph, VIEW_YTRANSLATE) },
    { 0x0709,  1, "XMAX", offsetof(Orv3dGraph, XMAX) },
    { 0x070A,  1, "XMIN", offsetof(Orv3dGraph, XMIN) },
    { 0x070B,  1, "XROTATION", offsetof(Orv3dGraph, XROTATION) },
    { 0x070C,  1, "XSCALE", offsetof(Orv3dGraph, XSCALE) },
    { 0x070D,  1, "YMAX", offsetof(Orv3dGraph, YMAX) },
    { 0x070E,  1, "YMIN", offsetof(Orv3dGraph, YMIN) },
    { 0x070F,  1, "YROTATION", offsetof(Orv3dGraph, YROTATION) },
    { 0x0710,  1, "YSCALE", offsetof(Orv3dGraph, YSCALE) },
    { 0x0711,  1, "ZMAX", offsetof(Orv3dGraph, ZMAX) },
    { 0x0712,  1, "ZMIN", offsetof(Orv3dGraph, ZMIN) },
    { 0x0713,  1, "ZORIGIN", offsetof(Orv3dGraph, ZORIGIN) },
    { 0x0714,  1, "ZROTATION", offsetof(Orv3dGraph, ZROTATION) },
    { 0x0715,  1, "ZSCALE", offsetof(Orv3dGraph, ZSCALE) },
    /* type 8 */
    { 0x0800,  1, "FOOTER_FONT", offsetof(Orv3dGraph, footer.font.handle) },
    { 0x0801,  1, "HEADER_FONT", offsetof(Orv3dGraph, header.font.handle) },
    { 0x0802,  1, "LEGEND_FONT", offsetof(Orv3dGraph, legend_font.handle) },
    { 0x0803, -1, "TEXT_FONT", offsetof(Orv3dTextItem, font.handle) },
    { 0x0804,  1, "AXIS_FONT", offsetof(Orv3dGraph, axis_font.handle) },
    { 0x0805,  1, "AXIS_TITLE_FONT", offsetof(Orv3dGraph, axis_title_font.handle) },
    /* type 9 */
    { 0x0900,  1, "LEGEND_LABEL_FUNC", offsetof(Orv3dGraph, LEGEND_LABEL_FUNC) },
    /* type 11 */
    { 0x0B00,  1, "NUM_DISTN_LEVELS", offsetof(Orv3dGraph, NUM_DISTN_LEVELS) },
    { 0x0B01,  1, "PROJECT_ZMAX", offsetof(Orv3dGraph, PROJECT_ZMAX) },
    { 0x0B02,  1, "PROJECT_ZMIN", offsetof(Orv3dGraph, PROJECT_ZMIN) },
    { 0x0B03, -1, "TEXT_ATTACH_INDEX_X", offsetof(Orv3dTextItem, TEXT_ATTACH_INDEX_X) },
    { 0x0B04, -1, "TEXT_ATTACH_INDEX_Y", offsetof(Orv3dTextItem, TEXT_ATTACH_INDEX_Y) },
    { 0x0B05,  1, "XGRID_LINES", offsetof(Orv3dGraph, XGRID_LINES) },
    { 0x0B06,  1, "XMESH_FILTER", offsetof(Orv3dGraph, XMESH_FILTER) },
    { 0x0B07,  1, "YGRID_LINES", offsetof(Orv3dGraph, YGRID_LINES) },
    { 0x0B08,  1, "YMESH_FILTER", offsetof(Orv3dGraph, YMESH_FILTER) },
    { 0x0B09,  1, "ZGRID_LINES", offsetof(Orv3dGraph, ZGRID_LINES) },
    { 0x0B0A,  1, "LEGEND_LABEL_FILTER", offsetof(Orv3dGraph, LEGEND_LABEL_FILTER) },
    { 0x0B0B, -1, "TEXT_ATTACH_INDEX_POINT", offsetof(Orv3dTextItem, TEXT_ATTACH_INDEX_POINT) },
    { 0x0B0C, -1, "TEXT_ATTACH_INDEX_SERIES", offsetof(Orv3dTextItem, TEXT_ATTACH_INDEX_SERIES) },
    /* type 12 */
    { 0x0C00,  1, "FOOTER_X", offsetof(Orv3dGraph, footer.x) },
    { 0x0C01,  1, "FOOTER_Y", offsetof(Orv3dGraph, footer.y) },
    { 0x0C02,  1, "GRAPH_X", offsetof(Orv3dGraph, GRAPH_X) },
    { 0x0C03,  1, "GRAPH_Y", offsetof(Orv3dGraph, GRAPH_Y) },
    { 0x0C04,  1, "HEADER_X", offsetof(Orv3dGraph, header.x) },
    { 0x0C05,  1, "HEADER_Y", offsetof(Orv3dGraph, header.y) },
    { 0x0C06,  1, "LEGEND_X", offsetof(Orv3dGraph, LEGEND_X) },
    { 0x0C07,  1, "LEGEND_Y", offsetof(Orv3dGraph, LEGEND_Y) },
    { 0x0C08, -1, "TEXT_ATTACH_PIXEL_X", offsetof(Orv3dTextItem, TEXT_ATTACH_PIXEL_X) },
    { 0x0C09, -1, "TEXT_ATTACH_PIXEL_Y", offsetof(Orv3dTextItem, TEXT_ATTACH_PIXEL_Y) },
    { 0x0C0A, -1, "TEXT_OFFSET_X", offsetof(Orv3dTextItem, TEXT_OFFSET_X) },
    { 0x0C0B, -1, "TEXT_OFFSET_Y", offsetof(Orv3dTextItem, TEXT_OFFSET_Y) },
    /* type 14 */
    { 0x0E00,  1, "XAXIS_TITLE", offsetof(Orv3dGraph, XAXIS_TITLE) },
    { 0x0E01,  1, "YAXIS_TITLE", offsetof(Orv3dGraph, YAXIS_TITLE) },
    { 0x0E02,  1, "ZAXIS_TITLE", offsetof(Orv3dGraph, ZAXIS_TITLE) },
    { 0x0E03, -1, "TEXT_PRINT_FONT", offsetof(Orv3dTextItem, TEXT_PRINT_FONT) },
    { 0x0E04,  1, "NAME", offsetof(Orv3dGraph, NAME) },
    { 0x0E05,  1, "IMAGE_OBSOLETE", offsetof(Orv3dGraph, image.file_name) },
    { 0x0E06,  1, "GRAPH_IMAGE_OBSOLETE", offsetof(Orv3dGraph, graph_image.file_name) },
    { 0x0E07,  1, "HEADER_IMAGE_OBSOLETE", offsetof(Orv3dGraph, header.image.file_name) },
    { 0x0E08,  1, "FOOTER_IMAGE_OBSOLETE", offsetof(Orv3dGraph, footer.image.file_name) },
    { 0x0E09,  1, "LEGEND_IMAGE_OBSOLETE", offsetof(Orv3dGraph, legend_image.file_name) },
    { 0x0E0A, -1, "TEXT_IMAGE_OBSOLETE", offsetof(Orv3dTextItem, image.file_name) },
    { 0x0E0B,  1, "LEGEND_TITLE", offsetof(Orv3dGraph, LEGEND_TITLE) },
    /* type 15 */
    { 0x0F00,  1, "FOOTER_STRINGS", offsetof(Orv3dGraph, footer.strings) },
    { 0x0F01,  1, "HEADER_STRINGS", offsetof(Orv3dGraph, header.strings) },
    { 0x0F02,  1, "LEGEND_STRINGS", offsetof(Orv3dGraph, LEGEND_STRINGS) },
    { 0x0F03, -1, "TEXT_STRINGS", offsetof(Orv3dTextItem, strings) },
    { 0x0F04,  1, "XDATA_LABELS", offsetof(Orv3dGraph, XDATA_LABELS) },
    { 0x0F05,  1, "YDATA_LABELS", offsetof(Orv3dGraph, YDATA_LABELS) },
    /* type 16 */
    { 0x1000,  1, "XVALUE_LABELS", offsetof(Orv3dGraph, XVALUE_LABELS) },
    { 0x1001,  1, "YVALUE_LABELS", offsetof(Orv3dGraph, YVALUE_LABELS) },
    { 0x1002,  1, "ZVALUE_LABELS", offsetof(Orv3dGraph, ZVALUE_LABELS) },
    /* type 17 */
    { 0x1100,  1, "FOOTER_X_USE_DEFAULT", offsetof(Orv3dGraph, footer.x_use_default) },
    { 0x1101,  1, "FOOTER_Y_USE_DEFAULT", offsetof(Orv3dGraph, footer.y_use_default) },
    { 0x1102,  1, "GRAPH_HEIGHT_USE_DEFAULT", offsetof(Orv3dGraph, GRAPH_HEIGHT_USE_DEFAULT) },
    { 0x1103,  1, "GRAPH_WIDTH_USE_DEFAULT", offsetof(Orv3dGraph, GRAPH_WIDTH_USE_DEFAULT) },
    { 0x1104,  1, "GRAPH_X_USE_DEFAULT", offsetof(Orv3dGraph, GRAPH_X_USE_DEFAULT) },
    { 0x1105,  1, "GRAPH_Y_USE_DEFAULT", offsetof(Orv3dGraph, GRAPH_Y_USE_DEFAULT) },
    { 0x1106,  1, "HEADER_X_USE_DEFAULT", offsetof(Orv3dGraph, header.x_use_default) },
    { 0x1107,  1, "HEADER_Y_USE_DEFAULT", offsetof(Orv3dGraph, header.y_use_default) },
    { 0x1108,  1, "LEGEND_X_USE_DEFAULT", offsetof(Orv3dGraph, LEGEND_X_USE_DEFAULT) },
    { 0x1109,  1, "LEGEND_Y_USE_DEFAULT", offsetof(Orv3dGraph, LEGEND_Y_USE_DEFAULT) },
    { 0x110A,  1, "XMAX_USE_DEFAULT", offsetof(Orv3dGraph, XMAX_USE_DEFAULT) },
    { 0x110B,  1, "XMIN_USE_DEFAULT", offsetof(Orv3dGraph, XMIN_USE_DEFAULT) },
    { 0x110C,  1, "YMAX_USE_DEFAULT", offsetof(Orv3dGraph, YMAX_USE_DEFAULT) },
    { 0x110D,  1, "YMIN_USE_DEFAULT", offsetof(Orv3dGraph, YMIN_USE_DEFAULT) },
    { 0x110E,  1, "ZMAX_USE_DEFAULT", offsetof(Orv3dGraph, ZMAX_USE_DEFAULT) },
    { 0x110F,  1, "ZMIN_USE_DEFAULT", offsetof(Orv3dGraph, ZMIN_USE_DEFAULT) },
    { 0x1110,  1, "DATA_STYLES_USE_DEFAULT", offsetof(Orv3dGraph, data_styles.use_default) },
    { 0x1111,  1, "XGRID_LINE_STYLE_USE_DEFAULT", offsetof(Orv3dGraph, xgrid_style.use_default) },
    { 0x1112,  1, "YGRID_LINE_STYLE_USE_DEFAULT", offsetof(Orv3dGraph, ygrid_style.use_default) },
    { 0x1113,  1, "ZGRID_LINE_STYLE_USE_DEFAULT", offsetof(Orv3dGraph, zgrid_style.use_default) },
    /* type 18 */
    { 0x1200,  1, "XY_COLORS", offsetof(Orv3dGraph, XY_COLORS) },
    /* type 19 */
    { 0x1300,  1, "XGRID_LINE_STYLE", offsetof(Orv3dGraph, xgrid_style.self) },
    { 0x1301,  1, "YGRID_LINE_STYLE", offsetof(Orv3dGraph, ygrid_style.self) },
    { 0x1302,  1, "ZGRID_LINE_STYLE", offsetof(Orv3dGraph, zgrid_style.self) },
    /* type 20 */
    { 0x1400,  1, "DATA_STYLES", offsetof(Orv3dGraph, data_styles.list) },
    /* type 21 */
    { 0x1500,  1, "IMAGE", offsetof(Orv3dGraph, image.file_name) },
    { 0x1501,  1, "GRAPH_IMAGE", offsetof(Orv3dGraph, graph_image.file_name) },
    { 0x1502,  1, "HEADER_IMAGE", offsetof(Orv3dGraph, header.image.file_name) },
    { 0x1503,  1, "FOOTER_IMAGE", offsetof(Orv3dGraph, footer.image.file_name) },
    { 0x1504,  1, "LEGEND_IMAGE", offsetof(Orv3dGraph, legend_image.file_name) },
    { 0x1505, -1, "TEXT_IMAGE", offsetof(Orv3dTextItem, image.file_name) },
    /* type 64 */
    { 0x4000,  1, "FOOTER_ADJUST", offsetof(Orv3dGraph, footer.adjust) },
    { 0x4001,  1, "HEADER_ADJUST", offsetof(Orv3dGraph, header.adjust) },
    { 0x4002, -1, "TEXT_ADJUST", offsetof(Orv3dTextItem, adjust) },
    /* type 65 */
    { 0x4100,  1, "LEGEND_ORIENTATION", offsetof(Orv3dGraph, LEGEND_ORIENTATION) },
    /* type 66 */
    { 0x4200,  1, "LEGEND_ANCHOR", offsetof(Orv3dGraph, LEGEND_ANCHOR) },
    /* type 67 */
    { 0x4300,  1, "XANNO_METHOD", offsetof(Orv3dGraph, XANNO_METHOD) },
    { 0x4301,  1, "YANNO_METHOD", offsetof(Orv3dGraph, YANNO_METHOD) },
    { 0x4302,  1, "ZANNO_METHOD", offsetof(Orv3dGraph, ZANNO_METHOD) },
    /* type 68 */
    { 0x4400, -1, "TEXT_ATTACH_METHOD", offsetof(Orv3dTextItem, TEXT_ATTACH_METHOD) },
    /* type 69 */
    { 0x4500,  1, "XBAR_FORMAT", offsetof(Orv3dGraph, XBAR_FORMAT) },
    { 0x4501,  1, "YBAR_FORMAT", offsetof(Orv3dGraph, YBAR_FORMAT) },
    /* type 70 */
    { 0x4600,  1, "BORDER", offsetof(Orv3dGraph, BORDER) },
    { 0x4601,  1, "FOOTER_BORDER", offsetof(Orv3dGraph, footer.border) },
    { 0x4602,  1, "GRAPH_BORDER", offsetof(Orv3dGraph, GRAPH_BORDER) },
    { 0x4603,  1, "HEADER_BORDER", offsetof(Orv3dGraph, header.border) },
    { 0x4604,  1, "LEGEND_BORDER", offsetof(Orv3dGraph, LEGEND_BORDER) },
    { 0x4605, -1, "TEXT_BORDER", offsetof(Orv3dTextItem, border) },
    /* type 71 */
    { 0x4700,  1, "DISTN_METHOD", offsetof(Orv3dGraph, DISTN_METHOD) },
    /* type 72 */
    { 0x4800,  1, "LEGEND_STYLE", offsetof(Orv3dGraph, LEGEND_STYLE) },
    /* type 75 */
    { 0x4B00,  1, "PREVIEW_METHOD", offsetof(Orv3dGraph, PREVIEW_METHOD) },
    /* type 76 */
    { 0x4C00,  1, "AXIS_STROKE_FONT", offsetof(Orv3dGraph, axis_font.stroke_font) },
    { 0x4C01,  1, "AXIS_TITLE_STROKE_FONT", offsetof(Orv3dGraph, axis_title_font.stroke_font) },
    { 0x4C02, -1, "TEXT_STROKE_FONT", offsetof(Orv3dTextItem, font.stroke_font) },
    /* type 77 */
    { 0x4D00,  1, "TYPE", offsetof(Orv3dGraph, TYPE) },
    /* type 78 */
    { 0x4E00,  1, "ZONE_METHOD", offsetof(Orv3dGraph, ZONE_METHOD) },
    /* type 79 */
    { 0x4F00, -1, "TEXT_PLANE", offsetof(Orv3dTextItem, TEXT_PLANE) },
    /* type 80 */
    { 0x5000,  1, "IMAGE_LAYOUT", offsetof(Orv3dGraph, image.layout) },
    { 0x5001,  1, "GRAPH_IMAGE_LAYOUT", offsetof(Orv3dGraph, graph_image.layout) },
    { 0x5002,  1, "HEADER_IMAGE_LAYOUT", offsetof(Orv3dGraph, header.image.layout) },
    { 0x5003,  1, "FOOTER_IMAGE_LAYOUT", offsetof(Orv3dGraph, footer.image.layout) },
    { 0x5004,  1, "LEGEND_IMAGE_LAYOUT", offsetof(Orv3dGraph, legend_image.layout) },
    { 0x5005, -1, "TEXT_IMAGE_LAYOUT", offsetof(Orv3dTextItem, image.layout) },
    /* type 81 */
    { 0x5100,  1, "LEGEND_DISTN_RANGE", offsetof(Orv3dGraph, LEGEND_DISTN_RANGE) },
    /* type 83 */
    { 0x5300,  1, "FONT_ROTATION", offsetof(Orv3dGraph, FONT_ROTATION) },
    /* type 84 */
    { 0x5400,  1, "XANNO_POSITION", offsetof(Orv3dGraph, XANNO_POSITION) },
    { 0x5401,  1, "YANNO_POSITION", offsetof(Orv3dGraph, YANNO_POSITION) },
    { 0x5402,  1, "ZANNO_POSITION", offsetof(Orv3dGraph, ZANNO_POSITION) },
    { -1, 0, NULL, -1 }
};

/* One row per type 0..21 and 64..84 with the type's text converters
 * (convert.h); a type without converters keeps none. */
OrvResourceType orv3d_type_table[] = {
    { 0, -1, 0, NULL, NULL },
    { 1, -1, 0, orv_text_to_boolean, NULL },
    { 2, -1, 0, orv_text_to_color, orv_color_to_text },
    { 3, -1, 0, orv_text_to_cstyles, NULL },
    { 4, -1, 0, orv_text_to_integer, NULL },
    { 5, -1, 0, orv_text_to_dist_table, NULL },
    { 6, -1, 0, orv_text_to_data, NULL },
    { 7, -1, 0, orv_text_to_double, orv_double_to_text },
    { 8, -1, 0, NULL, NULL },
    { 9, -1, 0, NULL, NULL },
    { 10, -1, 0, orv_text_to_plane_set, orv_plane_set_to_text },
    { 11, -1, 0, orv_text_to_integer, orv_integer_to_text },
    { 12, -1, 0, orv_text_to_integer, NULL },
    { 13, -1, 0, orv_text_to_projection, orv_projection_to_text },
    { 14, -1, 0, orv_text_to_string, orv_string_to_text },
    { 15, -1, 0, orv_text_to_string_list, orv_string_list_to_text },
    { 16, -1, 0, orv_text_to_value_labels, orv_value_labels_to_text },
    { 17, -1, 0, orv_text_to_boolean, NULL },
    { 18, -1, 0, orv_text_to_cell_colors, orv_cell_colors_to_text },
    { 19, -1, 0, orv_text_to_line_style, orv_line_style_to_text },
    { 20, -1, 0, orv_text_to_series_styles, orv_series_styles_to_text },
    { 21, -1, 0, NULL, NULL },
    { 64, -1, 0, orv_text_to_enum_64, orv_enum_64_to_text },
    { 65, -1, 0, orv_text_to_enum_65, orv_enum_65_to_text },
    { 66, -1, 0, orv_text_to_enum_66, orv_enum_66_to_text },
    { 67, -1, 0, orv_text_to_enum_67, orv_enum_67_to_text },
    { 68, -1, 0, orv_text_to_enum_68, orv_enum_68_to_text },
    { 69, -1, 0, orv_text_to_enum_69, orv_enum_69_to_text },
    { 70, -1, 0, orv_text_to_enum_70, orv_enum_70_to_text },
    { 71, -1, 0, orv_text_to_enum_71, orv_enum_71_to_text },
    { 72, -1, 0, orv_text_to_enum_72, orv_enum_72_to_text },
    { 73, -1, 0, NULL, NULL },
    { 74, -1, 0, orv_text_to_enum_74, orv_enum_74_to_text },
    { 75, -1, 0, orv_text_to_enum_75, orv_enum_75_to_text },
    { 76, -1, 0, orv_text_to_enum_76, orv_enum_76_to_text },
    { 77, -1, 0, orv_text_to_enum_77, orv_enum_77_to_text },
    { 78, -1, 0, orv_text_to_enum_78, orv_enum_78_to_text },
    { 79, -1, 0, orv_text_to_enum_79, orv_enum_79_to_text },
    { 80, -1, 0, orv_text_to_enum_80, orv_enum_80_to_text },
    { 81, -1, 0, orv_text_to_enum_81, orv_enum_81_to_text },
    { 82, -1, 0, NULL, NULL },
    { 83, -1, 0, orv_text_to_enum_83, orv_enum_83_to_text },
    { 84, -1, 0, orv_text_to_enum_84, orv_enum_84_to_text },
    { -1, -1, 0, NULL, NULL }
};

/* Zero until orv3d_build_resource_index has filled both tables' positions. The flag is set as the
   last step of the build, so a set flag means that first_row, row_count and enum_type_position all
   hold their final values. */
static int index_built;
/* The type table has a gap: types 0 to 21 sit at positions equal to their number, then type 64
   follows directly at position 22. This offset bridges the gap. It is found by the build rather
   than written as a constant, so adding a row for type 22 right after type 21 moves it to 23
   without a change in the lookups. */
static int enum_type_position;   /* position of type 64 in the type table */

/* Works in two passes: the first resets the type rows and locates type 64, the second walks the
   resource table and gives each type the position of its first row and its number of rows. The
   lookups then compute a position instead of searching. This relies on the order of the resource
   table: the rows of one type must stand together, and their low id bytes must run 0, 1, 2 and so
   on without gaps, because only the start and the count are kept. It calls none of the lookups,
   which call it in turn, so there is no recursion. */
int orv3d_build_resource_index(void)
{
    int t, r;

    /* A second run would only compute the same numbers again, as nothing here changes the ids. The
       early return keeps the call cheap enough for every lookup to make it. */
    if (index_built)
        return 1;
    /* This pass has to finish before the next one starts, since the second pass needs
       enum_type_position to place a row. The negative type in the end row stops the loop, so that
       row must stay last. */
    for (t = 0; orv3d_type_table[t].type >= 0; t++) {
        /* Minus one stands for a type without resources. Zero cannot serve, because row 0 is a
           real first row, that of type 1. Types such as 0, 10, 13 and 74 have no resource rows and
           keep this value after the build. */
        orv3d_type_table[t].first_row = -1;
        orv3d_type_table[t].row_count = 0;
        /* With the table as it stands this matches at position 22, after the 22 rows for types 0
           to 21. */
        if (orv3d_type_table[t].type == 64)
            enum_type_position = t;
    }
    /* Rows are visited in table order, so the first row met for a type is also its lowest
       position. The loop ends at the row with id -1, which therefore is neither counted nor
       assigned to a type. */
    for (r = 0; orv3d_resource_table[r].id >= 0; r++) {
        /* The high byte of an id is its type and the low byte its index within the type. For
           example 0x4601 gives 0x46, which is type 70, and index 1. */
        int type = (orv3d_resource_table[r].id >> 8) & 0xFF;
        OrvResourceType *row = NULL;
        /* The two ranges need different arithmetic: below 64 the type number is itself the
           position, from 64 on the position is counted from that of type 64. */
        if (type < 64) {
            /* Keeps types 22 to 63 out. Without the test, type 22 would land on position 22, which
               belongs to type 64, and its rows would be counted there. */
            if (type < enum_type_position)
                row = &orv3d_type_table[type];
        } else if (type <= 84) {
            /* Types 64 to 84 must be listed without a gap for this to hit the right row. Type 70,
               for instance, gives 22 + (70 - 64) = 28, the seventh row of the enum block. */
            row = &orv3d_type_table[enum_type_position + (type - 64)];
        }
        /* A resource whose type has no row in the type table is passed over, so resource_row does
           not find it, while orv3d_resource_id still does because it scans the resource table
           itself. */
        if (!row)
            continue;
        /* Only the first row of a type may set the start; later rows find it already at zero or
           above. Type 1 starts at row 0 and has 29 rows, type 2 then starts at row 29 with 17
           rows, type 3 at row 46 and type 4 at row 47. */
        if (row->first_row < 0)
            row->first_row = r;
        /* The count is the upper bound for the index in resource_row. A row added at the end of
           its type's block with the next free low byte is picked up here without any other change. */
        row->row_count++;
    }
    /* Set only now, after both passes, so that the flag does not announce a half-filled index. */
    index_built = 1;
    return 1;
}

/* Maps a type number to its row by arithmetic, with the same two ranges as the build; the two must
   be changed together. A row is returned even for a type that has no resources or no converters,
   so callers have to check first_row and the converter pointers before they use them. */
const OrvResourceType *resource_type_row(int type)
{
    /* Has to come before enum_type_position is read. While that is still zero, every type below 64
       would be refused and type 64 would be taken for position 0. */
    orv3d_build_resource_index();
    if (type < 0)
        return NULL;
    /* Types 0 to 21 are found at their own number; 22 to 63 lie in the gap and give null. */
    if (type < 64)
        return type < enum_type_position ? &orv3d_type_table[type] : NULL;
    /* 84 is the last type of the enum block. Type 85 would compute position 43, which is the end
       row and not a type. A type added after 84 needs this limit and the one in the build raised. */
    if (type > 84)
        return NULL;
    /* Type 64 gives position 22 and type 84 gives 42, the last row before the end row. */
    return &orv3d_type_table[enum_type_position + (type - 64)];
}

/* Splits the id into type and index and adds the index to the type's first row, with no search.
   For 0x0402 the type is 4 and the index 2; type 4 starts at row 47, so the result is row 49,
   BORDER_WIDTH. The id in the row found is not compared with the one asked for, so the result is
   right only while the low bytes in each block run from zero without gaps. The pointer leads into
   the static table and must not be freed. */
const OrvResourceRow *resource_row(int id)
{
    const OrvResourceType *type;
    int index = id & 0xFF;

    /* The masks below keep only 16 bits, so a larger id has to be refused here: 0x10100 would
       otherwise be taken for 0x0100, DEBUG. Zero is refused as well, which lets the 0 that
       orv3d_resource_id returns for an unknown name be passed straight in and come out as null. */
    if (id <= 0 || id > 0xFFFF)
        return NULL;
    type = resource_type_row((id >> 8) & 0xFF);
    /* Three ways to miss: the type is not in the type table, it has no resources, or the index is
       past its last one. Type 3 has a single row, so 0x0300 is found and 0x0301 is not. */
    if (!type || type->first_row < 0 || index >= type->row_count)
        return NULL;
    return &orv3d_resource_table[type->first_row + index];
}

/* The offset counts from the start of the chart record or of a text item, and the number alone
   does not tell which; is_text_resource decides that. Minus one marks a miss because zero is a
   possible offset, so test for a negative result and not for zero. */
int resource_field_offset(int id)
{
    const OrvResourceRow *row = resource_row(id);
    return row ? row->offset : -1;
}

/* An id that is not in the table also gives 0, so a zero result does not prove that the id is a
   chart resource. Where that matters, check resource_row or the offset as well. */
int is_text_resource(int id)
{
    const OrvResourceRow *row = resource_row(id);
    return row && row->flag == ORV3D_TEXT_RESOURCE;
}

/* The text belongs to the static table, so it stays valid for the whole run and must not be
   changed or freed by the caller. */
const char *orv3d_resource_name(int id)
{
    const OrvResourceRow *row = resource_row(id);
    return row ? row->name : NULL;
}

/* Scans the resource table from the top and returns the first match, so the cost grows with the
   table and the type index is not needed. Only the whole name counts: IMAGE gives 0x1500, while
   IMAGE_OBSOLETE gives 0x0E05, though both rows refer to the same field. */
int orv3d_resource_id(const char *name)
{
    int r;
    /* Zero is free to mean no match, since the lowest id in the table is 0x0100. */
    if (!name)
        return 0;
    /* The end row has a null name; the test on its id stops the loop before that name reaches the
       comparison. */
    for (r = 0; orv3d_resource_table[r].id >= 0; r++)
        if (str_equal_nocase(orv3d_resource_table[r].name, name))
            return orv3d_resource_table[r].id;
    return 0;
}

/* Returns the value to use and stores nothing; the caller has to take the result. The replacement
   is handed back as given, without a check against the limits, so it must be a valid value itself. */
int check_range(struct Orv3dGraph *chart, int value, int minimum, int maximum,
                int replace, int replacement, const char *name)
{
    /* Both limits belong to the range: with 0 and 100, the values 0 and 100 pass unchanged. */
    if (value >= minimum && value <= maximum)
        return value;
    /* The chart's debug setting affects only the message. The correction below happens either way,
       so without debugging a value is adjusted silently. */
    if (orv3d_debug_on(chart))
        report_message(chart, "%s must be between %d and %d", name, minimum, maximum);
    /* The replacement applies on this side only. With limits 0 and 100, replace set and
       replacement 50, a value of 150 gives 50; with replace clear it gives 100. */
    if (value > maximum)
        return replace ? replacement : maximum;
    /* Only values below the minimum get here, and they ignore replace: with the same limits, -5
       gives 0 even when a replacement of 50 is offered. */
    return minimum;
}
