/*
 * Puts bytes into VARIANTs that own their memory. OrvImageBytes collects the output in a temporary
 * heap buffer and OrvByteArrayVariant copies it into a safe array, so the buffer can be freed
 * before the result is returned.
 */
#include "control/bytearray.h"

#include <oleauto.h>

#include <cstdlib>
#include <cstring>

namespace {

VARIANT Empty()
{
    VARIANT v;
    VariantInit(&v);
    return v;
}

}  // namespace

VARIANT OrvByteArrayVariant(const void* bytes, ULONG count)
{
    if (!bytes || count == 0)
        return Empty();
    SAFEARRAYBOUND bound = { count, 0 };
    SAFEARRAY* array = SafeArrayCreate(VT_UI1, 1, &bound);
    if (!array)
        return Empty();
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(array, &data)) || !data) {
        SafeArrayDestroy(array);
        return Empty();
    }
    std::memcpy(data, bytes, count);
    // A locked array cannot be destroyed, so the access ends before the caller receives it and
    // later clears the VARIANT.
    SafeArrayUnaccessData(array);
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_ARRAY | VT_UI1;
    V_ARRAY(&v) = array;
    return v;
}

VARIANT OrvImageBytes(const OrvByteOutput& out)
{
    if (!out)
        return Empty();
    long size = out(nullptr, 0);
    if (size <= 0)
        return Empty();
    void* buffer = std::malloc((size_t)size);
    if (!buffer)
        return Empty();
    long written = out(buffer, size);
    // The second call may deliver less than the first announced: 1000 bytes asked for and 900
    // written give an array of 900.
    VARIANT v = written > 0 && written <= size ? OrvByteArrayVariant(buffer, (ULONG)written) : Empty();
    std::free(buffer);
    return v;
}
