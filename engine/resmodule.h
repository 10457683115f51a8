/* The chart's resource module and the module's version information.
 *
 * Localisable strings come from a resource module: a language companion
 * module beside our module (our file name with the extension replaced by the
 * abbreviated language name and ".dll", loaded as a data file so that none of
 * its code runs), or our module itself when there is no companion.
 */
#ifndef ORV3D_RESMODULE_H
#define ORV3D_RESMODULE_H

#include <stddef.h>
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Size of a chart's own string buffer for Orv3dLoadString. */
#define ORV3D_STRING_SIZE 256

/* Version information of a module: the file version's four numbers and four
 * newly allocated strings ("" when absent). */
typedef struct Orv3dVersionInfo {
    unsigned short major;
    unsigned short minor;
    unsigned short release;
    unsigned short build;
    char *product_name;
    char *product_version;
    char *legal_copyright;
    char *legal_copyright2;
} Orv3dVersionInfo;

/* The chart's cached resource module, looked up first when there is none. */
HINSTANCE orv3d_graph_resource_module(struct Orv3dGraph *chart);

/* Looks the module up when needed and returns it (NULL for a NULL chart). */
HINSTANCE Orv3dGetResourceModule(struct Orv3dGraph *chart);

/* Frees the companion module (when it is not the instance itself) and
 * forgets the chart's record. */
void orv3d_free_graph_resource_module(struct Orv3dGraph *chart);

/* The instance whose companion is looked for. Until set, the instance of
 * the chart's window when one is attached, else the module that holds this
 * code. Setting a different instance drops a module found before. */
void orv3d_set_graph_instance(struct Orv3dGraph *chart, HINSTANCE instance);

/* Loads string id from the chart's resource module into buffer (length
 * characters, terminator included), or into the chart's own buffer of
 * ORV3D_STRING_SIZE characters when buffer is NULL. The text is terminated at
 * the loaded length ("" when the string does not exist). Returns the buffer
 * used; NULL only when buffer is NULL and chart is NULL. */
char *Orv3dLoadString(struct Orv3dGraph *chart, unsigned int id, char *buffer, int length);

/* The resource module of instance for language (0: the user's default):
 * its companion module when one is found, else the instance itself. */
HINSTANCE orv3d_find_resource_module(HINSTANCE instance, LANGID language);

/* Builds the companion module's name: module_file with the extension (the
 * text from the last dot after the last path separator) replaced by abbrev
 * and ".dll". Returns 1, or 0 when it does not fit in size characters. */
int orv3d_companion_module_name(const char *module_file, const char *abbrev,
                                char *out, size_t size);

/* Reads the module's version resource into info: 1 on success, 0 when the
 * file name, the version size, the memory or the version block is missing
 * (info is then cleared). */
int Orv3dGetVersionInfo(HMODULE module, Orv3dVersionInfo *info);

/* Frees the four strings that are set and clears them; the numbers stay.
 * NULL is ignored. */
void Orv3dFreeVersionInfo(Orv3dVersionInfo *info);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_RESMODULE_H */
