/*
 * Fills a version triple from a loading exchange; the stored word is split first and alone decides
 * whether a revision is exchanged.
 */
#include "control/version.h"

#include "classlib/propexchange.h"

void COrvVersion::Load(CPropExchange* px, short defaultRevision)
{
    if (!px || !px->IsLoading())
        return;
    DWORD stored = px->GetVersion();
    m_major = HIWORD(stored);
    m_minor = LOWORD(stored);
    short revision = 0;
    if (stored >= 0x00010001) {
        revision = defaultRevision;
        PX_Short(px, L"_Revision", revision, defaultRevision);
    }
    m_revision = (WORD)revision;
}
