/*
 * convert_files.c -- text forms of the file-valued resource types: the
 * text names a file that is read into the value (a data set here; the
 * contour styles and levels files in convert_levels.c).
 */
#include "convert.h"
#include "datafile.h"
#include "orv3d_data.h"

#include <ctype.h>
#include <stddef.h>

static int blank_text(const char *text)
{
    while (*text && isspace((unsigned char)*text))
        text++;
    return *text == '\0';
}

/* Type 6: the name of a data file.  The data set is new (free it with
 * Orv3dFreeData(data, 1)). */
int orv_text_to_data(const char *text, void *out, int allocate)
{
    Orv3dData *data;
    char message[ORV3D_FILE_MESSAGE_SIZE];
    (void)allocate;

    if (!text || !out)
        return 0;
    if (blank_text(text)) {
        *(Orv3dData **)out = NULL;
        return 1;
    }
    data = Orv3dReadData(text, message);
    if (!data)
        return 0;
    *(Orv3dData **)out = data;
    return 64;
}
