/* The one check every colour setter makes before it stores a colour a
 * client gave. */
#ifndef ORV_OBJECTS_COLORCHECK_H
#define ORV_OBJECTS_COLORCHECK_H

class COrvCmdTarget;

/* The Windows colour stored for an OLE colour: -1 (the default colour)
 * stays -1, a system colour becomes its RGB value now, an RGB value stays;
 * anything that cannot be translated (an unknown type byte such as
 * 0x05000000, a system colour index that does not exist such as
 * 0x800000FF) raises tqErrorOutOfRange (2) through `object`. */
long OrvCheckedColor(COrvCmdTarget* object, long color);

#endif
