/* IPlexa_Dual: the control's members through a vtable, each inside the
 * member guard. */
#include "control/ctrl_parts.h"

#define DUAL COrv3dCtrl::XDual
#define IID_DUAL IID_IPlexa_Dual

namespace {

BOOL Flag(VARIANT_BOOL value) { return value ? TRUE : FALSE; }

}  // namespace

ORV_DUAL_BOOL_PROPERTY(DUAL, IID_DUAL, IsBatched, GetIsBatched, SetIsBatched)
ORV_DUAL_BOOL_PROPERTY(DUAL, IID_DUAL, IsDoubleBuffered, GetIsDoubleBuffered, SetIsDoubleBuffered)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, Header, ITitle_Dual, IID_ITitle_Dual, GetHeader)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, Footer, ITitle_Dual, IID_ITitle_Dual, GetFooter)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, Legend, ILegend_Dual, IID_ILegend_Dual, GetLegend)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, Border, IBorder_Dual, IID_IBorder_Dual, GetBorder)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, Interior, IInterior_Dual, IID_IInterior_Dual, GetInterior)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, ChartArea, IChartArea_Dual, IID_IChartArea_Dual, GetChartArea)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, ChartGroups, IChartGroupCollection_Dual, IID_IChartGroupCollection_Dual,
                    GetChartGroups)
ORV_DUAL_VALUE_PROPERTY(DUAL, IID_DUAL, ErrorOffset, LONG, long, GetErrorOffset, SetErrorOffset)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, ChartLabels, IChartLabelCollection_Dual, IID_IChartLabelCollection_Dual,
                    GetChartLabels)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, ActionMaps, IActionMapCollection_Dual, IID_IActionMapCollection_Dual,
                    GetActionMaps)
ORV_DUAL_VALUE_PROPERTY(DUAL, IID_DUAL, PreviewMethod, PreviewMethodConstants, long, GetPreviewMethod,
                        SetPreviewMethod)
ORV_DUAL_BOOL_PROPERTY(DUAL, IID_DUAL, AllowUserChanges, GetAllowUserChanges, SetAllowUserChanges)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, ChartDispatch, IDispatch, IID_IDispatch, GetChartDispatch)
ORV_DUAL_STRING_PROPERTY(DUAL, IID_DUAL, DataPath, GetDataPath, SetDataPath)
ORV_DUAL_STRING_PROPERTY(DUAL, IID_DUAL, PropertyPageHelpfile, GetPropertyPageHelpfile, SetPropertyPageHelpfile)
ORV_DUAL_OBJECT_GET(DUAL, IID_DUAL, CBorder, IBorder_Dual, IID_IBorder_Dual, GetBorder)
ORV_DUAL_BOOL_PROPERTY(DUAL, IID_DUAL, UseTrueType, GetUseTrueType, SetUseTrueType)
ORV_DUAL_VALUE_PROPERTY(DUAL, IID_DUAL, FontRotation, FontRotationConstants, long, GetFontRotation,
                        SetFontRotation)

STDMETHODIMP DUAL::get_hWnd(LONG* value)
{
    return OrvDualGetValue(m_owner, IID_DUAL, value, [&] { return This()->GetHwndProperty(); });
}

STDMETHODIMP DUAL::Refresh()
{
    return OrvDualGuard(m_owner, IID_DUAL, [&] { This()->Refresh(); });
}

STDMETHODIMP DUAL::Load(BSTR file, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result, [&] { return This()->Load(OrvBstrText(file)); });
}

STDMETHODIMP DUAL::Save(BSTR file, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result, [&] { return This()->Save(OrvBstrText(file)); });
}

STDMETHODIMP DUAL::CallAction(ActionConstants action, LONG x, LONG y)
{
    return OrvDualGuard(m_owner, IID_DUAL, [&] { This()->CallAction((short)action, x, y); });
}

STDMETHODIMP DUAL::DrawToDC(LONG hdc, FormatConstants format, ScaleConstants scale, LONG left, LONG top, LONG width,
                            LONG height, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result, [&] {
        return This()->DrawToDC(hdc, (short)format, (short)scale, left, top, width, height);
    });
}

STDMETHODIMP DUAL::PrintChart(FormatConstants format, ScaleConstants scale, LONG left, LONG top, LONG width,
                              LONG height, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result, [&] {
        return This()->PrintChart((short)format, (short)scale, left, top, width, height);
    });
}

STDMETHODIMP DUAL::CopyToClipboard(FormatConstants format, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result, [&] { return This()->CopyToClipboard((short)format); });
}

STDMETHODIMP DUAL::DrawToFile(BSTR file, FormatConstants format, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result,
                          [&] { return This()->DrawToFile(OrvBstrText(file), (short)format); });
}

STDMETHODIMP DUAL::ShowChartEditorElement(short element, VARIANT_BOOL show, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result,
                          [&] { return This()->ShowChartEditorElement(element, Flag(show)); });
}

STDMETHODIMP DUAL::IsChartEditorElementVisible(short element, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result, [&] { return This()->IsChartEditorElementVisible(element); });
}

STDMETHODIMP DUAL::LoadURL(BSTR url, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result, [&] { return This()->LoadURL(OrvBstrText(url)); });
}

STDMETHODIMP DUAL::SaveImageAsJpeg(BSTR file, LONG quality, VARIANT_BOOL gray, VARIANT_BOOL optimize,
                                   VARIANT_BOOL progressive, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result, [&] {
        return This()->SaveImageAsJpeg(OrvBstrText(file), quality, Flag(gray), Flag(optimize), Flag(progressive));
    });
}

STDMETHODIMP DUAL::SaveImageAsPng(BSTR file, VARIANT_BOOL interlace, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, IID_DUAL, result,
                          [&] { return This()->SaveImageAsPng(OrvBstrText(file), Flag(interlace)); });
}

STDMETHODIMP DUAL::AboutBox()
{
    return OrvDualGuard(m_owner, IID_DUAL, [&] { This()->AboutBox(); });
}

STDMETHODIMP DUAL::ValidateInstance(BSTR name)
{
    return OrvDualGuard(m_owner, IID_DUAL, [&] { This()->ValidateInstance(OrvBstrText(name)); });
}

STDMETHODIMP DUAL::SaveImageAsJpegBytes(LONG quality, VARIANT_BOOL gray, VARIANT_BOOL optimize,
                                        VARIANT_BOOL progressive, VARIANT* result)
{
    return OrvDualGetVariant(m_owner, IID_DUAL, result, [&] {
        return This()->SaveImageAsJpegBytes(quality, Flag(gray), Flag(optimize), Flag(progressive));
    });
}

STDMETHODIMP DUAL::SaveImageAsPngBytes(VARIANT_BOOL interlace, VARIANT* result)
{
    return OrvDualGetVariant(m_owner, IID_DUAL, result, [&] { return This()->SaveImageAsPngBytes(Flag(interlace)); });
}

STDMETHODIMP DUAL::SaveImageAsDibBytes(VARIANT* result)
{
    return OrvDualGetVariant(m_owner, IID_DUAL, result, [&] { return This()->SaveImageAsDibBytes(); });
}

STDMETHODIMP DUAL::Reset()
{
    return OrvDualGuard(m_owner, IID_DUAL, [&] { This()->Reset(); });
}

STDMETHODIMP DUAL::get_Font(IFontDisp** value)
{
    if (!value)
        return E_POINTER;
    *value = nullptr;
    return OrvDualGuard(m_owner, IID_DUAL, [&] { *value = This()->GetFont(); });
}

STDMETHODIMP DUAL::putref_Font(IFontDisp* value)
{
    return OrvDualGuard(m_owner, IID_DUAL, [&] { This()->SetFont(value); });
}
