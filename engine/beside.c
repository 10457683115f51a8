/* beside.c -- replacing a file through a temporary file beside it. */
#include <windows.h>
#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "beside.h"

/* Replaces a file by filling a temporary one in the same folder and moving it over the target. The
   caller writes to the stream from open_beside and then hands it, with the same temp name, to
   either commit_beside or abandon_beside, which closes it. */
FILE *open_beside(const char *path, char *temp, size_t size)
{
    DWORD attributes;
    int attempt;

    if (!path || !*path)
        return NULL;
    /* A read-only file or a folder is not replaced. */
    attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES
        && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return NULL;
    for (attempt = 0; attempt < 100; attempt++) {
        int fd, n;
        FILE *fp;
        /* For chart.dat the eighth attempt gives chart.dat.~07; a name cut short would be a
           different file, so it ends the search. */
        n = snprintf(temp, size, "%s.~%02d", path, attempt);
        if (n < 0 || (size_t)n >= size)
            return NULL;
        /* _O_EXCL refuses a name already in use, so an existing file is not overwritten; only
           EEXIST leads to the next number. */
        fd = _open(temp, _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEXT, _S_IREAD | _S_IWRITE);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return NULL;
        }
        fp = _fdopen(fd, "wt");
        if (!fp) {
            _close(fd);
            remove(temp);
            return NULL;
        }
        return fp;
    }
    return NULL;
}

int commit_beside(FILE *f, const char *temp, const char *path)
{
    int ok = fflush(f) == 0 && !ferror(f);
    /* The stream is closed even after a failed flush, and before the move, since Windows would not
       move a file held open this way. */
    if (fclose(f) != 0)
        ok = 0;
    if (ok && !MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ok = 0;
    if (!ok)
        remove(temp);
    return ok;
}

void abandon_beside(FILE *f, const char *temp)
{
    if (f)
        fclose(f);
    remove(temp);
}
