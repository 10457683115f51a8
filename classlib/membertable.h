/* What the dispatch layer asks of the members of a vtable interface: read
 * once from the interface's type information and kept for the life of the
 * process, as the module keeps the type information itself. */
#ifndef ORV_CLASSLIB_MEMBERTABLE_H
#define ORV_CLASSLIB_MEMBERTABLE_H

#include <windows.h>
#include <oaidl.h>

#include <vector>

/* How a dispatch call's value of a type differs from the vtable's: an
 * OLE_COLOR (an alias of the standard type library) is a colour; a 16-bit
 * integer, or an alias of one, is short. */
enum class OrvValueKind { Plain, Color, Short };

struct OrvMember {
    DISPID id;
    INVOKEKIND invkind;
    UINT takes;          /* the arguments a caller may give */
    UINT optional;       /* those of them that are optional or have a default */
    bool varargs;        /* a variable argument list after the fixed ones */
    bool returnsObject;  /* the result is an object (its default member may take more arguments) */
    OrvValueKind result;
    std::vector<OrvValueKind> params;  /* the kinds of the caller's arguments, in order */
};

/* The first member `id` of `info` that `flags` can call, as the type
 * information's own Invoke finds it; null when there is none, or when the
 * table of `info` could not be made (no memory). */
const OrvMember* OrvFindMember(ITypeInfo* info, DISPID id, WORD flags);

#endif
