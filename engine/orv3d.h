/*
 * orv3d.h -- the chart engine's public interface: resource ids, the
 * chart state record, the resource lists and the helpers they rest on.
 *
 * A resource id is type x 256 + index.  The ids are enumeration constants
 * (not macros), so that the chart record's fields, which carry the same
 * names (chart->REPAINT), stay usable wherever this header is included.
 */
#ifndef ORV3D_H
#define ORV3D_H

#include <stdarg.h>

#include "graph.h"
#include "restable.h"
#include "textitem.h"
#include "cstyle.h"
#include "disttable.h"
#include "orv3d_data.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Resource types. */
enum Orv3dResourceType {
    ORV3D_T_BOOLEAN = 1, ORV3D_T_COLOR = 2, ORV3D_T_CSTYLES = 3, ORV3D_T_DIMENSION = 4,
    ORV3D_T_DISTN_TABLE = 5, ORV3D_T_DATA = 6, ORV3D_T_DOUBLE = 7, ORV3D_T_FONT = 8,
    ORV3D_T_FUNCTION = 9, ORV3D_T_PLANE_SET = 10, ORV3D_T_INTEGER = 11, ORV3D_T_POSITION = 12,
    ORV3D_T_PROJECTION = 13, ORV3D_T_STRING = 14, ORV3D_T_STRING_LIST = 15,
    ORV3D_T_VALUE_LABELS = 16, ORV3D_T_USE_DEFAULT = 17, ORV3D_T_CELL_COLORS = 18,
    ORV3D_T_LINE_STYLE = 19, ORV3D_T_SERIES_STYLES = 20, ORV3D_T_IMAGE = 21,
    ORV3D_T_ENUM_FIRST = 64, ORV3D_T_ENUM_LAST = 84
};

/* The resources. */
enum Orv3dResourceId {
    DEBUG = 0x0100,
    DOUBLE_BUFFER = 0x0101,
    DRAW_CONTOURS = 0x0102,
    DRAW_HIDDEN_LINES = 0x0103,
    DRAW_MESH = 0x0104,
    DRAW_SHADED = 0x0105,
    DRAW_ZONES = 0x0106,
    LEGEND_SHOW = 0x0107,
    REPAINT = 0x0108,
    SOLID_SURFACE = 0x0109,
    TEXT_LINE_SHOW = 0x010A,  /* text item */
    TEXT_SHOW = 0x010B,  /* text item */
    VIEW_NORMALIZED = 0x010C,
    XAXIS_SHOW = 0x010D,
    XMESH_SHOW = 0x010E,
    YAXIS_SHOW = 0x010F,
    YMESH_SHOW = 0x0110,
    ZAXIS_SHOW = 0x0111,
    TEXT_IMAGE_MINIMUM_SIZE = 0x0112,  /* text item */
    HEADER_IMAGE_MINIMUM_SIZE = 0x0113,
    FOOTER_IMAGE_MINIMUM_SIZE = 0x0114,
    USE_TRUETYPE = 0x0115,
    DRAW_DROP_LINES = 0x0116,
    IMAGE_TRANSPARENT = 0x0117,
    GRAPH_IMAGE_TRANSPARENT = 0x0118,
    HEADER_IMAGE_TRANSPARENT = 0x0119,
    FOOTER_IMAGE_TRANSPARENT = 0x011A,
    LEGEND_IMAGE_TRANSPARENT = 0x011B,
    TEXT_IMAGE_TRANSPARENT = 0x011C,  /* text item */
    BACKGROUND_COLOR = 0x0200,
    DATA_AREA_BACKGROUND_COLOR = 0x0201,
    FOOTER_BACKGROUND_COLOR = 0x0202,
    FOOTER_FOREGROUND_COLOR = 0x0203,
    FOREGROUND_COLOR = 0x0204,
    GRAPH_BACKGROUND_COLOR = 0x0205,
    GRAPH_FOREGROUND_COLOR = 0x0206,
    HEADER_BACKGROUND_COLOR = 0x0207,
    HEADER_FOREGROUND_COLOR = 0x0208,
    LEGEND_BACKGROUND_COLOR = 0x0209,
    LEGEND_FOREGROUND_COLOR = 0x020A,
    MESH_BOTTOM_COLOR = 0x020B,
    MESH_TOP_COLOR = 0x020C,
    SURFACE_BOTTOM_COLOR = 0x020D,
    SURFACE_TOP_COLOR = 0x020E,
    TEXT_BACKGROUND_COLOR = 0x020F,  /* text item */
    TEXT_FOREGROUND_COLOR = 0x0210,  /* text item */
    CONTOUR_STYLES = 0x0300,
    AXIS_STROKE_SIZE = 0x0400,
    AXIS_TITLE_STROKE_SIZE = 0x0401,
    BORDER_WIDTH = 0x0402,
    FOOTER_BORDER_WIDTH = 0x0403,
    FOOTER_HEIGHT = 0x0404,
    FOOTER_WIDTH = 0x0405,
    GRAPH_BORDER_WIDTH = 0x0406,
    GRAPH_HEIGHT = 0x0407,
    GRAPH_WIDTH = 0x0408,
    HEADER_BORDER_WIDTH = 0x0409,
    HEADER_HEIGHT = 0x040A,
    HEADER_WIDTH = 0x040B,
    LEGEND_BORDER_WIDTH = 0x040C,
    LEGEND_HEIGHT = 0x040D,
    LEGEND_WIDTH = 0x040E,
    TEXT_BORDER_WIDTH = 0x040F,  /* text item */
    TEXT_STROKE_SIZE = 0x0410,  /* text item */
    WIDTH = 0x0411,
    HEIGHT = 0x0412,
    DISTN_TABLE = 0x0500,
    SURFACE_DATA = 0x0600,
    ZONE_DATA = 0x0601,
    XBAR_SPACING = 0x0700,
    YBAR_SPACING = 0x0701,
    PERSPECTIVE_DEPTH = 0x0702,
    TEXT_ATTACH_POINT_X = 0x0703,  /* text item */
    TEXT_ATTACH_POINT_Y = 0x0704,  /* text item */
    TEXT_ATTACH_POINT_Z = 0x0705,  /* text item */
    VIEW_SCALE = 0x0706,
    VIEW_XTRANSLATE = 0x0707,
    VIEW_YTRANSLATE = 0x0708,
    XMAX = 0x0709,
    XMIN = 0x070A,
    XROTATION = 0x070B,
    XSCALE = 0x070C,
    YMAX = 0x070D,
    YMIN = 0x070E,
    YROTATION = 0x070F,
    YSCALE = 0x0710,
    ZMAX = 0x0711,
    ZMIN = 0x0712,
    ZORIGIN = 0x0713,
    ZROTATION = 0x0714,
    ZSCALE = 0x0715,
    FOOTER_FONT = 0x0800,
    HEADER_FONT = 0x0801,
    LEGEND_FONT = 0x0802,
    TEXT_FONT = 0x0803,  /* text item */
    AXIS_FONT = 0x0804,
    AXIS_TITLE_FONT = 0x0805,
    LEGEND_LABEL_FUNC = 0x0900,
    NUM_DISTN_LEVELS = 0x0B00,
    PROJECT_ZMAX = 0x0B01,
    PROJECT_ZMIN = 0x0B02,
    TEXT_ATTACH_INDEX_X = 0x0B03,  /* text item */
    TEXT_ATTACH_INDEX_Y = 0x0B04,  /* text item */
    XGRID_LINES = 0x0B05,
    XMESH_FILTER = 0x0B06,
    YGRID_LINES = 0x0B07,
    YMESH_FILTER = 0x0B08,
    ZGRID_LINES = 0x0B09,
    LEGEND_LABEL_FILTER = 0x0B0A,
    TEXT_ATTACH_INDEX_POINT = 0x0B0B,  /* text item */
    TEXT_ATTACH_INDEX_SERIES = 0x0B0C,  /* text item */
    FOOTER_X = 0x0C00,
    FOOTER_Y = 0x0C01,
    GRAPH_X = 0x0C02,
    GRAPH_Y = 0x0C03,
    HEADER_X = 0x0C04,
    HEADER_Y = 0x0C05,
    LEGEND_X = 0x0C06,
    LEGEND_Y = 0x0C07,
    TEXT_ATTACH_PIXEL_X = 0x0C08,  /* text item */
    TEXT_ATTACH_PIXEL_Y = 0x0C09,  /* text item */
    TEXT_OFFSET_X = 0x0C0A,  /* text item */
    TEXT_OFFSET_Y = 0x0C0B,  /* text item */
    XAXIS_TITLE = 0x0E00,
    YAXIS_TITLE = 0x0E01,
    ZAXIS_TITLE = 0x0E02,
    TEXT_PRINT_FONT = 0x0E03,  /* text item */
    NAME = 0x0E04,
    IMAGE_OBSOLETE = 0x0E05,
    GRAPH_IMAGE_OBSOLETE = 0x0E06,
    HEADER_IMAGE_OBSOLETE = 0x0E07,
    FOOTER_IMAGE_OBSOLETE = 0x0E08,
    LEGEND_IMAGE_OBSOLETE = 0x0E09,
    TEXT_IMAGE_OBSOLETE = 0x0E0A,  /* text item */
    LEGEND_TITLE = 0x0E0B,
    FOOTER_STRINGS = 0x0F00,
    HEADER_STRINGS = 0x0F01,
    LEGEND_STRINGS = 0x0F02,
    TEXT_STRINGS = 0x0F03,  /* text item */
    XDATA_LABELS = 0x0F04,
    YDATA_LABELS = 0x0F05,
    XVALUE_LABELS = 0x1000,
    YVALUE_LABELS = 0x1001,
    ZVALUE_LABELS = 0x1002,
    FOOTER_X_USE_DEFAULT = 0x1100,
    FOOTER_Y_USE_DEFAULT = 0x1101,
    GRAPH_HEIGHT_USE_DEFAULT = 0x1102,
    GRAPH_WIDTH_USE_DEFAULT = 0x1103,
    GRAPH_X_USE_DEFAULT = 0x1104,
    GRAPH_Y_USE_DEFAULT = 0x1105,
    HEADER_X_USE_DEFAULT = 0x1106,
    HEADER_Y_USE_DEFAULT = 0x1107,
    LEGEND_X_USE_DEFAULT = 0x1108,
    LEGEND_Y_USE_DEFAULT = 0x1109,
    XMAX_USE_DEFAULT = 0x110A,
    XMIN_USE_DEFAULT = 0x110B,
    YMAX_USE_DEFAULT = 0x110C,
    YMIN_USE_DEFAULT = 0x110D,
    ZMAX_USE_DEFAULT = 0x110E,
    ZMIN_USE_DEFAULT = 0x110F,
    DATA_STYLES_USE_DEFAULT = 0x1110,
    XGRID_LINE_STYLE_USE_DEFAULT = 0x1111,
    YGRID_LINE_STYLE_USE_DEFAULT = 0x1112,
    ZGRID_LINE_STYLE_USE_DEFAULT = 0x1113,
    XY_COLORS = 0x1200,
    XGRID_LINE_STYLE = 0x1300,
    YGRID_LINE_STYLE = 0x1301,
    ZGRID_LINE_STYLE = 0x1302,
    DATA_STYLES = 0x1400,
    IMAGE = 0x1500,
    GRAPH_IMAGE = 0x1501,
    HEADER_IMAGE = 0x1502,
    FOOTER_IMAGE = 0x1503,
    LEGEND_IMAGE = 0x1504,
    TEXT_IMAGE = 0x1505,  /* text item */
    FOOTER_ADJUST = 0x4000,
    HEADER_ADJUST = 0x4001,
    TEXT_ADJUST = 0x4002,  /* text item */
    LEGEND_ORIENTATION = 0x4100,
    LEGEND_ANCHOR = 0x4200,
    XANNO_METHOD = 0x4300,
    YANNO_METHOD = 0x4301,
    ZANNO_METHOD = 0x4302,
    TEXT_ATTACH_METHOD = 0x4400,  /* text item */
    XBAR_FORMAT = 0x4500,
    YBAR_FORMAT = 0x4501,
    BORDER = 0x4600,
    FOOTER_BORDER = 0x4601,
    GRAPH_BORDER = 0x4602,
    HEADER_BORDER = 0x4603,
    LEGEND_BORDER = 0x4604,
    TEXT_BORDER = 0x4605,  /* text item */
    DISTN_METHOD = 0x4700,
    LEGEND_STYLE = 0x4800,
    PREVIEW_METHOD = 0x4B00,
    AXIS_STROKE_FONT = 0x4C00,
    AXIS_TITLE_STROKE_FONT = 0x4C01,
    TEXT_STROKE_FONT = 0x4C02,  /* text item */
    TYPE = 0x4D00,
    ZONE_METHOD = 0x4E00,
    TEXT_PLANE = 0x4F00,  /* text item */
    IMAGE_LAYOUT = 0x5000,
    GRAPH_IMAGE_LAYOUT = 0x5001,
    HEADER_IMAGE_LAYOUT = 0x5002,
    FOOTER_IMAGE_LAYOUT = 0x5003,
    LEGEND_IMAGE_LAYOUT = 0x5004,
    TEXT_IMAGE_LAYOUT = 0x5005,  /* text item */
    LEGEND_DISTN_RANGE = 0x5100,
    FONT_ROTATION = 0x5300,
    XANNO_POSITION = 0x5400,
    YANNO_POSITION = 0x5401,
    ZANNO_POSITION = 0x5402,
    ORV3D_RESOURCE_END = 0
};

#define ORV3D_RESOURCE_COUNT 212

/* Resource lists: (id, value) pairs ended by 0; a double (type 7) is given
 * as a double.  Get lists give the address of the caller's variable. */
void Orv3dSetValues(Orv3dGraph *chart, ...);
void Orv3dSetValuesV(Orv3dGraph *chart, va_list args);
void Orv3dGetValues(Orv3dGraph *chart, ...);
void Orv3dGetValuesV(Orv3dGraph *chart, va_list args);
void Orv3dTextSetValues(Orv3dTextItem *item, ...);
void Orv3dTextSetValuesV(Orv3dTextItem *item, va_list args);
void Orv3dTextGetValues(Orv3dTextItem *item, ...);
void Orv3dTextGetValuesV(Orv3dTextItem *item, va_list args);

/* One value: 1 changed, 0 nothing changed or refused, -1 no such resource.
 * A double value is passed through `dvalue`, every other through `value`. */
int set_resource(Orv3dGraph *chart, int id, intptr_t value, double dvalue);
int text_set_resource(Orv3dTextItem *item, int id, intptr_t value, double dvalue);

/* The stored word of a resource, or for a double the address of the
 * double; none (0) after reporting a fault.  `item` is used for text
 * resources when `text` is non-zero. */
intptr_t get_resource(Orv3dGraph *chart, Orv3dTextItem *item, int id, int text);

/* Font description ("Arial,12,Bold") to a LOGFONT; the result is one shared
 * record overwritten by the next call (null for a null text). */
LOGFONTA *Orv3dFontDescToLogFont(const char *description);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_H */
