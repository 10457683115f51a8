/*
 * Maps the dual interface's X and Y properties straight onto the object's plain getters and
 * setters, without range checks.
 */
#include "objects/coordresult.h"

ORV_OBJECT_INTERFACE_MAP(CCoordResult, IID_IPlexaCoordResult_Dual, DIID_IPlexaCoordResult)

#define RESULT_IID IID_IPlexaCoordResult_Dual
ORV_DUAL_VALUE_PROPERTY(CCoordResult::XCoordResult, RESULT_IID, X, long, long, GetX, SetX)
ORV_DUAL_VALUE_PROPERTY(CCoordResult::XCoordResult, RESULT_IID, Y, long, long, GetY, SetY)
