/* The control's properties and methods (_DPlexa). */
#include "control/ctrl.h"

#include "classlib/module.h"
#include "control/enumcheck.h"
#include "control/errors.h"

#include "control/namedwriter.h"

#include "interact.h"

/* ---- properties ---- */

BOOL COrv3dCtrl::GetIsDoubleBuffered() { return GetChartValue(DOUBLE_BUFFER) ? TRUE : FALSE; }

void COrv3dCtrl::SetIsDoubleBuffered(BOOL value)
{
    // Any nonzero value is stored as 1; a caller passing -1, the VARIANT_BOOL true, gives the same
    // chart value as one passing 1.
    SetChartValue(DOUBLE_BUFFER, value ? 1 : 0);
    SetModifiedAndRepaint(TRUE);
}

void COrv3dCtrl::SetErrorOffset(long offset)
{
    /* The base is the module's: it must keep base + code inside a status. */
    if (!OrvSetErrorBase(offset))
        OrvThrowError(this, tqErrorOutOfRange);
    // Reached only once the module has taken the base, so a refused offset leaves the stored one
    // and the modified flag as they were.
    m_errorOffset = offset;
    SetModifiedAndRepaint(TRUE);
}

short COrv3dCtrl::GetPreviewMethod() { return (short)GetChartValue(PREVIEW_METHOD); }

void COrv3dCtrl::SetPreviewMethod(long method)
{
    // The check sees the full long before it is cut to a short. Cast first, 65537 would turn into
    // 1 and could pass as a legal method.
    CheckEnumValue(ORV_ENUM_PREVIEW_METHOD, method, TRUE);
    SetChartValue(PREVIEW_METHOD, (short)method);
}

void COrv3dCtrl::SetAllowUserChanges(BOOL allow)
{
    m_allowUserChanges = allow ? TRUE : FALSE;
    SetModifiedAndRepaint(TRUE);
}

BOOL COrv3dCtrl::GetUseTrueType() { return GetChartValue(USE_TRUETYPE) ? TRUE : FALSE; }

void COrv3dCtrl::SetUseTrueType(BOOL value)
{
    SetChartValue(USE_TRUETYPE, value ? 1 : 0);
    SetModifiedAndRepaint(TRUE);
}

short COrv3dCtrl::GetFontRotation() { return (short)GetChartValue(FONT_ROTATION); }

void COrv3dCtrl::SetFontRotation(long rotation)
{
    CheckEnumValue(ORV_ENUM_FONT_ROTATION, rotation, TRUE);
    SetChartValue(FONT_ROTATION, (short)rotation);
    SetModifiedAndRepaint(TRUE);
}

void COrv3dCtrl::SetPropertyPageHelpfile(const std::wstring& file)
{
    m_propPageHelpfile = file;
    SetModifiedAndRepaint(TRUE);
}

/* ---- methods ---- */

void COrv3dCtrl::CallAction(short action, long x, long y)
{
    CheckEnumValue(ORV_ENUM_ACTION, action, TRUE);
    Orv3dDoAction(m_graph, action, (int)x, (int)y);
}

void COrv3dCtrl::Reset()
{
    // The exchange comes first so that whoever is notified reads the default values; if it throws,
    // no notification goes out.
    OnResetState();
    NotifyAllPropertiesChanged();
}

void COrv3dCtrl::AboutBox()
{
    std::wstring text = GetUserTypeName();
    OrvMessageBox(text.c_str(), MB_OK | MB_ICONINFORMATION);
}

/* ---- named form ---- */

void COrv3dCtrl::WriteNamedProperties(COrvWriterContext& tree)
{
    /* A consumer replaying these values batches the chart for the whole
     * replay. */
    WriteNamedBoolAlways(tree, L"IsBatched", TRUE);
    // The trailing TRUE, FALSE and, for FontRotation, 2 are the same defaults ExchangeOwnValues
    // uses, and have to change with them.
    WriteNamedBool(tree, L"IsDoubleBuffered", GetIsDoubleBuffered(), TRUE);
    WriteNamedBool(tree, L"UseTrueType", GetUseTrueType(), FALSE);
    struct Child {
        const wchar_t* member;
        COrvCmdTarget* object;
    };
    // The action maps are written here although the archive form leaves them out. The array order
    // is the order in which the children are written.
    const Child children[] = {
        { L"ChartGroups", &m_chartGroups }, { L"ChartArea", &m_chartArea }, { L"Header", &m_header },
        { L"Footer", &m_footer },           { L"Legend", &m_legend },       { L"Interior", &m_interior },
        { L"Border", &m_border },           { L"ChartLabels", &m_chartLabels }, { L"ActionMaps", &m_actionMaps },
    };
    for (const Child& c : children)
        c.object->SaveChildToBag(tree, c.member, c.object);
    // Closes the batch opened by the first value; without it a consumer replaying the list would
    // leave its chart batched.
    WriteNamedBoolAlways(tree, L"IsBatched", FALSE);
    WriteEnumFontRotation(tree, L"FontRotation", GetFontRotation(), 2);
}
