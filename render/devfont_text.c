/* The plain text renderer: a GDI font rotated and scaled to follow the text
 * plane, drawn with TextOutA at a projected reference point. */
#include "text_internal.h"

#include <math.h>
#include <string.h>

#ifndef M_PI
/* Standard C does not define M_PI, and Microsoft's math.h supplies it only when _USE_MATH_DEFINES
   is set. */
#define M_PI 3.14159265358979323846
#endif

/* Turns radians into GDI's tenths of a degree; the sign changes because device y runs down while
   GDI angles run counterclockwise. Angles beyond a quarter turn are moved by half a turn so text
   is not upside down: 2.1 gives -1203, then 597 with flip -1. */
int text_gdi_rotation(double angle, int *flip)
{
    int r = (int)(angle * -1800.0 / M_PI);
    int f = 1;
    if (r > 900) {
        r -= 1800;
        f = -1;
    }
    if (r < -900) {
        r += 1800;
        f = -1;
    }
    if (flip)
        *flip = f;
    return r;
}

void draw_gdi_text(Orv3dGraph *g, const double *matrix, const char *text)
{
    LOGFONTA lf;
    double w, mx, my, qx, qy, tx, ty, ox, oy, angle;
    int flip = 1, r, k;
    HFONT font;
    HGDIOBJ old_font = NULL;
    TEXTMETRICA tm;
    UINT old_align;

    if (!g || !matrix || !text || !*text || !g->dc)
        return;
    lf = g->driver_font.logfont;
    w = truetype_text_width(g, text);

    text_project_exact(matrix, w * 0.001, 0.0, &mx, &my);         /* middle of the baseline */
    text_project_exact(matrix, w * 0.001 + 0.3, 0.0, &qx, &qy);   /* further along it */
    text_project_exact(matrix, 0.0, g->text_font.stroke_size * 0.002, &tx, &ty);
    text_project_exact(matrix, 0.0, 0.0, &ox, &oy);

    if (text_follows_projection(g)) {
        double h = sqrt((tx - ox) * (tx - ox) + (ty - oy) * (ty - oy)) + 0.5;
        /* The added 0.5 rounds to whole pixels. An infinite or NaN height fails the comparison and
           takes the cap instead of reaching the cast. */
        lf.lfHeight = h < 1e6 ? (LONG)h : 1000000;
    }
    angle = atan2(qy - my, qx - mx);
    r = text_gdi_rotation(angle, &flip);
    if (g->FONT_ROTATION == 1 || g->FONT_ROTATION == 2 ||
        (g->FONT_ROTATION == 0 && !text_chart_is_3d(g))) {
        lf.lfEscapement = r;
        lf.lfOrientation = r;
    }

    orv3d_end_fill_run(g);
    font = CreateFontIndirectA(&lf);
    if (font)
        old_font = SelectObject(g->dc, font);
    memset(&tm, 0, sizeof tm);
    GetTextMetricsA(g->dc, &tm);
    /* Half the glyph height without leading, used to shift the baseline sideways so the text is
       centred on the projected line. flip keeps the shift on the same side of turned text. */
    k = (tm.tmAscent - tm.tmInternalLeading) * flip / 2;

    old_align = GetTextAlign(g->dc);
    SetTextAlign(g->dc, TA_BASELINE | TA_CENTER);
    TextOutA(g->dc, text_device_coord(mx - sin(angle) * k), text_device_coord(my + cos(angle) * k),
             text, (int)strlen(text));
    SetTextAlign(g->dc, old_align);
    if (font) {
        /* GDI cannot properly delete a font that is still selected, so the old one goes back
           first. */
        if (old_font)
            SelectObject(g->dc, old_font);
        DeleteObject(font);
    }
}
