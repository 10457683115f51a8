/* disk_file.c -- opening regular disk files for reading. */
#include <windows.h>
#include <io.h>

#include "disk_file.h"

FILE *open_disk_file(const char *path, const char *mode)
{
    FILE *f;
    HANDLE handle;

    if (!path || !*path)
        return NULL;
    f = fopen(path, mode);
    if (!f)
        return NULL;
    /* The kind of file is known only from an open handle, so devices and pipes are opened first,
       then closed again and refused. */
    handle = (HANDLE)_get_osfhandle(_fileno(f));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) {
        fclose(f);
        return NULL;
    }
    return f;
}
