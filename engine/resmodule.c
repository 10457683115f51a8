/* The chart's resource module (a language companion module or our own
 * module), localised string loading and module version information. */
#include <stdlib.h>
#include <string.h>

#include "graph.h"
#include "resmodule.h"
#include "util.h"

/* One record per chart: the instance whose companion is looked for, the
 * resource module found for it, and the chart's own string buffer. */
typedef struct ResModuleRecord {
    /* Records form a singly linked list, newest first; get_record adds one and
       orv3d_free_graph_resource_module takes it out. */
    struct ResModuleRecord *next;
    /* Serves as the lookup key and is compared by address only. A record left behind after its
       chart is gone would be found again by a new chart at the same address. */
    const struct Orv3dGraph *chart;
    HINSTANCE instance;
    /* Null until the first lookup. It equals instance when no companion was found, and that handle
       is not ours to free. */
    HINSTANCE module;
    char buffer[ORV3D_STRING_SIZE];
} ResModuleRecord;

static ResModuleRecord *records;

/* The module that holds this code. */
static HINSTANCE own_module(void)
{
    /* Asks Windows which module contains the address of this very function, so the answer is right
       whether the code sits in a DLL or in the program. The reference count is left unchanged, so
       the handle must not be passed to FreeLibrary. */
    HMODULE module = NULL;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
                                | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            (LPCSTR)(void *)&own_module, &module))
        module = GetModuleHandleA(NULL);
    return (HINSTANCE)module;
}

static ResModuleRecord *find_record(const struct Orv3dGraph *chart)
{
    ResModuleRecord *r;
    for (r = records; r != NULL; r = r->next)
        if (r->chart == chart)
            return r;
    return NULL;
}

/* Finds the chart's record or adds a zeroed one, in which a null instance and module mean not yet
   looked up. Gives null only when memory runs out. */
static ResModuleRecord *get_record(const struct Orv3dGraph *chart)
{
    ResModuleRecord *r = find_record(chart);
    if (r != NULL)
        return r;
    r = (ResModuleRecord *)calloc(1, sizeof *r);
    if (r == NULL)
        return NULL;
    r->chart = chart;
    r->next = records;
    records = r;
    return r;
}

static void drop_module(ResModuleRecord *r)
{
    /* Only a companion was loaded by us; freeing the instance would drop a reference this code
       never took. */
    if (r->module != NULL && r->module != r->instance)
        FreeLibrary(r->module);
    r->module = NULL;
}

int orv3d_companion_module_name(const char *module_file, const char *abbrev,
                                char *out, size_t size)
{
    const char *base, *dot, *p;
    size_t stem, alen;

    if (module_file == NULL || abbrev == NULL || out == NULL || size == 0)
        return 0;
    /* The extension begins at the last dot after the last separator. */
    base = module_file;
    for (p = module_file; *p != '\0'; p++)
        if (*p == '\\' || *p == '/' || *p == ':')
            base = p + 1;
    /* Searching from base keeps a dot in a directory name out of it: in C:\v1.2\chart there is no
       extension, and the whole name is the stem. */
    dot = strrchr(base, '.');
    stem = dot != NULL ? (size_t)(dot - module_file) : strlen(module_file);
    alen = strlen(abbrev);
    /* Room for the stem, the abbreviation, .dll and the terminator. C:\app\chart.dll with DEU has
       a stem of 12, so it needs 12 + 3 + 4 + 1 = 20 characters and gives C:\app\chartDEU.dll. */
    if (stem + alen + 4 + 1 > size) {
        out[0] = '\0';
        return 0;
    }
    memcpy(out, module_file, stem);
    memcpy(out + stem, abbrev, alen);
    memcpy(out + stem + alen, ".dll", 5);
    return 1;
}

/* Loads the companion module for one abbreviation as a data file, trying the
 * two-letter form when the three-letter one is not there. */
static HINSTANCE try_companion(const char *module_file, const char *abbrev)
{
    char name[MAX_PATH + 16];
    HMODULE module = NULL;

    if (orv3d_companion_module_name(module_file, abbrev, name, sizeof name))
        module = LoadLibraryExA(name, NULL, LOAD_LIBRARY_AS_DATAFILE);
    if (module == NULL && strlen(abbrev) == 3) {
        char two[3];
        two[0] = abbrev[0];
        two[1] = abbrev[1];
        two[2] = '\0';
        if (orv3d_companion_module_name(module_file, two, name, sizeof name))
            module = LoadLibraryExA(name, NULL, LOAD_LIBRARY_AS_DATAFILE);
    }
    return (HINSTANCE)module;
}

static int language_abbrev(LANGID language, char *out, int size)
{
    /* Left empty on failure too, because orv3d_find_resource_module compares this text with the
       second abbreviation even when the first lookup failed. */
    out[0] = '\0';
    if (GetLocaleInfoA(MAKELCID(language, SORT_DEFAULT), LOCALE_SABBREVLANGNAME, out, size) <= 0) {
        out[0] = '\0';
        return 0;
    }
    return out[0] != '\0';
}

HINSTANCE orv3d_find_resource_module(HINSTANCE instance, LANGID language)
{
    char file[MAX_PATH + 1];
    char abbrev[16], abbrev2[16];
    HINSTANCE module = NULL;
    DWORD n;
    LANGID language2;

    /* A result of MAX_PATH means the path was cut short, and no companion name can be built from
       it; the instance itself then serves. */
    n = GetModuleFileNameA((HMODULE)instance, file, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return instance;
    file[n] = '\0';

    if (language == 0)
        language = GetUserDefaultLangID();
    if (language_abbrev(language, abbrev, (int)sizeof abbrev))
        module = try_companion(file, abbrev);

    if (module == NULL) {
        /* Second attempt with the main variety of the same language: Swiss German 0x0807 becomes
           0x0407, so DES is followed by DEU. It is skipped when it would only repeat the first
           abbreviation. */
        language2 = MAKELANGID(PRIMARYLANGID(language), SUBLANG_DEFAULT);
        if (language2 != language && language_abbrev(language2, abbrev2, (int)sizeof abbrev2)
            && strncmp(abbrev2, abbrev, 3) != 0)
            module = try_companion(file, abbrev2);
    }
    return module != NULL ? module : instance;
}

void orv3d_set_graph_instance(struct Orv3dGraph *chart, HINSTANCE instance)
{
    ResModuleRecord *r;
    if (chart == NULL || (r = get_record(chart)) == NULL)
        return;
    if (r->instance != instance) {
        /* Must come before the new instance is stored: drop_module compares the module with the
           old instance to decide whether it may be freed. */
        drop_module(r);
        r->instance = instance;
    }
}

HINSTANCE orv3d_graph_resource_module(struct Orv3dGraph *chart)
{
    ResModuleRecord *r;

    if (chart == NULL)
        return NULL;
    r = get_record(chart);
    /* Without memory for a record nothing can be cached, so our own module answers for this call. */
    if (r == NULL)
        return own_module();
    if (r->module == NULL) {
        /* The instance: the one handed to us, else the chart window's, else
         * the module that holds this code. */
        if (r->instance == NULL && chart->window != NULL)
            r->instance = (HINSTANCE)GetWindowLongPtrA(chart->window, GWLP_HINSTANCE);
        if (r->instance == NULL)
            r->instance = own_module();
        r->module = orv3d_find_resource_module(r->instance, 0);
    }
    return r->module;
}

HINSTANCE Orv3dGetResourceModule(struct Orv3dGraph *chart)
{
    return orv3d_graph_resource_module(chart);
}

void orv3d_free_graph_resource_module(struct Orv3dGraph *chart)
{
    ResModuleRecord **link, *r;

    /* Walks the links rather than the records, so that unlinking the first record updates the list
       head in the same way as any other. */
    for (link = &records; (r = *link) != NULL; link = &r->next) {
        if (r->chart == chart) {
            drop_module(r);
            *link = r->next;
            free(r);
            return;
        }
    }
}

char *Orv3dLoadString(struct Orv3dGraph *chart, unsigned int id, char *buffer, int length)
{
    static char none[ORV3D_STRING_SIZE];
    HINSTANCE module;
    int n;

    if (buffer == NULL) {
        /* The result lies in the chart's own buffer and lasts until the next such call for that
           chart. Without a chart or a record the static buffer is shared by its callers. */
        ResModuleRecord *r = chart != NULL ? get_record(chart) : NULL;
        buffer = r != NULL ? r->buffer : none;
        length = ORV3D_STRING_SIZE;
    }
    if (length <= 0)
        return buffer;
    buffer[0] = '\0';
    if (chart == NULL)
        return buffer;
    module = orv3d_graph_resource_module(chart);
    n = LoadStringA(module, id, buffer, length);
    if (n < 0)
        n = 0;
    if (n > length - 1)
        n = length - 1;
    buffer[n] = '\0';
    return buffer;
}

/* A copy of one string of the version block, "" when it is absent. */
static char *version_string(void *data, const char *key)
{
    char path[96];
    void *value = NULL;
    UINT len = 0;

    /* The block for US English (0409) with code page 1252 (04E4). The prefix takes 25 characters
       and the longest key used here 15, well inside the 96. */
    strcpy(path, "\\StringFileInfo\\040904E4\\");
    strcat(path, key);
    /* The value points into the version block, which the caller frees, so a copy is needed. */
    if (VerQueryValueA(data, path, &value, &len) && value != NULL && len > 0)
        return str_dup((const char *)value);
    return str_dup("");
}

int Orv3dGetVersionInfo(HMODULE module, Orv3dVersionInfo *info)
{
    char file[MAX_PATH + 1];
    DWORD n, size, handle = 0;
    void *data;
    VS_FIXEDFILEINFO *fixed = NULL;
    UINT fixed_len = 0;

    if (info == NULL)
        return 0;
    memset(info, 0, sizeof *info);

    n = GetModuleFileNameA(module, file, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return 0;
    file[n] = '\0';
    size = GetFileVersionInfoSizeA(file, &handle);
    if (size == 0)
        return 0;
    data = malloc(size);
    if (data == NULL)
        return 0;
    if (!GetFileVersionInfoA(file, 0, size, data)
        || !VerQueryValueA(data, "\\", (void **)&fixed, &fixed_len)
        || fixed == NULL || fixed_len < sizeof *fixed) {
        free(data);
        return 0;
    }
    /* Each 32-bit half packs two numbers: 0x00030001 gives major 3 and minor 1. */
    info->major = HIWORD(fixed->dwFileVersionMS);
    info->minor = LOWORD(fixed->dwFileVersionMS);
    info->release = HIWORD(fixed->dwFileVersionLS);
    info->build = LOWORD(fixed->dwFileVersionLS);
    info->product_name = version_string(data, "ProductName");
    info->product_version = version_string(data, "ProductVersion");
    info->legal_copyright = version_string(data, "LegalCopyright");
    info->legal_copyright2 = version_string(data, "LegalCopyright2");
    free(data);
    /* One failed copy discards the whole result, so a caller that gets 1 can rely on four non-null
       strings. */
    if (info->product_name == NULL || info->product_version == NULL
        || info->legal_copyright == NULL || info->legal_copyright2 == NULL) {
        Orv3dFreeVersionInfo(info);
        return 0;
    }
    return 1;
}

void Orv3dFreeVersionInfo(Orv3dVersionInfo *info)
{
    if (info == NULL)
        return;
    free(info->product_name);
    free(info->product_version);
    free(info->legal_copyright);
    free(info->legal_copyright2);
    info->product_name = NULL;
    info->product_version = NULL;
    info->legal_copyright = NULL;
    info->legal_copyright2 = NULL;
}
