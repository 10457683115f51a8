/* Enumeration value-name tables and their localised short names. */
#include <string.h>

#include "enumnames.h"
#include "resmodule.h"
#include "util.h"

/* Each table: long names, then short names (with their string ids), then an
 * end row holding the type's default value. */
/* 6: data kind */
static OrvEnumEntry table_6[] = {
    { 1, "Grid", 0 },
    { 2, "IrregularGrid", 0 },
    { 3, "Point", 0 },
    { 1, "Grid", 6029 },
    { 2, "IrGrid", 6030 },
    { 3, "Point", 6031 },
    { 1, "", 0 }
};

/* 13: projection */
static OrvEnumEntry table_13[] = {
    { 1, "ProjectContours", 0 },
    { 2, "ProjectZones", 0 },
    { 1, "Contours", 0 },
    { 2, "Zones", 0 },
    { 1, "", 0 }
};

/* 64: adjust */
static OrvEnumEntry table_64[] = {
    { 1, "AdjustLeft", 0 },
    { 2, "AdjustRight", 0 },
    { 3, "AdjustCenter", 0 },
    { 1, "Left", 6001 },
    { 2, "Right", 6002 },
    { 3, "Center", 6003 },
    { 3, "", 0 }
};

/* 65: orientation */
static OrvEnumEntry table_65[] = {
    { 1, "AlignVertical", 0 },
    { 2, "AlignHorizontal", 0 },
    { 1, "Vertical", 6004 },
    { 2, "Horizontal", 6005 },
    { 1, "", 0 }
};

/* 66: anchor */
static OrvEnumEntry table_66[] = {
    { 16, "AnchorNorth", 0 },
    { 32, "AnchorSouth", 0 },
    { 1, "AnchorEast", 0 },
    { 2, "AnchorWest", 0 },
    { 17, "AnchorNorthEast", 0 },
    { 18, "AnchorNorthWest", 0 },
    { 33, "AnchorSouthEast", 0 },
    { 34, "AnchorSouthWest", 0 },
    { 16, "North", 6006 },
    { 32, "South", 6007 },
    { 1, "East", 6008 },
    { 2, "West", 6009 },
    { 17, "NorthEast", 6010 },
    { 18, "NorthWest", 6011 },
    { 33, "SouthEast", 6012 },
    { 34, "SouthWest", 6013 },
    { 1, "", 0 }
};

/* 67: annotation method */
static OrvEnumEntry table_67[] = {
    { 1, "AnnoValues", 0 },
    { 2, "AnnoDataLabels", 0 },
    { 3, "AnnoValueLabels", 0 },
    { 1, "Values", 6014 },
    { 2, "DataLabels", 6015 },
    { 3, "ValueLabels", 6016 },
    { 1, "", 0 }
};

/* 68: attach method */
static OrvEnumEntry table_68[] = {
    { 0, "AttachIndex", 0 },
    { 1, "AttachPixel", 0 },
    { 2, "AttachPoint", 0 },
    { 0, "Index", 0 },
    { 1, "Pixel", 0 },
    { 2, "Point", 0 },
    { 0, "", 0 }
};

/* 69: bar format */
static OrvEnumEntry table_69[] = {
    { 0, "BarFixed", 0 },
    { 1, "BarHistogram", 0 },
    { 0, "Fixed", 6017 },
    { 1, "Histogram", 6018 },
    { 0, "", 0 }
};

/* 70: border style */
static OrvEnumEntry table_70[] = {
    { 0, "BorderNone", 0 },
    { 1, "Border3dOut", 0 },
    { 2, "Border3dIn", 0 },
    { 3, "BorderShadow", 0 },
    { 4, "BorderPlain", 0 },
    { 5, "BorderEtchedIn", 0 },
    { 6, "BorderEtchedOut", 0 },
    { 7, "BorderFrameIn", 0 },
    { 8, "BorderFrameOut", 0 },
    { 9, "BorderBevel", 0 },
    { 0, "None", 6019 },
    { 1, "3dOut", 6020 },
    { 2, "3dIn", 6021 },
    { 3, "Shadow", 6022 },
    { 4, "Plain", 6023 },
    { 5, "EtchedIn", 6024 },
    { 6, "EtchedOut", 6025 },
    { 7, "FrameIn", 6026 },
    { 8, "FrameOut", 6027 },
    { 9, "Bevel", 6028 },
    { 0, "", 0 }
};

/* 71: distribution method */
static OrvEnumEntry table_71[] = {
    { 0, "DistnLinear", 0 },
    { 1, "DistnFromTable", 0 },
    { 0, "Linear", 0 },
    { 1, "FromTable", 0 },
    { 0, "", 0 }
};

/* 72: legend style */
static OrvEnumEntry table_72[] = {
    { 1, "LegendStyleStepped", 0 },
    { 2, "LegendStyleContinuous", 0 },
    { 1, "Stepped", 6037 },
    { 2, "Continuous", 6038 },
    { 2, "", 0 }
};

/* 73: line pattern */
static OrvEnumEntry table_73[] = {
    { 1, "LpatNone", 0 },
    { 2, "LpatSolid", 0 },
    { 3, "LpatLongDash", 0 },
    { 4, "LpatDotted", 0 },
    { 5, "LpatShortDash", 0 },
    { 6, "LpatLslDash", 0 },
    { 7, "LpatDashDot", 0 },
    { 1, "None", 6044 },
    { 2, "Solid", 6045 },
    { 3, "LongDash", 6046 },
    { 4, "Dotted", 6047 },
    { 5, "ShortDash", 6048 },
    { 6, "LslDash", 6049 },
    { 7, "DashDot", 6050 },
    { 2, "", 0 }
};

/* 74: plane */
static OrvEnumEntry table_74[] = {
    { 1, "xyplane", 0 },
    { 2, "xzplane", 0 },
    { 4, "yzplane", 0 },
    { 1, "xy", 6034 },
    { 2, "xz", 6035 },
    { 4, "yz", 6036 },
    { 1, "", 0 }
};

/* 75: preview method */
static OrvEnumEntry table_75[] = {
    { 0, "PreviewCube", 0 },
    { 100, "PreviewFull", 0 },
    { 0, "Cube", 0 },
    { 100, "Full", 0 },
    { 0, "", 0 }
};

/* 76: stroke font */
static OrvEnumEntry table_76[] = {
    { 0, "SfCyrillicComplex", 0 },
    { 1, "SfGothicEnglish", 0 },
    { 2, "SfGothicGerman", 0 },
    { 3, "SfGothicItalian", 0 },
    { 4, "SfGreekComplex", 0 },
    { 5, "SfGreekComplexSmall", 0 },
    { 6, "SfGreekSimplex", 0 },
    { 7, "SfItalicComplex", 0 },
    { 8, "SfItalicComplexSmall", 0 },
    { 9, "SfItalicTriplex", 0 },
    { 10, "SfRomanComplex", 0 },
    { 11, "SfRomanComplexSmall", 0 },
    { 12, "SfRomanDuplex", 0 },
    { 13, "SfRomanSimplex", 0 },
    { 14, "SfRomanTriplex", 0 },
    { 15, "SfScriptComplex", 0 },
    { 16, "SfScriptSimplex", 0 },
    { 0, "CyrillicComplex", 0 },
    { 1, "GothicEnglish", 0 },
    { 2, "GothicGerman", 0 },
    { 3, "GothicItalian", 0 },
    { 4, "GreekComplex", 0 },
    { 5, "GreekComplexSmall", 0 },
    { 6, "GreekSimplex", 0 },
    { 7, "ItalicComplex", 0 },
    { 8, "ItalicComplexSmall", 0 },
    { 9, "ItalicTriplex", 0 },
    { 10, "RomanComplex", 0 },
    { 11, "RomanComplexSmall", 0 },
    { 12, "RomanDuplex", 0 },
    { 13, "RomanSimplex", 0 },
    { 14, "RomanTriplex", 0 },
    { 15, "ScriptComplex", 0 },
    { 16, "ScriptSimplex", 0 },
    { 13, "", 0 }
};

/* 77: chart type */
static OrvEnumEntry table_77[] = {
    { 0, "TypeSurface", 0 },
    { 1, "TypeBar", 0 },
    { 2, "TypeScatter", 0 },
    { 0, "Surface", 6039 },
    { 1, "Bar", 6040 },
    { 2, "Scatter", 6041 },
    { 0, "", 0 }
};

/* 78: zone method */
static OrvEnumEntry table_78[] = {
    { 0, "ZoneContours", 0 },
    { 1, "ZoneCells", 0 },
    { 0, "Contours", 6042 },
    { 1, "Cells", 6043 },
    { 0, "", 0 }
};

/* 79: text plane */
static OrvEnumEntry table_79[] = {
    { 2, "xzplane", 0 },
    { 4, "yzplane", 0 },
    { 2, "xz", 6035 },
    { 4, "yz", 6036 },
    { 2, "", 0 }
};

/* 80: image layout */
static OrvEnumEntry table_80[] = {
    { 1, "ImageLayoutCentered", 0 },
    { 2, "ImageLayoutTiled", 0 },
    { 3, "ImageLayoutFitted", 0 },
    { 4, "ImageLayoutStretched", 0 },
    { 5, "ImageLayoutStretchedToWidth", 0 },
    { 6, "ImageLayoutStretchedToHeight", 0 },
    { 7, "ImageLayoutCropFitted", 0 },
    { 1, "Centered", 6067 },
    { 2, "Tiled", 6068 },
    { 3, "Fitted", 6069 },
    { 4, "Stretched", 6070 },
    { 5, "StretchedToWidth", 6071 },
    { 6, "StretchedToHeight", 6072 },
    { 7, "CropFitted", 6073 },
    { 1, "", 0 }
};

/* 81: legend distribution range */
static OrvEnumEntry table_81[] = {
    { 1, "DistnRangeData", 0 },
    { 2, "DistnRangeAll", 0 },
    { 1, "Data", 6032 },
    { 2, "All", 6033 },
    { 1, "", 0 }
};

/* 82: marker symbol */
static OrvEnumEntry table_82[] = {
    { 1, "SymbolNone", 0 },
    { 2, "SymbolDot", 0 },
    { 3, "SymbolBox", 0 },
    { 4, "SymbolTri", 0 },
    { 5, "SymbolDiamond", 0 },
    { 6, "SymbolStar", 0 },
    { 7, "SymbolVertLine", 0 },
    { 8, "SymbolHorizLine", 0 },
    { 9, "SymbolCross", 0 },
    { 10, "SymbolCircle", 0 },
    { 11, "SymbolSquare", 0 },
    { 12, "SymbolInvertTri", 0 },
    { 13, "SymbolDiagCross", 0 },
    { 14, "SymbolOpenTri", 0 },
    { 15, "SymbolOpenDiamond", 0 },
    { 16, "SymbolOpenInvertTri", 0 },
    { 1, "None", 6051 },
    { 2, "Dot", 6052 },
    { 3, "Box", 6053 },
    { 4, "Tri", 6054 },
    { 5, "Diamond", 6055 },
    { 6, "Star", 6056 },
    { 7, "VertLine", 6057 },
    { 8, "HorizLine", 6058 },
    { 9, "Cross", 6059 },
    { 10, "Circle", 6060 },
    { 11, "Square", 6061 },
    { 12, "InvertTri", 6062 },
    { 13, "DiagCross", 6063 },
    { 14, "OpenTri", 6064 },
    { 15, "OpenDiamond", 6065 },
    { 16, "OpenInvertTri", 6066 },
    { 1, "", 0 }
};

/* 83: font rotation */
static OrvEnumEntry table_83[] = {
    { 0, "FontRotationNone", 0 },
    { 1, "FontRotation2d", 0 },
    { 2, "FontRotation3d", 0 },
    { 0, "None", 0 },
    { 1, "2d", 0 },
    { 2, "3d", 0 },
    { 0, "", 0 }
};

/* 84: annotation position */
static OrvEnumEntry table_84[] = {
    { 0, "AnnoPostionBoth", 0 },
    { 1, "AnnoPostionNear", 0 },
    { 2, "AnnoPostionFar", 0 },
    { 3, "AnnoPostionNone", 0 },
    { 0, "Both", 0 },
    { 1, "Near", 0 },
    { 2, "Far", 0 },
    { 3, "None", 0 },
    { 0, "", 0 }
};

/* The position in this array is also the first index of builtin_names, so saving and restoring
   must walk the same order. The pointers are constant but the rows are writable, because
   enum_name_table swaps their names. A new table must be added both here and in table_of: without
   the entry here its names are not localised, without the case there it cannot be looked up. */
static OrvEnumEntry *const all_tables[] = { table_6, table_13, table_64, table_65, table_66, table_67, table_68, table_69, table_70, table_71, table_72, table_73, table_74, table_75, table_76, table_77, table_78, table_79, table_80, table_81, table_82, table_83, table_84 };
#define TABLE_COUNT ((int)(sizeof all_tables / sizeof all_tables[0]))

static OrvEnumEntry *table_of(int type)
{
    switch (type) {
    case 6: return table_6;
    case 13: return table_13;
    case 64: return table_64;
    case 65: return table_65;
    case 66: return table_66;
    case 67: return table_67;
    case 68: return table_68;
    case 69: return table_69;
    case 70: return table_70;
    case 71: return table_71;
    case 72: return table_72;
    case 73: return table_73;
    case 74: return table_74;
    case 75: return table_75;
    case 76: return table_76;
    case 77: return table_77;
    case 78: return table_78;
    case 79: return table_79;
    case 80: return table_80;
    case 81: return table_81;
    case 82: return table_82;
    case 83: return table_83;
    case 84: return table_84;
    default: return NULL;
    }
}

const OrvEnumEntry *OrvEnumTable(int type)
{
    return table_of(type);
}

/* Bits 8 to 15 of the resource id hold the type number. For example 0x4603 gives 0x46, which is
   70, and so table_70; the low byte plays no part. */
const OrvEnumEntry *OrvEnumTableForResource(int resource_id)
{
    return table_of((resource_id >> 8) & 0xFF);
}

const OrvEnumEntry *OrvEnumLookupByValue(int value, int type)
{
    const OrvEnumEntry *table = table_of(type);
    const OrvEnumEntry *row;

    if (table == NULL)
        return NULL;
    /* The end row is known by its empty name, not by its value, which may equal that of a real
       row. Long names come first in each table, so value 2 of table_64 finds "AdjustRight" and not
       "Right". */
    for (row = table; row->name[0] != '\0'; row++)
        if (row->value == value)
            return row;
    /* A value that no row holds yields the table's first row, so the result is null only for an
       unknown type. */
    return table;
}

/* Returns the row's position in the table, not its value, which goes to result. In table_64 the
   text "Left" returns 3 and stores 1. An unknown type returns -1 and leaves result untouched. */
int OrvEnumLookupByName(const char *text, int type, int *result)
{
    const OrvEnumEntry *table = table_of(type);
    const OrvEnumEntry *row;

    if (table == NULL)
        return -1;
    /* Long and short names are both tried, in table order. Once enum_name_table has replaced a
       short name, the loaded text is what matches and the built-in short name no longer does; the
       long names have string id 0 and stay as they are. */
    for (row = table; row->name[0] != '\0'; row++) {
        if (text != NULL && str_equal_nocase(text, row->name)) {
            if (result != NULL)
                *result = row->value;
            return (int)(row - table);
        }
    }
    /* The loop has stopped on the end row, so row->value is the default: an unknown or null text
       for table_64 stores 3. Only the return value tells this apart from a real match. */
    if (result != NULL)
        *result = row->value;  /* the end row's default */
    return -1;
}

/* Localised short names: one pool for strings 6000 to 6073. */
#define NAME_POOL_SIZE 1428
/* Longest name without its terminator, so the load buffer takes 80 bytes. */
#define NAME_MAX_LENGTH 79
/* For strings 6000 to 6073 this is 74. At full length they would need 74 * 80 = 5920 bytes, far
   more than the pool holds, hence the overflow check while loading. */
#define NAME_COUNT (ORV_ENUM_STRING_LAST - ORV_ENUM_STRING_FIRST + 1)

/* Counts calls of enum_name_table less those of release_enum_names. It does not decide when names
   are loaded or dropped. */
static int name_uses;
static int names_loaded;
/* Rows point straight into this pool after loading, so it may be refilled only while no row refers
   to it. names_loaded blocks a second fill until orv3d_enum_names_restore has put the built-in
   names back. */
static char name_pool[NAME_POOL_SIZE];

/* The built-in names of localisable rows, kept when they are replaced (no
 * table has more than ROW_LIMIT named rows). */
#define ROW_LIMIT 40
/* Slots behind a table's last name stay null and end the loop that restores it. The longest table,
   table_76, has 34 named rows; one with more than 40 would be saved only in part. */
static const char *builtin_names[TABLE_COUNT][ROW_LIMIT];
/* Stays set once the names are saved, even after a restore, so that a later load cannot save
   localised names as built-in ones. */
static int builtin_saved;

static void save_builtin_names(void)
{
    int t, r;
    if (builtin_saved)
        return;
    for (t = 0; t < TABLE_COUNT; t++)
        for (r = 0; r < ROW_LIMIT && all_tables[t][r].name[0] != '\0'; r++)
            builtin_names[t][r] = all_tables[t][r].name;
    builtin_saved = 1;
}

/* Counts the use, then loads the localised names on the first call that succeeds. The work runs in
   two passes: all strings go into the pool, and only then are the rows changed, so an early return
   leaves every table as it was. After such a return names_loaded is still 0, and the next call
   tries again. */
void enum_name_table(struct Orv3dGraph *chart)
{
    const char *loaded[NAME_COUNT];
    char text[NAME_MAX_LENGTH + 1];
    size_t used = 0;
    int i, t;

    name_uses++;
    if (names_loaded)
        return;

    /* The first string serves as a probe: no table row carries id 6000, but when it is empty none
       of the others is asked for. */
    Orv3dLoadString(chart, ORV_ENUM_STRING_FIRST, text, (int)sizeof text);
    if (text[0] == '\0')
        return;  /* no localised names: keep the built-in ones */

    /* Load every string into the pool first; stop, changing nothing, when
     * the pool would overflow. */
    for (i = 0; i < NAME_COUNT; i++) {
        size_t n;
        Orv3dLoadString(chart, (unsigned)(ORV_ENUM_STRING_FIRST + i), text, (int)sizeof text);
        /* An empty string is noted as null and its rows keep their present name. Storing it would
           make the row look like the end row and hide the rows behind it from every lookup. */
        if (text[0] == '\0') {
            loaded[i] = NULL;
            continue;
        }
        n = strlen(text) + 1;
        /* n includes the terminator, so a name that ends exactly at the pool's last byte still
           fits. On overflow the pool is partly filled, but no row points into it yet. */
        if (used + n > NAME_POOL_SIZE)
            return;
        memcpy(name_pool + used, text, n);
        loaded[i] = name_pool + used;
        used += n;
    }

    /* This must run before the loop below, which overwrites the only other pointers to the
       built-in names. */
    save_builtin_names();
    for (t = 0; t < TABLE_COUNT; t++) {
        OrvEnumEntry *row;
        /* Changing names during the walk is sound because the loaded ones are not empty, so the
           end test still stops at the true end row. */
        for (row = all_tables[t]; row->name[0] != '\0'; row++) {
            int id = row->string_id;
            /* The range check keeps rows with id 0 out and the index inside loaded. Rows of
               different tables may share an id: 6035 names both "xz" in table_74 and "xz" in
               table_79, and both then point to the same pool text. */
            if (id >= ORV_ENUM_STRING_FIRST && id <= ORV_ENUM_STRING_LAST
                && loaded[id - ORV_ENUM_STRING_FIRST] != NULL)
                row->name = loaded[id - ORV_ENUM_STRING_FIRST];
        }
    }
    names_loaded = 1;
}

/* Lowers the count but not below 0. The names stay in the tables even at 0, since the pool is
   static and needs no freeing. */
void release_enum_names(void)
{
    if (name_uses > 0)
        name_uses--;
}

int orv3d_enum_names_uses(void)
{
    return name_uses;
}

/* Puts the built-in names back and clears the count, whatever uses are still open. Callers must
   not hold on to a localised name across this call, since the next load writes new text into the
   same pool. */
void orv3d_enum_names_restore(void)
{
    int t, r;
    /* Before the first successful load nothing was saved and no row was changed, so only the
       counters need resetting. */
    if (builtin_saved) {
        for (t = 0; t < TABLE_COUNT; t++)
            for (r = 0; r < ROW_LIMIT && builtin_names[t][r] != NULL; r++)
                all_tables[t][r].name = builtin_names[t][r];
    }
    /* Lets the next enum_name_table call load again, for instance with strings in another
       language. */
    names_loaded = 0;
    name_uses = 0;
}
