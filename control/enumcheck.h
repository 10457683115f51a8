/* Legal values of the enumerated properties, one kind per type-library
 * enumeration (1 to 26). */
#ifndef ORV_CONTROL_ENUMCHECK_H
#define ORV_CONTROL_ENUMCHECK_H

enum OrvEnumKind {
    ORV_ENUM_ACTION = 1,
    ORV_ENUM_ADJUST = 2,
    ORV_ENUM_ANCHOR = 3,
    ORV_ENUM_ANNOTATION_METHOD = 4,
    ORV_ENUM_ATTACH_METHOD = 5,
    ORV_ENUM_AXIS_ID = 6,
    ORV_ENUM_BAR_FORMAT = 7,
    ORV_ENUM_BORDER_TYPE = 8,
    ORV_ENUM_CHART_TYPE = 9,
    ORV_ENUM_DATA_LAYOUT = 10,
    ORV_ENUM_FORMAT = 11,
    ORV_ENUM_INTERPOLATION = 12,
    ORV_ENUM_LEGEND_TYPE = 13,
    ORV_ENUM_LINE_PATTERN = 14,
    ORV_ENUM_ORIENTATION = 15,
    ORV_ENUM_PLANE = 16,
    ORV_ENUM_PREVIEW_METHOD = 17,
    ORV_ENUM_REGION = 18,
    ORV_ENUM_SCALE = 19,
    ORV_ENUM_STROKE_FONT = 20,
    ORV_ENUM_ZONE_METHOD = 21,
    ORV_ENUM_IMAGE_LAYOUT = 22,
    ORV_ENUM_DISTRIBUTION_RANGE = 23,
    ORV_ENUM_SHAPE = 24,
    ORV_ENUM_FONT_ROTATION = 25,
    ORV_ENUM_ANNOTATION_POSITION = 26,
};

/* 1 when `value` is legal for `kind`, else 0; a kind outside 1 to 26 gives 0.
 * The whole value is tested: a value that is legal only once cut to 16 bits
 * (65537 for 1) is refused. */
int ValidateEnumValue(int kind, long value);

#endif
