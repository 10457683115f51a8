/* What the contour levels and the contour styles share for their files:
 * the check that keeps a control marked safe away from the disk. */
#ifndef ORV_OBJECTS_LEVELFILES_H
#define ORV_OBJECTS_LEVELFILES_H

class COrvCmdTarget;

/* True when the object's control is marked safe: no file is read from a
 * path or written. */
bool OrvFilesRefused(COrvCmdTarget* object);

#endif
