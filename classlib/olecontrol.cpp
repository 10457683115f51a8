#include "classlib/olecontrol.h"

void COleControl::ThrowError(HRESULT status, UINT descriptionId, UINT helpId)
{
    OrvThrowDispatchStatus(status, descriptionId, helpId);
}

void COleControl::ThrowError(HRESULT status, const std::wstring& description, UINT helpId)
{
    OrvThrowDispatchStatus(status, description, helpId);
}
