/* What the object model's classes share: the base, the type library's
 * declarations, the error-information part and the dual part shape. */
#ifndef ORV_OBJECTS_OBJECTPARTS_H
#define ORV_OBJECTS_OBJECTPARTS_H

#include <string>

#include "plexa.h"

#include "classlib/errorinfopart.h"
#include "control/dualexcept.h"
#include "control/orvcmdtarget.h"

/* A dual part with nothing but IDispatch yet. */
#define ORV_OBJECT_DUAL_PART(Part, Itf)                                         \
    class Part : public COrvDualPart<Itf> {                                     \
    public:                                                                     \
        explicit Part(CCmdTarget* owner) : COrvDualPart<Itf>(owner) {}          \
    };

#endif
