/* The class layer's one exception hierarchy.
 *
 * Every failure raised inside an automation member is one of these (or a
 * std::bad_alloc, which counts as a memory exception).  The member guards of
 * dualguard.h turn them into a status code plus error information, so no C++
 * exception ever crosses a COM boundary.
 */
#ifndef ORV_CLASSLIB_EXCEPTIONS_H
#define ORV_CLASSLIB_EXCEPTIONS_H

#include <windows.h>
#include <oaidl.h>
#include <string>

#include "classlib/strids.h"

/* Base of every exception of the layer: a status and its error information. */
class COrvException {
public:
    explicit COrvException(HRESULT status = E_UNEXPECTED) : m_status(status) {}
    virtual ~COrvException() = default;

    HRESULT Status() const { return m_status; }
    const std::wstring& Description() const { return m_description; }
    DWORD HelpContext() const { return m_helpContext; }
    const std::wstring& HelpFile() const { return m_helpFile; }
    const std::wstring& Source() const { return m_source; }

    HRESULT m_status;
    std::wstring m_description;
    DWORD m_helpContext = 0;
    std::wstring m_helpFile;
    std::wstring m_source;
};

/* A plain COM failure: only its status travels back, with no error information. */
class COrvComException : public COrvException {
public:
    explicit COrvComException(HRESULT status) : COrvException(status) {}
};

/* Out of memory. */
class COrvMemoryException : public COrvException {
public:
    COrvMemoryException() : COrvException(E_OUTOFMEMORY) {}
};

/* An automation error with its description: either a 16-bit error code
 * (m_code != 0) or a full status (m_status) when the code is 0. */
class COrvDispatchException : public COrvException {
public:
    COrvDispatchException(WORD code, HRESULT status, std::wstring description, DWORD helpContext)
        : COrvException(status), m_code(code)
    {
        m_description = std::move(description);
        m_helpContext = helpContext;
    }
    WORD Code() const { return m_code; }

    WORD m_code;
};

/* What a client is told of a failure: the status and the error information. */
struct OrvErrorRecord {
    HRESULT status = S_OK;
    WORD code = 0;              /* dispatch exceptions with a 16-bit code only */
    GUID iid = GUID_NULL;       /* interface that raised it (GUID_NULL when none) */
    std::wstring description;
    std::wstring helpFile;
    std::wstring source;
    DWORD helpContext = 0;
    bool hasErrorInfo = false;  /* COM exceptions carry none */
};

[[noreturn]] void OrvThrowComException(HRESULT status);
[[noreturn]] void OrvThrowMemoryException();
/* A dispatch exception with a 16-bit code; the description comes from the
 * string table; a help id of (UINT)-1 makes the string id the help context. */
[[noreturn]] void OrvThrowDispatchException(WORD code, UINT descriptionId, UINT helpId = (UINT)-1);
/* A dispatch exception carrying a full status instead of a code. */
[[noreturn]] void OrvThrowDispatchStatus(HRESULT status, UINT descriptionId, UINT helpId = (UINT)-1);
[[noreturn]] void OrvThrowDispatchStatus(HRESULT status, const std::wstring& description, DWORD helpContext);

/* The record for an exception raised by a member of interface `iid`:
 * dispatch exceptions give 0x80040200 + code (or their status when the code
 * is 0) and carry `iid`; memory exceptions give E_OUTOFMEMORY and any other
 * exception E_UNEXPECTED, both with GUID_NULL.  Missing help file and source
 * are filled from the module (help file only when a help context is given). */
OrvErrorRecord OrvDescribeException(const COrvException& e, REFIID iid);
OrvErrorRecord OrvDescribeMemoryException();
OrvErrorRecord OrvDescribeUnexpectedException();

/* Makes the record the thread's error information (when it has any). */
void OrvSetThreadErrorInfo(const OrvErrorRecord& rec);

/* Fills an EXCEPINFO for Invoke (strings are fresh BSTRs the caller frees).
 * It is the one place an EXCEPINFO is filled, and it fills exactly one
 * code: scode.  A dispatch exception with a 16-bit code gives the status
 * 0x800A0000 + code (the form of a control's errors, so a script reads the
 * code as its error number); any other record its own status. */
void OrvFillExcepInfo(const OrvErrorRecord& rec, EXCEPINFO* info);
/* The scode OrvFillExcepInfo gives for a record. */
HRESULT OrvExcepInfoStatus(const OrvErrorRecord& rec);
/* The record of an EXCEPINFO filled by someone else (its deferred part
 * filled in first); the caller still frees its strings. */
OrvErrorRecord OrvRecordFromExcepInfo(EXCEPINFO* info);

/* Turns an exception into the thread's error information and the status a
 * dual member returns. */
HRESULT OrvExceptionToErrorInfo(REFIID iid, const COrvException& e);

#endif
