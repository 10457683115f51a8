#include "classlib/exceptions.h"
#include "classlib/module.h"

namespace {

std::wstring TextOr(UINT id, const wchar_t* fallback)
{
    std::wstring s = OrvLoadString(id);
    return s.empty() ? std::wstring(fallback) : s;
}

DWORD HelpContextFor(UINT descriptionId, UINT helpId)
{
    return helpId == (UINT)-1 ? descriptionId : helpId;
}

BSTR ToBstr(const std::wstring& s)
{
    return s.empty() ? nullptr : SysAllocStringLen(s.data(), (UINT)s.size());
}

void FillDefaults(OrvErrorRecord& rec)
{
    if (rec.helpFile.empty() && rec.helpContext != 0)
        rec.helpFile = OrvHelpFilePath();
    if (rec.source.empty())
        rec.source = OrvAppName();
}

}  // namespace

void OrvThrowComException(HRESULT status) { throw COrvComException(status); }

void OrvThrowMemoryException() { throw COrvMemoryException(); }

void OrvThrowDispatchException(WORD code, UINT descriptionId, UINT helpId)
{
    throw COrvDispatchException(code, E_FAIL, OrvLoadString(descriptionId), HelpContextFor(descriptionId, helpId));
}

void OrvThrowDispatchStatus(HRESULT status, UINT descriptionId, UINT helpId)
{
    throw COrvDispatchException(0, status, OrvLoadString(descriptionId), HelpContextFor(descriptionId, helpId));
}

void OrvThrowDispatchStatus(HRESULT status, const std::wstring& description, DWORD helpContext)
{
    throw COrvDispatchException(0, status, description, helpContext);
}

namespace {

/* A failure of the layer itself: no interface, a text of the layer's own. */
OrvErrorRecord DescribeLayerFailure(HRESULT status, UINT textId, const wchar_t* fallback)
{
    OrvErrorRecord rec;
    rec.status = status;
    rec.hasErrorInfo = true;
    rec.description = TextOr(textId, fallback);
    FillDefaults(rec);
    return rec;
}

}  // namespace

OrvErrorRecord OrvDescribeMemoryException()
{
    return DescribeLayerFailure(E_OUTOFMEMORY, ORV_IDS_NO_MEMORY, L"Insufficient memory to perform operation.");
}

OrvErrorRecord OrvDescribeUnexpectedException()
{
    return DescribeLayerFailure(E_UNEXPECTED, ORV_IDS_INTERNAL_ERROR, L"Internal application error.");
}

OrvErrorRecord OrvDescribeException(const COrvException& e, REFIID iid)
{
    if (dynamic_cast<const COrvMemoryException*>(&e))
        return OrvDescribeMemoryException();
    if (const auto* com = dynamic_cast<const COrvComException*>(&e)) {
        OrvErrorRecord rec;
        rec.status = com->Status();
        return rec;
    }
    const auto* disp = dynamic_cast<const COrvDispatchException*>(&e);
    if (!disp)
        return OrvDescribeUnexpectedException();
    OrvErrorRecord rec;
    rec.hasErrorInfo = true;
    rec.code = disp->Code();
    /* The code is 16 bits wide; the status keeps it inside the code field
     * so that it never reaches the facility bits. */
    rec.status = rec.code != 0 ? (HRESULT)(0x80040000u | ((rec.code + 0x200u) & 0xFFFFu)) : disp->Status();
    rec.iid = iid;
    rec.description = disp->Description();
    rec.helpContext = disp->HelpContext();
    rec.helpFile = disp->HelpFile();
    rec.source = disp->Source();
    FillDefaults(rec);
    return rec;
}

void OrvSetThreadErrorInfo(const OrvErrorRecord& rec)
{
    if (!rec.hasErrorInfo)
        return;
    ICreateErrorInfo* create = nullptr;
    if (FAILED(CreateErrorInfo(&create)) || !create)
        return;
    create->SetGUID(rec.iid);
    create->SetDescription(const_cast<LPOLESTR>(rec.description.c_str()));
    create->SetHelpContext(rec.helpContext);
    create->SetHelpFile(const_cast<LPOLESTR>(rec.helpFile.c_str()));
    create->SetSource(const_cast<LPOLESTR>(rec.source.c_str()));
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info))) && info) {
        SetErrorInfo(0, info);
        info->Release();
    }
    create->Release();
}

HRESULT OrvExcepInfoStatus(const OrvErrorRecord& rec)
{
    if (rec.code != 0)
        return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, rec.code);
    return FAILED(rec.status) ? rec.status : E_FAIL;
}

void OrvFillExcepInfo(const OrvErrorRecord& rec, EXCEPINFO* info)
{
    if (!info)
        return;
    ZeroMemory(info, sizeof *info);
    /* One code only, and always the status: script hosts read the status
     * alone (a 16-bit code travels inside it, as a control's errors do). */
    info->wCode = 0;
    info->scode = OrvExcepInfoStatus(rec);
    info->bstrSource = ToBstr(rec.source);
    info->bstrDescription = ToBstr(rec.description);
    info->bstrHelpFile = ToBstr(rec.helpFile);
    info->dwHelpContext = rec.helpContext;
}

HRESULT OrvExceptionToErrorInfo(REFIID iid, const COrvException& e)
{
    OrvErrorRecord rec = OrvDescribeException(e, iid);
    OrvSetThreadErrorInfo(rec);
    return rec.status;
}

OrvErrorRecord OrvRecordFromExcepInfo(EXCEPINFO* info)
{
    OrvErrorRecord rec;
    if (!info)
        return rec;
    if (info->pfnDeferredFillIn) {
        info->pfnDeferredFillIn(info);
        info->pfnDeferredFillIn = nullptr;
    }
    rec.hasErrorInfo = true;
    rec.code = info->scode == 0 ? info->wCode : 0;
    rec.status = info->scode != 0 ? info->scode : E_FAIL;
    auto text = [](BSTR b) { return b ? std::wstring(b, SysStringLen(b)) : std::wstring(); };
    rec.description = text(info->bstrDescription);
    rec.source = text(info->bstrSource);
    rec.helpFile = text(info->bstrHelpFile);
    rec.helpContext = info->dwHelpContext;
    return rec;
}
