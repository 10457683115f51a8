/* module_base MODULE: loads MODULE into a process that already holds what a
 * script client holds (COM, automation, common controls, the script engine)
 * and tells whether the loader placed it at the preferred base its file
 * gives, so that none of its pages was relocated.
 *
 * Prints "module base: unrelocated" and exits 0 when it was; else a line
 * starting with "FAIL" and exits 1. */
#include <windows.h>
#include <objbase.h>
#include <stdio.h>

/* The preferred base and image size in the file's own headers. */
static int read_file_base(const char *path, DWORD *base, DWORD *size)
{
    HANDLE f = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    IMAGE_DOS_HEADER dos;
    IMAGE_NT_HEADERS32 nt;
    DWORD got = 0;
    int ok = 0;
    if (f == INVALID_HANDLE_VALUE)
        return 0;
    if (ReadFile(f, &dos, sizeof dos, &got, NULL) && got == sizeof dos && dos.e_magic == IMAGE_DOS_SIGNATURE
        && dos.e_lfanew > 0
        && SetFilePointer(f, dos.e_lfanew, NULL, FILE_BEGIN) != INVALID_SET_FILE_POINTER
        && ReadFile(f, &nt, sizeof nt, &got, NULL) && got == sizeof nt && nt.Signature == IMAGE_NT_SIGNATURE
        && nt.OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
        *base = nt.OptionalHeader.ImageBase;
        *size = nt.OptionalHeader.SizeOfImage;
        ok = 1;
    }
    CloseHandle(f);
    return ok;
}

int main(int argc, char **argv)
{
    static const char *const client_modules[] = {
        "ole32.dll", "oleaut32.dll", "comctl32.dll", "comdlg32.dll", "shell32.dll", "jscript.dll", "vbscript.dll",
    };
    DWORD base = 0, size = 0;
    HMODULE module;
    size_t i;
    int status;

    if (argc != 2) {
        printf("FAIL: usage: module_base MODULE\n");
        return 2;
    }
    if (!read_file_base(argv[1], &base, &size)) {
        printf("FAIL: %s: no 32-bit PE headers to read\n", argv[1]);
        return 1;
    }
    CoInitialize(NULL);
    for (i = 0; i < sizeof client_modules / sizeof client_modules[0]; ++i)
        LoadLibraryA(client_modules[i]);

    module = LoadLibraryA(argv[1]);
    if (!module) {
        printf("FAIL: %s does not load (error %lu)\n", argv[1], (unsigned long)GetLastError());
        CoUninitialize();
        return 1;
    }
    printf("module base: preferred 0x%08lx, size 0x%08lx, loaded at 0x%08lx\n", (unsigned long)base,
           (unsigned long)size, (unsigned long)(ULONG_PTR)module);
    if ((ULONG_PTR)module == base) {
        printf("module base: unrelocated\n");
        status = 0;
    } else {
        printf("FAIL: the module was relocated\n");
        status = 1;
    }
    FreeLibrary(module);
    CoUninitialize();
    return status;
}
