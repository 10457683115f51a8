/* String ids of the class layer's own messages (resources/classlib.rc). */
#ifndef ORV_CLASSLIB_STRIDS_H
#define ORV_CLASSLIB_STRIDS_H

#define ORV_IDS_INTERNAL_ERROR    61704 /* "Internal application error." */
#define ORV_IDS_NO_MEMORY         61706 /* "Insufficient memory to perform operation." */
#define ORV_IDS_SET_NOT_SUPPORTED 61837 /* "Unable to write read-only property." */

#endif
