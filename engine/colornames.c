/* The colour-name table and the colour text forms. */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "enumnames.h"

/* "(Automatic)" for the default colour, then the X11 colour names. */
static const OrvColorEntry color_names[ORV_COLOR_NAME_COUNT] = {
    { (COLORREF)-1, "(Automatic)" },
    { RGB(0xf0, 0xf8, 0xff), "AliceBlue" },
    { RGB(0xfa, 0xeb, 0xd7), "AntiqueWhite" },
    { RGB(0x7f, 0xff, 0xd4), "Aquamarine" },
    { RGB(0xf0, 0xff, 0xff), "Azure" },
    { RGB(0xf5, 0xf5, 0xdc), "Beige" },
    { RGB(0xff, 0xe4, 0xc4), "Bisque" },
    { RGB(0x00, 0x00, 0x00), "Black" },
    { RGB(0xff, 0xeb, 0xcd), "BlanchedAlmond" },
    { RGB(0x00, 0x00, 0xff), "Blue" },
    { RGB(0x8a, 0x2b, 0xe2), "BlueViolet" },
    { RGB(0xa5, 0x2a, 0x2a), "Brown" },
    { RGB(0xde, 0xb8, 0x87), "Burlywood" },
    { RGB(0x5f, 0x9e, 0xa0), "CadetBlue" },
    { RGB(0x7f, 0xff, 0x00), "Chartreuse" },
    { RGB(0xd2, 0x69, 0x1e), "Chocolate" },
    { RGB(0xff, 0x7f, 0x50), "Coral" },
    { RGB(0x64, 0x95, 0xed), "CornflowerBlue" },
    { RGB(0xff, 0xf8, 0xdc), "Cornsilk" },
    { RGB(0x00, 0xff, 0xff), "Cyan" },
    { RGB(0xb8, 0x86, 0x0b), "DarkGoldenrod" },
    { RGB(0x00, 0x64, 0x00), "DarkGreen" },
    { RGB(0xbd, 0xb7, 0x6b), "DarkKhaki" },
    { RGB(0x55, 0x6b, 0x2f), "DarkOliveGreen" },
    { RGB(0xff, 0x8c, 0x00), "DarkOrange" },
    { RGB(0x99, 0x32, 0xcc), "DarkOrchid" },
    { RGB(0xe9, 0x96, 0x7a), "DarkSalmon" },
    { RGB(0x8f, 0xbc, 0x8f), "DarkSeaGreen" },
    { RGB(0x48, 0x3d, 0x8b), "DarkSlateBlue" },
    { RGB(0x2f, 0x4f, 0x4f), "DarkSlateGray" },
    { RGB(0x00, 0xce, 0xd1), "DarkTurquoise" },
    { RGB(0x94, 0x00, 0xd3), "DarkViolet" },
    { RGB(0xff, 0x14, 0x93), "DeepPink" },
    { RGB(0x00, 0xbf, 0xff), "DeepSkyBlue" },
    { RGB(0x1e, 0x90, 0xff), "DodgerBlue" },
    { RGB(0xb2, 0x22, 0x22), "Firebrick" },
    { RGB(0xff, 0xfa, 0xf0), "FloralWhite" },
    { RGB(0x22, 0x8b, 0x22), "ForestGreen" },
    { RGB(0xdc, 0xdc, 0xdc), "Gainsboro" },
    { RGB(0xf8, 0xf8, 0xff), "GhostWhite" },
    { RGB(0xff, 0xd7, 0x00), "Gold" },
    { RGB(0xda, 0xa5, 0x20), "Goldenrod" },
    { RGB(0xbe, 0xbe, 0xbe), "Gray" },
    { RGB(0x00, 0x00, 0x00), "Gray0" },
    { RGB(0x03, 0x03, 0x03), "Gray1" },
    { RGB(0x05, 0x05, 0x05), "Gray2" },
    { RGB(0x08, 0x08, 0x08), "Gray3" },
    { RGB(0x0a, 0x0a, 0x0a), "Gray4" },
    { RGB(0x0d, 0x0d, 0x0d), "Gray5" },
    { RGB(0x0f, 0x0f, 0x0f), "Gray6" },
    { RGB(0x12, 0x12, 0x12), "Gray7" },
    { RGB(0x14, 0x14, 0x14), "Gray8" },
    { RGB(0x17, 0x17, 0x17), "Gray9" },
    { RGB(0x1a, 0x1a, 0x1a), "Gray10" },
    { RGB(0x1c, 0x1c, 0x1c), "Gray11" },
    { RGB(0x1f, 0x1f, 0x1f), "Gray12" },
    { RGB(0x21, 0x21, 0x21), "Gray13" },
    { RGB(0x24, 0x24, 0x24), "Gray14" },
    { RGB(0x26, 0x26, 0x26), "Gray15" },
    { RGB(0x29, 0x29, 0x29), "Gray16" },
    { RGB(0x2b, 0x2b, 0x2b), "Gray17" },
    { RGB(0x2e, 0x2e, 0x2e), "Gray18" },
    { RGB(0x30, 0x30, 0x30), "Gray19" },
    { RGB(0x33, 0x33, 0x33), "Gray20" },
    { RGB(0x36, 0x36, 0x36), "Gray21" },
    { RGB(0x38, 0x38, 0x38), "Gray22" },
    { RGB(0x3b, 0x3b, 0x3b), "Gray23" },
    { RGB(0x3d, 0x3d, 0x3d), "Gray24" },
    { RGB(0x40, 0x40, 0x40), "Gray25" },
    { RGB(0x42, 0x42, 0x42), "Gray26" },
    { RGB(0x45, 0x45, 0x45), "Gray27" },
    { RGB(0x47, 0x47, 0x47), "Gray28" },
    { RGB(0x4a, 0x4a, 0x4a), "Gray29" },
    { RGB(0x4d, 0x4d, 0x4d), "Gray30" },
    { RGB(0x4f, 0x4f, 0x4f), "Gray31" },
    { RGB(0x52, 0x52, 0x52), "Gray32" },
    { RGB(0x54, 0x54, 0x54), "Gray33" },
    { RGB(0x57, 0x57, 0x57), "Gray34" },
    { RGB(0x59, 0x59, 0x59), "Gray35" },
    { RGB(0x5c, 0x5c, 0x5c), "Gray36" },
    { RGB(0x5e, 0x5e, 0x5e), "Gray37" },
    { RGB(0x61, 0x61, 0x61), "Gray38" },
    { RGB(0x63, 0x63, 0x63), "Gray39" },
    { RGB(0x66, 0x66, 0x66), "Gray40" },
    { RGB(0x69, 0x69, 0x69), "Gray41" },
    { RGB(0x6b, 0x6b, 0x6b), "Gray42" },
    { RGB(0x6e, 0x6e, 0x6e), "Gray43" },
    { RGB(0x70, 0x70, 0x70), "Gray44" },
    { RGB(0x73, 0x73, 0x73), "Gray45" },
    { RGB(0x75, 0x75, 0x75), "Gray46" },
    { RGB(0x78, 0x78, 0x78), "Gray47" },
    { RGB(0x7a, 0x7a, 0x7a), "Gray48" },
    { RGB(0x7d, 0x7d, 0x7d), "Gray49" },
    { RGB(0x7f, 0x7f, 0x7f), "Gray50" },
    { RGB(0x82, 0x82, 0x82), "Gray51" },
    { RGB(0x85, 0x85, 0x85), "Gray52" },
    { RGB(0x87, 0x87, 0x87), "Gray53" },
    { RGB(0x8a, 0x8a, 0x8a), "Gray54" },
    { RGB(0x8c, 0x8c, 0x8c), "Gray55" },
    { RGB(0x8f, 0x8f, 0x8f), "Gray56" },
    { RGB(0x91, 0x91, 0x91), "Gray57" },
    { RGB(0x94, 0x94, 0x94), "Gray58" },
    { RGB(0x96, 0x96, 0x96), "Gray59" },
    { RGB(0x99, 0x99, 0x99), "Gray60" },
    { RGB(0x9c, 0x9c, 0x9c), "Gray61" },
    { RGB(0x9e, 0x9e, 0x9e), "Gray62" },
    { RGB(0xa1, 0xa1, 0xa1), "Gray63" },
    { RGB(0xa3, 0xa3, 0xa3), "Gray64" },
    { RGB(0xa6, 0xa6, 0xa6), "Gray65" },
    { RGB(0xa8, 0xa8, 0xa8), "Gray66" },
    { RGB(0xab, 0xab, 0xab), "Gray67" },
    { RGB(0xad, 0xad, 0xad), "Gray68" },
    { RGB(0xb0, 0xb0, 0xb0), "Gray69" },
    { RGB(0xb3, 0xb3, 0xb3), "Gray70" },
    { RGB(0xb5, 0xb5, 0xb5), "Gray71" },
    { RGB(0xb8, 0xb8, 0xb8), "Gray72" },
    { RGB(0xba, 0xba, 0xba), "Gray73" },
    { RGB(0xbd, 0xbd, 0xbd), "Gray74" },
    { RGB(0xbf, 0xbf, 0xbf), "Gray75" },
    { RGB(0xc2, 0xc2, 0xc2), "Gray76" },
    { RGB(0xc4, 0xc4, 0xc4), "Gray77" },
    { RGB(0xc7, 0xc7, 0xc7), "Gray78" },
    { RGB(0xc9, 0xc9, 0xc9), "Gray79" },
    { RGB(0xcc, 0xcc, 0xcc), "Gray80" },
    { RGB(0xcf, 0xcf, 0xcf), "Gray81" },
    { RGB(0xd1, 0xd1, 0xd1), "Gray82" },
    { RGB(0xd4, 0xd4, 0xd4), "Gray83" },
    { RGB(0xd6, 0xd6, 0xd6), "Gray84" },
    { RGB(0xd9, 0xd9, 0xd9), "Gray85" },
    { RGB(0xdb, 0xdb, 0xdb), "Gray86" },
    { RGB(0xde, 0xde, 0xde), "Gray87" },
    { RGB(0xe0, 0xe0, 0xe0), "Gray88" },
    { RGB(0xe3, 0xe3, 0xe3), "Gray89" },
    { RGB(0xe5, 0xe5, 0xe5), "Gray90" },
    { RGB(0xe8, 0xe8, 0xe8), "Gray91" },
    { RGB(0xeb, 0xeb, 0xeb), "Gray92" },
    { RGB(0xed, 0xed, 0xed), "Gray93" },
    { RGB(0xf0, 0xf0, 0xf0), "Gray94" },
    { RGB(0xf2, 0xf2, 0xf2), "Gray95" },
    { RGB(0xf5, 0xf5, 0xf5), "Gray96" },
    { RGB(0xf7, 0xf7, 0xf7), "Gray97" },
    { RGB(0xfa, 0xfa, 0xfa), "Gray98" },
    { RGB(0xfc, 0xfc, 0xfc), "Gray99" },
    { RGB(0x00, 0xff, 0x00), "Green" },
    { RGB(0xad, 0xff, 0x2f), "GreenYellow" },
    { RGB(0xf0, 0xff, 0xf0), "Honeydew" },
    { RGB(0xff, 0x69, 0xb4), "HotPink" },
    { RGB(0xcd, 0x5c, 0x5c), "IndianRed" },
    { RGB(0xff, 0xff, 0xf0), "Ivory" },
    { RGB(0xf0, 0xe6, 0x8c), "Khaki" },
    { RGB(0xe6, 0xe6, 0xfa), "Lavender" },
    { RGB(0xff, 0xf0, 0xf5), "LavenderBlush" },
    { RGB(0x7c, 0xfc, 0x00), "LawnGreen" },
    { RGB(0xff, 0xfa, 0xcd), "LemonChiffon" },
    { RGB(0xad, 0xd8, 0xe6), "LightBlue" },
    { RGB(0xf0, 0x80, 0x80), "LightCoral" },
    { RGB(0xe0, 0xff, 0xff), "LightCyan" },
    { RGB(0xee, 0xdd, 0x82), "LightGoldenrod" },
    { RGB(0xfa, 0xfa, 0xd2), "LightGoldenrodYellow" },
    { RGB(0xd3, 0xd3, 0xd3), "LightGray" },
    { RGB(0xff, 0xb6, 0xc1), "LightPink" },
    { RGB(0xff, 0xa0, 0x7a), "LightSalmon" },
    { RGB(0x20, 0xb2, 0xaa), "LightSeaGreen" },
    { RGB(0x87, 0xce, 0xfa), "LightSkyBlue" },
    { RGB(0x84, 0x70, 0xff), "LightSlateBlue" },
    { RGB(0x77, 0x88, 0x99), "LightSlateGray" },
    { RGB(0xb0, 0xc4, 0xde), "LightSteelBlue" },
    { RGB(0xff, 0xff, 0xe0), "LightYellow" },
    { RGB(0x32, 0xcd, 0x32), "LimeGreen" },
    { RGB(0xfa, 0xf0, 0xe6), "Linen" },
    { RGB(0xff, 0x00, 0xff), "Magenta" },
    { RGB(0xb0, 0x30, 0x60), "Maroon" },
    { RGB(0x66, 0xcd, 0xaa), "MediumAquamarine" },
    { RGB(0x00, 0x00, 0xcd), "MediumBlue" },
    { RGB(0xba, 0x55, 0xd3), "MediumOrchid" },
    { RGB(0x93, 0x70, 0xdb), "MediumPurple" },
    { RGB(0x3c, 0xb3, 0x71), "MediumSeaGreen" },
    { RGB(0x7b, 0x68, 0xee), "MediumSlateBlue" },
    { RGB(0x00, 0xfa, 0x9a), "MediumSpringGreen" },
    { RGB(0x48, 0xd1, 0xcc), "MediumTurquoise" },
    { RGB(0xc7, 0x15, 0x85), "MediumVioletRed" },
    { RGB(0x19, 0x19, 0x70), "MidnightBlue" },
    { RGB(0xf5, 0xff, 0xfa), "MintCream" },
    { RGB(0xff, 0xe4, 0xe1), "MistyRose" },
    { RGB(0xff, 0xe4, 0xb5), "Moccasin" },
    { RGB(0xff, 0xde, 0xad), "NavajoWhite" },
    { RGB(0x00, 0x00, 0x80), "NavyBlue" },
    { RGB(0xfd, 0xf5, 0xe6), "OldLace" },
    { RGB(0x6b, 0x8e, 0x23), "OliveDrab" },
    { RGB(0xff, 0xa5, 0x00), "Orange" },
    { RGB(0xff, 0x45, 0x00), "OrangeRed" },
    { RGB(0xda, 0x70, 0xd6), "Orchid" },
    { RGB(0xee, 0xe8, 0xaa), "PaleGoldenrod" },
    { RGB(0x98, 0xfb, 0x98), "PaleGreen" },
    { RGB(0xaf, 0xee, 0xee), "PaleTurquoise" },
    { RGB(0xdb, 0x70, 0x93), "PaleVioletRed" },
    { RGB(0xff, 0xef, 0xd5), "PapayaWhip" },
    { RGB(0xff, 0xda, 0xb9), "PeachPuff" },
    { RGB(0xcd, 0x85, 0x3f), "Peru" },
    { RGB(0xff, 0xc0, 0xcb), "Pink" },
    { RGB(0xdd, 0xa0, 0xdd), "Plum" },
    { RGB(0xb0, 0xe0, 0xe6), "PowderBlue" },
    { RGB(0xa0, 0x20, 0xf0), "Purple" },
    { RGB(0xff, 0x00, 0x00), "Red" },
    { RGB(0xbc, 0x8f, 0x8f), "RosyBrown" },
    { RGB(0x41, 0x69, 0xe1), "RoyalBlue" },
    { RGB(0x8b, 0x45, 0x13), "SaddleBrown" },
    { RGB(0xfa, 0x80, 0x72), "Salmon" },
    { RGB(0xf4, 0xa4, 0x60), "SandyBrown" },
    { RGB(0x2e, 0x8b, 0x57), "SeaGreen" },
    { RGB(0xff, 0xf5, 0xee), "Seashell" },
    { RGB(0xa0, 0x52, 0x2d), "Sienna" },
    { RGB(0x87, 0xce, 0xeb), "SkyBlue" },
    { RGB(0x6a, 0x5a, 0xcd), "SlateBlue" },
    { RGB(0x70, 0x80, 0x90), "SlateGray" },
    { RGB(0xff, 0xfa, 0xfa), "Snow" },
    { RGB(0x00, 0xff, 0x7f), "SpringGreen" },
    { RGB(0x46, 0x82, 0xb4), "SteelBlue" },
    { RGB(0xd2, 0xb4, 0x8c), "Tan" },
    { RGB(0xd8, 0xbf, 0xd8), "Thistle" },
    { RGB(0xff, 0x63, 0x47), "Tomato" },
    { RGB(0x40, 0xe0, 0xd0), "Turquoise" },
    { RGB(0xee, 0x82, 0xee), "Violet" },
    { RGB(0xd0, 0x20, 0x90), "VioletRed" },
    { RGB(0xf5, 0xde, 0xb3), "Wheat" },
    { RGB(0xff, 0xff, 0xff), "White" },
    { RGB(0xff, 0xff, 0x00), "Yellow" },
    { RGB(0x9a, 0xcd, 0x32), "YellowGreen" },
};

/* Hands out the static table itself, so the pointer stays valid for the whole run and must not be
   freed. There is no end marker; callers have to stop at ORV_COLOR_NAME_COUNT. Entry 0 is the
   default colour, whose value is -1 rather than a real RGB value. */
const OrvColorEntry *OrvColorTable(void)
{
    return color_names;
}

const char *OrvColorName(COLORREF color)
{
    /* A linear search in which the first match wins, so table order decides between names that
       share a value: 0 is reported as "Black" because that entry stands before "Gray0". The
       default colour yields "(Automatic)". A colour without a name yields an empty text, never
       null, and the returned text belongs to the table or is a constant, so it must not be freed. */
    int i;
    for (i = 0; i < ORV_COLOR_NAME_COUNT; i++)
        if (color_names[i].color == color)
            return color_names[i].name;
    return "";
}

char *OrvColorToHexString(COLORREF color, char *buffer)
{
    /* The buffer needs room for 8 characters: the sign, six digits and the terminating zero. The
       return value is the buffer itself, so the call can be used directly as an argument. */
    if (buffer == NULL)
        return NULL;
    /* The default colour is written as an empty text, which both parsers below read back as -1, so
       the round trip holds for it as well. Real colours are written channel by channel with red
       first: RGB(255, 165, 0) becomes "#ffa500", although red is the lowest byte of the COLORREF. */
    if (color == (COLORREF)-1)
        buffer[0] = '\0';
    else
        snprintf(buffer, 8, "#%02x%02x%02x", (unsigned)GetRValue(color),
                 (unsigned)GetGValue(color), (unsigned)GetBValue(color));
    return buffer;
}

static int hex_digit(int c)
{
    /* Returns 0..15, or -1 for anything else. The terminating zero is also "anything else", and
       the loops below depend on that to stop at the end of the text without knowing its length.
       Callers pass the character as unsigned char. */
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/* The number-sign forms: text points at the sign. "#rgb" gives each channel
 * its digit times 16, "#rrggbb" the colour itself. */
static int parse_sign_form(const char *text, int long_form, COLORREF *result)
{
    /* Room for the six digits kept from the long form plus a terminating zero, which stops the
       digit loop. */
    char digits[8];
    int d[6];
    int n = 0;
    const char *p = text + 1;

    /* "#rrrrggggbbbb": keep the first two digits of each channel. */
    if (long_form && strlen(text) == 13) {
        /* Each channel has four digits, starting at positions 1, 5 and 9. "#ffffa5a50000" is
           reduced to "ffa500" and then goes through the same loop as the six-digit form, giving
           RGB(255, 165, 0). */
        digits[0] = text[1]; digits[1] = text[2];
        digits[2] = text[5]; digits[3] = text[6];
        digits[4] = text[9]; digits[5] = text[10];
        digits[6] = '\0';
        p = digits;
    }
    /* Counts up to seven digits although only six are stored. The seventh is needed to tell
       "#1234567", which is rejected, from a proper six-digit colour; without the limit of 6 on the
       store, d would be overrun. Counting ends at the first character that is not a hexadecimal
       digit, and what follows it is not examined, so a trailing blank does no harm. */
    while (n < 7 && hex_digit((unsigned char)p[n]) >= 0) {
        if (n < 6)
            d[n] = hex_digit((unsigned char)p[n]);
        n++;
    }
    /* One digit per channel: "#f80" gives RGB(240, 128, 0), so "#fff" is 240 in each channel and
       not full white. */
    if (n == 3) {
        *result = RGB(d[0] * 16, d[1] * 16, d[2] * 16);
        return 1;
    }
    if (n == 6) {
        *result = RGB(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
        return 1;
    }
    /* Any other digit count, such as 2 or 7, is refused and *result keeps its old value. */
    return 0;
}

/* Compares two texts ignoring case and every blank inside them. */
static int names_match(const char *a, const char *b)
{
    for (;;) {
        /* Blanks are skipped before every comparison, so leading, inner and trailing ones all
           vanish: "light  blue " equals "LightBlue". The casts matter because the ctype functions
           are undefined for negative char values. */
        while (isspace((unsigned char)*a))
            a++;
        while (isspace((unsigned char)*b))
            b++;
        /* At the end of either text they match only if both have ended. "Gray1" against "Gray10"
           stops here with a zero on one side and a '0' digit on the other, so a prefix is not a
           match. */
        if (*a == '\0' || *b == '\0')
            return *a == *b;
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b))
            return 0;
        a++;
        b++;
    }
}

int OrvParseColor(const char *text, COLORREF *result)
{
    const char *p;
    COLORREF color;
    int i;

    /* Returns 1 when *result has been set and 0 when the text is not a colour; on 0 *result is
       untouched, so a caller can preload it with a fallback. After leading blanks the first
       character selects the form: nothing, '0', '#', or otherwise a name. */
    if (text == NULL || result == NULL)
        return 0;
    p = text;
    while (isspace((unsigned char)*p))
        p++;
    /* Null is an error, but an empty or blank text is a valid way of asking for the default
       colour. */
    if (*p == '\0') {
        *result = (COLORREF)-1;
        return 1;
    }
    if (*p == '0') {
        /* A hexadecimal number, with or without 0x, taken as the RGB value. */
        const char *q = p;
        int any = 0;
        /* Tracks whether at least one digit was seen. "0x" alone fails, while "0" alone succeeds
           and means black. */
        if (q[1] == 'x' || q[1] == 'X')
            q += 2;
        else
            any = 1;  /* the leading 0 itself is a digit */
        color = 0;
        /* The number is the COLORREF itself, with red in the lowest byte: "0xff" is red and
           "0xff0000" is blue, whereas "#ff0000" is red. Reading ends at the first non-digit. There
           is no digit limit; the unsigned value wraps and keeps the last eight digits, and
           "0xffffffff" equals the default colour. */
        while (hex_digit((unsigned char)*q) >= 0) {
            color = color * 16 + (COLORREF)hex_digit((unsigned char)*q);
            q++;
            any = 1;
        }
        if (!any)
            return 0;
        *result = color;
        return 1;
    }
    /* Passing 1 also admits the form with four digits per channel. */
    if (*p == '#')
        return parse_sign_form(p, 1, result);
    /* Texts with any other start can only be names, so a decimal number like "255" ends up here
       and fails. "(Automatic)" is in the table and gives -1, but it must include its parentheses. */
    for (i = 0; i < ORV_COLOR_NAME_COUNT; i++) {
        if (names_match(p, color_names[i].name)) {
            *result = color_names[i].color;
            return 1;
        }
    }
    return 0;
}

int OrvParseHexColor(const char *text, COLORREF *result)
{
    const char *p;

    /* A stricter sibling of OrvParseColor with the same return convention: it takes a blank text
       or a number-sign form, and refuses names and 0x numbers. */
    if (text == NULL || result == NULL)
        return 0;
    p = text;
    while (isspace((unsigned char)*p))
        p++;
    if (*p == '\0') {
        *result = (COLORREF)-1;
        return 1;
    }
    if (*p != '#')
        return 0;
    /* With 0 the four-digits-per-channel form is not shortened, so the digit loop counts to seven
       and the text is rejected. */
    return parse_sign_form(p, 0, result);
}
