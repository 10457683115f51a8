// metafile_records.h -- the mapping a Windows metafile records, read back
// by enumerating its records.
#pragma once

#include <windows.h>

#include <vector>

// Enumerating a metafile fills one of these through RecordedMappingProc, which gets the
// structure's address as its callback parameter. Each mapping record raises its count, and the map
// mode, window origin and window extent also keep their latest value, while viewport records are
// only counted.
struct RecordedMapping {
    int mapModes = 0;               // SetMapMode records
    int lastMapMode = 0;
    int windowOrgs = 0, windowExts = 0, viewportOrgs = 0, viewportExts = 0;
    POINT windowOrg = {0, 0};       // the last of each
    SIZE windowExt = {0, 0};
    int records = 0;                // every record
};

inline int CALLBACK RecordedMappingProc(HDC, HANDLETABLE*, METARECORD* r, int, LPARAM data)
{
    RecordedMapping* m = reinterpret_cast<RecordedMapping*>(data);
    m->records++;
    switch (r->rdFunction) {
    case META_SETMAPMODE:
        m->mapModes++;
        // Record parameters are unsigned 16-bit words, so the cast restores the sign: 0xFFFB reads
        // as -5.
        m->lastMapMode = (short)r->rdParm[0];
        break;
    case META_SETWINDOWORG:     // parameters y, x
        m->windowOrgs++;
        m->windowOrg = {(short)r->rdParm[1], (short)r->rdParm[0]};
        break;
    case META_SETWINDOWEXT:
        m->windowExts++;
        m->windowExt = {(short)r->rdParm[1], (short)r->rdParm[0]};
        break;
    case META_SETVIEWPORTORG:
        m->viewportOrgs++;
        break;
    case META_SETVIEWPORTEXT:
        m->viewportExts++;
        break;
    default:
        break;
    }
    // A zero return would stop the enumeration before the remaining records are counted.
    return 1;
}

inline RecordedMapping ReadRecordedMapping(HMETAFILE mf)
{
    RecordedMapping m;
    HDC screen = GetDC(nullptr);
    // EnumMetaFile makes all its callbacks before it returns, so the address of a local is valid
    // for each of them.
    EnumMetaFile(screen, mf, RecordedMappingProc, reinterpret_cast<LPARAM>(&m));
    ReleaseDC(nullptr, screen);
    return m;
}
