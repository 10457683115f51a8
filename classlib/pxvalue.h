/* Helpers the property exchange contexts share. */
#ifndef ORV_CLASSLIB_PXVALUE_H
#define ORV_CLASSLIB_PXVALUE_H

#include "classlib/propexchange.h"

/* Copies one exchanged value of type `vt` (the types of ExchangeProp). */
void OrvCopyPropValue(VARTYPE vt, void* dst, const void* src);
/* Sets `font` (releasing what it held) to a new font made from `def`. */
void OrvResetFont(IFont*& font, const FONTDESC* def);
/* Replaces `font` with `fresh` (which carries its reference). */
void OrvReplaceFont(IFont*& font, IFont* fresh);

#endif
