/* The control's persistence: the version block, the chart archive, the
 * property-bag form, reset, and the chart files of Save, Load and LoadURL.
 *
 * Every saved state starts with the version block.  The chart archive (the
 * form of streams, storages, memory, history, chart files and the bag's
 * "ControlProperties") follows it with the children, in a fixed order, and
 * the control's own values, each read only from the version that first
 * wrote it.  A load is one unit: the chart is batched while it runs, and
 * when it fails the state from before it comes back whole.
 */
#include "control/ctrl.h"

#include "classlib/module.h"
#include "classlib/pxcontexts.h"
#include "control/chartform.h"
#include "control/diskfiles.h"
#include "control/loadscope.h"
#include "control/urlfetch.h"
#include "actions.h"

namespace {

/* The chart's action list as it stands, newest entry first. */
struct ActionEntry {
    int message, modifier, key, action;
    bool operator==(const ActionEntry& o) const
    {
        return message == o.message && modifier == o.modifier && key == o.key && action == o.action;
    }
};

std::vector<ActionEntry> ActionListOf(Orv3dGraph* chart)
{
    std::vector<ActionEntry> list;
    if (!chart)
        return list;
    for (const Orv3dActionMap* e = Orv3dGetActionMaps(chart); e; e = e->next)
        list.push_back({ e->message, e->modifier, e->key, e->action });
    return list;
}

/* Puts `list` back as the chart's whole action list, in its order (each
 * entry enters at the head, so the last goes in first). */
void PutActionList(Orv3dGraph* chart, const std::vector<ActionEntry>& list)
{
    Orv3dRemoveAllActionMaps(chart);
    for (auto e = list.rbegin(); e != list.rend(); ++e)
        Orv3dSetAction(chart, e->message, e->modifier, e->key, e->action);
}

const DWORD kVersionWord = 0x00080000; /* 8.0 */
const short kRevision = 7;
const UINT kArchiveBuffer = 4096;
const size_t kMaxErrorText = 2048;

[[noreturn]] void Refuse(const std::wstring& text)
{
    OrvMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    OrvThrowArchiveException(COrvArchiveException::badSchema);
}

/* The message a failure of a download step leaves for the user. */
std::wstring ErrorTextOf(const COrvException& e)
{
    std::wstring text = e.Description();
    if (text.size() > kMaxErrorText)
        text.resize(kMaxErrorText);
    return text;
}

/* The wait cursor while a download runs. */
struct WaitCursor {
    HCURSOR old;
    /* IDC_WAIT */
    WaitCursor() : old(SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32514)))) {}
    ~WaitCursor() { SetCursor(old); }
};

}  // namespace

/* ---- the version block ---- */

void COrv3dCtrl::ExchangeVersionBlob(CPropExchange* px, BOOL identity)
{
    DWORD version = kVersionWord;
    px->ExchangeVersion(version, kVersionWord, true);
    if (px->IsLoading()) {
        m_loadedVersion.Load(px, kRevision);
        if (m_loadedVersion > OrvVersions::Current)
            Refuse(OrvLoadString(ORV_IDS_NEWER_CHART));
    } else {
        short revision = kRevision;
        PX_Short(px, L"_Revision", revision);
    }
    if (identity) {
        std::wstring id = OrvChartIdentity();
        if (!px->IsLoading()) {
            PX_String(px, L"ChartID", id, std::wstring());
        } else if (!(m_loadedVersion < OrvVersions::V2_0_0) && !m_resetting) {
            std::wstring stored;
            PX_String(px, L"ChartID", stored, std::wstring());
            if (stored != id)
                Refuse(ORV_FOREIGN_CHART_TEXT);
        }
    }
    ExchangeExtent(px);
    ExchangeStockProps(px);
}

void COrv3dCtrl::ExchangeStockProps(CPropExchange* px) { COleControl::ExchangeStockProps(px, 0); }

/* ---- the whole chart ---- */

void COrv3dCtrl::ExchangeChartProperties(CPropExchange* px)
{
    COrvChartLoadScope scope(*this, m_loadNesting, px->IsLoading());
    ExchangeVersionBlob(px, TRUE);
    COrvCmdTarget* const children[] = { &m_chartArea, &m_border, &m_interior,     &m_chartGroups,
                                        &m_header,    &m_footer, &m_legend,       &m_chartLabels };
    for (COrvCmdTarget* child : children)
        child->PropExchange(px);
    ExchangeOwnValues(px);
    /* The surface's mesh filters meet the data they were saved with. */
    if (px->IsLoading())
        m_chartArea.Surface().ApplyLoadedFilters();
    /* The action maps are not persisted: a chart that loaded has the
     * default table.  Only a load that went through changes it, and putting
     * back the state a failed load found leaves the host's table alone. */
    if (px->IsLoading() && m_aside != Aside::Restoring)
        m_actionMaps.RestoreDefaults();
    scope.Finish();
}

void COrv3dCtrl::ExchangeOwnValues(CPropExchange* px)
{
    const bool loading = px->IsLoading();
    /* A value a state of `since` and later carries. */
    auto carried = [&](const COrvVersion& since) { return !loading || !(m_loadedVersion < since); };
    /* Exchanges a value from `since` on; an older state gives the default. */
    auto since = [&](const COrvVersion& version, const wchar_t* name, VARTYPE vt, auto& value, const auto& def) {
        if (carried(version))
            px->ExchangeProp(name, vt, &value, &def);
        else
            value = def;
    };

    BOOL doubleBuffered = GetIsDoubleBuffered();
    PX_Bool(px, L"IsDoubleBuffered", doubleBuffered, TRUE);
    if (loading)
        SetIsDoubleBuffered(doubleBuffered);

    /* An older state leaves the preview method as it is. */
    if (carried(OrvVersions::V1_1_1)) {
        short preview = GetPreviewMethod();
        PX_Short(px, L"PreviewMethod", preview, 0);
        if (loading)
            SetPreviewMethod(preview);
    }

    BOOL allow = m_allowUserChanges;
    since(OrvVersions::V1_1_3, L"AllowUserChanges", VT_BOOL, allow, (BOOL)TRUE);
    BOOL trueType = GetUseTrueType();
    since(OrvVersions::V6_0_1, L"UseTrueType", VT_BOOL, trueType, (BOOL)FALSE);
    short rotation = GetFontRotation();
    since(OrvVersions::V7_0_2, L"FontRotation", VT_I2, rotation, (short)2);
    std::wstring helpFile = m_propPageHelpfile;
    since(OrvVersions::V8_0_6, L"PropertyPageHelpfile", VT_BSTR, helpFile, std::wstring());
    if (loading) {
        SetAllowUserChanges(allow);
        SetUseTrueType(trueType);
        SetFontRotation(rotation);
        SetPropertyPageHelpfile(helpFile);
    }
}

template <class Body>
void COrv3dCtrl::LoadKeepingState(Body&& body)
{
    /* What the copy is doing, for the scope, and the value blocks it
     * holds by reference while it does it. */
    struct AsideScope {
        Aside& state;
        COrvKeptBlocks*& slot;
        AsideScope(Aside& s, Aside now, COrvKeptBlocks*& kept, COrvKeptBlocks* blocks) : state(s), slot(kept)
        {
            state = now;
            slot = blocks;
        }
        ~AsideScope()
        {
            state = Aside::None;
            slot = nullptr;
        }
    };
    /* The grids' values stay in their blocks, held by the copy: the load
     * writes values into blocks of its own, so the copy costs no copy of
     * the values. */
    COrvKeptBlocks kept;
    CMemFile before(1024);
    const std::vector<ActionEntry> actions = ActionListOf(m_graph);
    {
        /* The copy writes no data file (the load may read that file) and
         * holds such values itself. */
        AsideScope aside(m_aside, Aside::Saving, m_kept, &kept);
        CArchive ar(&before, CArchive::store, kArchiveBuffer);
        CArchivePropExchange px(ar);
        ExchangeChartProperties(&px);
    }
    try {
        body();
    } catch (...) {
        /* The state saved a moment ago is this version's own: it loads. */
        try {
            AsideScope aside(m_aside, Aside::Restoring, m_kept, &kept);
            before.SeekToBegin();
            CArchive ar(&before, CArchive::load, kArchiveBuffer);
            CArchivePropExchange px(ar);
            ExchangeChartProperties(&px);
        } catch (...) {
        }
        /* A part of the load that went through (a bag's DataPath) may have
         * put the default table in: the host's own comes back. */
        try {
            if (m_graph && !(ActionListOf(m_graph) == actions)) {
                PutActionList(m_graph, actions);
                m_actionMaps.Init(this, this, m_graph, ORV_OWNER_ACTION_MAPS);
            }
        } catch (...) {
        }
        throw;
    }
}

void COrv3dCtrl::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CArchivePropExchange px(ar);
        ExchangeChartProperties(&px);
        return;
    }
    LoadKeepingState([&] {
        CArchivePropExchange px(ar);
        ExchangeChartProperties(&px);
    });
    NotifyAllPropertiesChanged();
    InvalidateUnlessBatched(nullptr);
}

void COrv3dCtrl::OnResetState()
{
    m_resetting = TRUE;
    try {
        CResetPropExchange px;
        ExchangeChartProperties(&px);
    } catch (...) {
        m_resetting = FALSE;
        throw;
    }
    m_resetting = FALSE;
    InvalidateUnlessBatched(nullptr);
}

/* ---- the property bag ---- */

void COrv3dCtrl::DoPropExchange(CPropExchange* px)
{
    if (!px->IsLoading()) {
        ExchangeVersionBlob(px, FALSE);
        CMemFile archive(1024);
        {
            CArchive ar(&archive, CArchive::store, kArchiveBuffer);
            Serialize(ar);
            ar.Close();
        }
        PX_String(px, L"DataPath", m_dataPath, std::wstring());
        std::vector<BYTE> blob;
        try {
            blob = OrvFrameChartBlob(archive.Data(), archive.GetLength());
        } catch (const COrvMemoryException&) {
            /* No room for the blob: the other values are written. */
            return;
        }
        PX_Blob(px, L"ControlProperties", blob);
        return;
    }
    LoadKeepingState([&] {
        ExchangeVersionBlob(px, FALSE);
        const COrvVersion stored = m_loadedVersion;
        if (!(stored < OrvVersions::V5_0_3)) {
            /* The path is loaded from, but does not become the property. */
            std::wstring path;
            PX_String(px, L"DataPath", path, std::wstring());
            if (!path.empty())
                LoadURL(path);
        }
        std::vector<BYTE> blob;
        if (PX_Blob(px, L"ControlProperties", blob)) {
            OrvBlobSpan span = OrvChartInBlob(blob, stored < OrvVersions::V1_1_2);
            CMemFile file(blob.data() + span.offset, span.size);
            CArchive ar(&file, CArchive::load, kArchiveBuffer);
            Serialize(ar);
            ar.Close();
        }
    });
}

/* ---- chart files ---- */

BOOL COrv3dCtrl::Save(const std::wstring& file)
{
    if (WritesNoFiles())
        return FALSE;
    COrvBesideFile out;
    if (!out.Open(file))
        return FALSE;
    {
        CArchive ar(&out, CArchive::store, kArchiveBuffer);
        Serialize(ar);
        ar.Close();
    }
    return out.Commit() ? TRUE : FALSE;
}

BOOL COrv3dCtrl::Load(const std::wstring& file)
{
    /* A script on a page reads no local or shared path. */
    if (WritesNoFiles())
        return FALSE;
    COrvHandleFile in;
    if (!in.OpenForReading(file))
        return FALSE;
    try {
        CArchive ar(&in, CArchive::load, kArchiveBuffer);
        Serialize(ar);
        ar.Close();
    } catch (const COrvArchiveException&) {
        SetIsBatched(FALSE);
        m_loadNesting = 0;
        return FALSE;
    }
    return TRUE;
}

BOOL COrv3dCtrl::DownloadChart(const std::wstring& url, std::wstring& error)
{
    COrvTempFile temp;
    if (!temp.Create())
        return FALSE;
    const std::wstring id = OrvChartIdentity();
    OrvFetchResult got = OrvFetchUrl(url, temp, [&](const BYTE* data, size_t n) {
        return OrvLooksLikeChart(data, n, id);
    });
    error = got.error;
    if (got.status != ORV_FETCH_OK || got.bytes == 0)
        return FALSE;
    temp.Rewind();
    CArchive ar(&temp, CArchive::load, kArchiveBuffer);
    Serialize(ar);
    ar.Close();
    return TRUE;
}

BOOL COrv3dCtrl::LoadURL(const std::wstring& url)
{
    if (url.empty())
        return FALSE;
    BOOL loaded = FALSE;
    std::wstring error;
    /* Marked safe for scripting: the web, and nothing of this machine. */
    const bool allowed = !WritesNoFiles() || OrvIsWebUrl(url);
    if (allowed && !m_urlBusy) {
        /* The mark and the cursor go on every path, an exception's too. */
        struct Busy {
            BOOL& flag;
            explicit Busy(BOOL& f) : flag(f) { flag = TRUE; }
            ~Busy() { flag = FALSE; }
        } busy(m_urlBusy);
        WaitCursor wait;
        try {
            loaded = DownloadChart(url, error);
        } catch (const COrvException& e) {
            error = ErrorTextOf(e);
        } catch (const std::bad_alloc&) {
            error = OrvLoadString(ORV_IDS_NO_MEMORY);
        }
    }
    if (loaded)
        return TRUE;
    if (AmbientUserMode() && !IsInHtmlDocument())
        return FALSE;
    if (error.empty())
        error = OrvLoadString(ORV_IDS_FILE_ACCESS_ERROR);
    OrvMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void COrv3dCtrl::SetDataPath(const std::wstring& path)
{
    if (!path.empty() && LoadURL(path))
        m_dataPath = path;
    else
        m_dataPath.clear();
    SetModifiedAndRepaint(TRUE);
}
