/*
 * fontdesc.c -- font descriptions such as "Arial,12,Bold" made into a
 * LOGFONT, completed with what the system really gives for it.
 */
#include "orv3d.h"

#include <stdlib.h>
#include <string.h>
#include <ctype.h>

/* Parses the comma-separated text into one static LOGFONTA, then selects the resulting font into a
   screen context and writes back the face and styles the system really gave. The result points at
   that shared record, so a later call overwrites it: callers must copy it and never free it.
   Without a screen context the parsed request is returned as it stands. */
static LOGFONTA converted;

LOGFONTA *Orv3dFontDescToLogFont(const char *description)
{
    const char *p, *end;
    size_t length;
    int size_given = 0;
    HDC screen;

    if (!description)
        return NULL;

    memset(&converted, 0, sizeof converted);
    converted.lfCharSet = 0;
    converted.lfOutPrecision = OUT_STROKE_PRECIS;
    converted.lfClipPrecision = CLIP_EMBEDDED;
    converted.lfQuality = 0;
    converted.lfPitchAndFamily = 0;

    screen = GetDC(NULL);

    p = description;
    while (*p && isspace((unsigned char)*p))
        p++;
    end = strchr(p, ',');
    length = end ? (size_t)(end - p) : strlen(p);
    /* Leaves room for the terminator: LF_FACESIZE is 32, so at most 31 characters of the name are
       kept. */
    if (length > LF_FACESIZE - 1)
        length = LF_FACESIZE - 1;
    memcpy(converted.lfFaceName, p, length);
    converted.lfFaceName[length] = '\0';

    while (end) {
        const char *item = end + 1;
        while (*item && isspace((unsigned char)*item))
            item++;
        end = strchr(item, ',');
        /* The first character alone decides, so "b" and "Bold" are equal; items that match nothing
           are ignored. */
        switch (*item) {
        case 'B': case 'b':
            converted.lfWeight = FW_BOLD;
            break;
        case 'I': case 'i':
            converted.lfItalic = 1;
            break;
        case 'U': case 'u':
            converted.lfUnderline = 1;
            break;
        case 'S': case 's':
            converted.lfStrikeOut = 1;
            break;
        default:
            if (*item == '+' || *item == '-' || isdigit((unsigned char)*item)) {
                double points = strtod(item, NULL);
                int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
                /* A negative height asks GDI for character height without internal leading: 12
                   points at 96 dpi give 16, stored as -16. */
                converted.lfHeight = -(LONG)(points * dpi / 72.0 + 0.5);
                size_given = 1;
            }
            break;
        }
    }

    if (screen) {
        HFONT font = CreateFontIndirectA(&converted);
        if (font) {
            HGDIOBJ previous = SelectObject(screen, font);
            TEXTMETRICA metrics;
            char face[LF_FACESIZE];
            if (GetTextFaceA(screen, LF_FACESIZE, face) > 0) {
                face[LF_FACESIZE - 1] = '\0';
                strcpy(converted.lfFaceName, face);
            }
            if (GetTextMetricsA(screen, &metrics)) {
                converted.lfItalic = metrics.tmItalic != 0;
                converted.lfUnderline = metrics.tmUnderlined != 0;
                converted.lfStrikeOut = metrics.tmStruckOut != 0;
                converted.lfWeight = metrics.tmWeight;
                if (!size_given)
                    converted.lfHeight = -metrics.tmHeight;
            }
            /* A font still selected into a context must not be deleted, so the earlier one goes
               back first. */
            SelectObject(screen, previous);
            DeleteObject(font);
        }
        ReleaseDC(NULL, screen);
    }
    return &converted;
}
