/* Image bytes for automation clients: an output function asked twice
 * (first for the size, then to fill a buffer of that size) and its bytes
 * handed out as a one-dimensional safe array of unsigned bytes with lower
 * bound 0 (VT_ARRAY | VT_UI1).  Every failure gives an empty VARIANT. */
#ifndef ORV_CONTROL_BYTEARRAY_H
#define ORV_CONTROL_BYTEARRAY_H

#include <windows.h>
#include <oaidl.h>

#include <functional>

/* out(buffer, size): with no buffer and size 0 the size needed; with a
 * buffer the number of bytes written, 0 on failure.  A size of 0 or less,
 * a buffer that cannot be had, nothing written or more written than the
 * buffer holds all give VT_EMPTY. */
typedef std::function<long(void* buffer, long size)> OrvByteOutput;
VARIANT OrvImageBytes(const OrvByteOutput& out);

/* A VT_ARRAY | VT_UI1 VARIANT holding a copy of `count` bytes; VT_EMPTY when
 * the array cannot be made. */
VARIANT OrvByteArrayVariant(const void* bytes, ULONG count);

#endif
