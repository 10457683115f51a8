/*
 * Records the safety options a host turns on and combines them in IsSafe with the control's own
 * file restriction.
 */
#include "objects/datasafety.h"

#include "control/ctrlbase.h"
#include "objects/data.h"

STDMETHODIMP COrvDataSafetyPart::SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD options)
{
    if (!m_owner->GetInterface(iid))
        return E_NOINTERFACE;
    // With a mask of 3 and options of 1 only the caller option is turned on; options of 0 leave
    // nothing and fail.
    DWORD on = mask & options & (INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA);
    if (!on)
        return E_FAIL;
    if (on & INTERFACESAFE_FOR_UNTRUSTED_CALLER)
        m_set->untrustedCallers = TRUE;
    if (on & INTERFACESAFE_FOR_UNTRUSTED_DATA)
        m_set->untrustedData = TRUE;
    return S_OK;
}

bool CData::IsSafe() const
{
    return m_safety.Any() || m_keptSafe || (m_control && m_control->WritesNoFiles());
}

void CData::KeepSafetyOfControl()
{
    // The control's answer is copied into the object, so IsSafe still gives true once m_control is
    // null.
    if (m_control && m_control->WritesNoFiles())
        m_keptSafe = true;
}
