/*
 * Connects the COM properties of a nearest-point result to its stored fields; Row, Column and
 * Distance are kept as given, while SetRegion refuses a number outside -32768 to 32767 with an
 * error.
 */
#include "objects/dataindexresult.h"

ORV_OBJECT_INTERFACE_MAP(CDataIndexResult, IID_IPlexaDataIndexResult_Dual, DIID_IPlexaDataIndexResult)

#define RESULT_IID IID_IPlexaDataIndexResult_Dual
ORV_DUAL_VALUE_PROPERTY(CDataIndexResult::XDataIndexResult, RESULT_IID, Region, RegionConstants, long, GetRegion,
                        SetRegion)
ORV_DUAL_VALUE_PROPERTY(CDataIndexResult::XDataIndexResult, RESULT_IID, Row, long, long, GetRow, SetRow)
ORV_DUAL_VALUE_PROPERTY(CDataIndexResult::XDataIndexResult, RESULT_IID, Column, long, long, GetColumn, SetColumn)
ORV_DUAL_VALUE_PROPERTY(CDataIndexResult::XDataIndexResult, RESULT_IID, Distance, long, long, GetDistance,
                        SetDistance)
