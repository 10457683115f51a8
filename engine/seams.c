/*
 * seams.c -- stand-ins for operations that the update pass and the paint
 * call and whose full form is built later.  Each one does the least its
 * caller needs today; the comment above each says exactly what that is.
 * When the full operation arrives under the same name, its stand-in here
 * is deleted.
 */
#include "seams.h"
#include "graph.h"

