/*
 * Answers for the control's safety options by asking the owner whether it has the interface, then
 * reading or setting flags held outside this part through a pointer. The flags are not kept per
 * interface: an option turned on through one is reported for all.
 */
#include "control/safetypart.h"

STDMETHODIMP COrvObjectSafetyPart::GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled)
{
    if (!supported || !enabled)
        return E_POINTER;
    *supported = 0;
    *enabled = 0;
    // Both results are already zero here, so a refused interface reports no options.
    if (!HasInterface(iid))
        return E_NOINTERFACE;
    *supported = INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;
    if (m_flags->untrustedCallers)
        *enabled |= INTERFACESAFE_FOR_UNTRUSTED_CALLER;
    if (m_flags->untrustedData)
        *enabled |= INTERFACESAFE_FOR_UNTRUSTED_DATA;
    return S_OK;
}

STDMETHODIMP COrvObjectSafetyPart::SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD options)
{
    if (!HasInterface(iid))
        return E_NOINTERFACE;
    if ((mask & INTERFACESAFE_FOR_UNTRUSTED_CALLER) && (options & INTERFACESAFE_FOR_UNTRUSTED_CALLER)) {
        m_flags->untrustedCallers = TRUE;
        return S_OK;
    }
    if ((mask & INTERFACESAFE_FOR_UNTRUSTED_DATA) && (options & INTERFACESAFE_FOR_UNTRUSTED_DATA)) {
        m_flags->untrustedData = TRUE;
        return S_OK;
    }
    return E_FAIL;
}
