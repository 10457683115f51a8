/* The chart archive that a given version writes for a chart at its
 * defaults, made without a file of that version: a control loads "its
 * defaults" through this exchange, which answers every value with its
 * default (the version block with the version asked for) and writes each
 * value it hands out, in the archive's form, in the order the control and
 * its objects ask for them.  Since every object asks only for what the
 * loaded version carries, the bytes are that version's.
 *
 * The bytes come in three parts: the version block up to the stock
 * properties, the children, and the control's own values. */
#ifndef ORV_TEST_STATE_RECORDER_H
#define ORV_TEST_STATE_RECORDER_H

#include <memory>
#include <string>
#include <vector>

#include "classlib/pxcontexts.h"
#include "classlib/pxvalue.h"
#include "control/chartform.h"
#include "control/ctrl.h"

class StateRecorder : public CPropExchange {
public:
    StateRecorder(WORD major, WORD minor, WORD revision)
        : CPropExchange(true, false), m_word(((DWORD)major << 16) | minor), m_revision((short)revision)
    {
        for (Part& p : m_parts) {
            p.ar = std::make_unique<CArchive>(&p.file, CArchive::store);
            p.px = std::make_unique<CArchivePropExchange>(*p.ar);
        }
    }

    bool ExchangeVersion(DWORD& version, DWORD, bool) override
    {
        version = m_version = m_word;
        DWORD word = m_word;
        return Now().ExchangeVersion(word, word, false);
    }
    bool ExchangeProp(const wchar_t* name, VARTYPE vt, void* value, const void* def) override
    {
        const std::wstring n = name;
        if (n == L"IsDoubleBuffered")
            m_at = 2;
        if (n == L"_Revision")
            *static_cast<short*>(value) = m_revision;
        else if (n == L"ChartID")
            *static_cast<std::wstring*>(value) = OrvChartIdentity();
        else if (def)
            OrvCopyPropValue(vt, value, def);
        Now().ExchangeProp(name, vt, value, def);
        if (n == L"_StockProps")
            m_at = 1;
        return true;
    }
    bool ExchangeBlobProp(const wchar_t* name, std::vector<BYTE>& blob) override
    {
        blob.clear();
        return Now().ExchangeBlobProp(name, blob);
    }
    bool ExchangeFontProp(const wchar_t* name, IFont*& font, const FONTDESC* def) override
    {
        OrvResetFont(font, def);
        return Now().ExchangeFontProp(name, font, def);
    }

    /* Part 0: the version block, extent and stock properties; 1: the
     * children; 2: the control's own values. */
    std::vector<BYTE> Bytes(int part)
    {
        Part& p = m_parts[part];
        if (p.ar) {
            p.px.reset();
            p.ar->Close();
            p.ar.reset();
        }
        return std::vector<BYTE>(p.file.Data(), p.file.Data() + p.file.GetLength());
    }

    /* The children of a chart at its defaults as `major.minor.revision`
     * writes them. */
    static std::vector<BYTE> Children(WORD major, WORD minor, WORD revision)
    {
        StateRecorder recorder(major, minor, revision);
        COrv3dCtrl* c = new COrv3dCtrl;
        c->ExchangeChartProperties(&recorder);
        c->ExternalRelease();
        return recorder.Bytes(1);
    }

private:
    struct Part {
        CMemFile file;
        std::unique_ptr<CArchive> ar;
        std::unique_ptr<CArchivePropExchange> px;
    };
    CArchivePropExchange& Now() { return *m_parts[m_at].px; }

    DWORD m_word;
    short m_revision;
    int m_at = 0;
    Part m_parts[3];
};

#endif
