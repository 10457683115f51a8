/* What the contour levels and the contour styles share for their files: a
 * file name as the engine's readers and writers take it, and the check
 * that keeps a control marked safe away from the disk. */
#ifndef ORV_OBJECTS_LEVELFILES_H
#define ORV_OBJECTS_LEVELFILES_H

#include <string>

class COrvCmdTarget;

/* `file` in the system's code page. */
std::string OrvAnsiPath(const std::wstring& file);
/* True when the object's control is marked safe: no file is read from a
 * path or written. */
bool OrvFilesRefused(COrvCmdTarget* object);

#endif
