/*
 * Connects the COM properties of a mapping result to its getters and setters; Region travels as a
 * long so that SetRegion can refuse a value such as 40000, which its 16-bit field cannot hold.
 */
#include "objects/datacoordresult.h"

ORV_OBJECT_INTERFACE_MAP(CDataCoordResult, IID_IPlexaDataCoordResult_Dual, DIID_IPlexaDataCoordResult)

#define RESULT_IID IID_IPlexaDataCoordResult_Dual
ORV_DUAL_VALUE_PROPERTY(CDataCoordResult::XDataCoordResult, RESULT_IID, Region, RegionConstants, long, GetRegion,
                        SetRegion)
ORV_DUAL_DOUBLE_PROPERTY(CDataCoordResult::XDataCoordResult, RESULT_IID, X, GetX, SetX)
ORV_DUAL_DOUBLE_PROPERTY(CDataCoordResult::XDataCoordResult, RESULT_IID, Y, GetY, SetY)
ORV_DUAL_DOUBLE_PROPERTY(CDataCoordResult::XDataCoordResult, RESULT_IID, Z, GetZ, SetZ)
