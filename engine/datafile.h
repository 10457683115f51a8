/*
 * datafile.h -- the data text file: a keyword ("GRID", "IRGRID" or
 * "POINT"), the dimensions, the hole value, the grid description and the
 * values, as white-space separated tokens.
 */
#ifndef ORV3D_DATAFILE_H
#define ORV3D_DATAFILE_H

#include "orv3d_data.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Size of the caller's message buffer for the file operations. */
#define ORV3D_FILE_MESSAGE_SIZE 512

/* Reads a data set from the named file: a new data set that the caller
   frees with Orv3dFreeData, or none with the reason copied into message
   (ORV3D_FILE_MESSAGE_SIZE characters) or, without a buffer, traced. */
Orv3dData *Orv3dReadData(const char *filename, char *message);

/* Writes the data set to the named file: 1 when written, else 0 with the
   reason as above.  The file is written beside the target and moved over
   it only when complete, so a failed write leaves the old file as it was. */
int Orv3dWriteData(const Orv3dData *data, const char *filename, char *message);

#ifdef __cplusplus
}
#endif
#endif
