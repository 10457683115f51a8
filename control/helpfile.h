/* Where the help files are: the help directory recorded by the installer,
 * beside the module, the Windows help folder or the system folder. */
#ifndef ORV_CONTROL_HELPFILE_H
#define ORV_CONTROL_HELPFILE_H

#include <string>

/* The registry key (under HKEY_LOCAL_MACHINE) holding "HelpDir". */
extern const wchar_t kOrvHelpKey[];

/* Looks for `fileName` in the four places in order; `path` receives the
 * file found (empty when none).  Returns true only when it was found beside
 * the module.  Every joined path is checked against MAX_PATH as a whole
 * before it is formed; a longer one counts as not found. */
bool LocateHelpFile(const std::wstring& fileName, std::wstring& path);

#endif
