/* What the collections with keys of their own (labels, chart styles) share
 * in reading a VARIANT key. */
#ifndef ORV_OBJECTS_ITEMKEY_H
#define ORV_OBJECTS_ITEMKEY_H

#include <windows.h>
#include <oaidl.h>

/* The key itself, or the VARIANT a VT_VARIANT reference points to (one
 * level). */
inline const VARIANT* OrvKeyValue(const VARIANT* key)
{
    if (key && V_VT(key) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(key))
        return V_VARIANTREF(key);
    return key;
}

/* An omitted argument: none, VT_EMPTY or VT_ERROR. */
inline bool OrvIsMissingKey(const VARIANT* key) { return !key || V_VT(key) == VT_EMPTY || V_VT(key) == VT_ERROR; }

/* An item object. */
inline bool OrvIsObjectKey(const VARIANT* key) { return V_VT(key) == VT_DISPATCH || V_VT(key) == VT_UNKNOWN; }

#endif
