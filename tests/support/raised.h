// What a call raised: runs it and catches the class layer's exceptions.
#ifndef PLEXA_TESTS_RAISED_H
#define PLEXA_TESTS_RAISED_H

#include <string>

#include "classlib/exceptions.h"

struct Raised {
    bool raised = false;
    HRESULT status = S_OK;   /* the exception's status (a COM exception's code) */
    WORD code = 0;           /* a dispatch exception's 16-bit code (0 with a status) */
    std::wstring text;
};

template <class Fn>
Raised RaisedBy(Fn&& fn)
{
    Raised r;
    try {
        fn();
    } catch (const COrvDispatchException& e) {
        r.raised = true;
        r.status = e.Status();
        r.code = e.Code();
        r.text = e.Description();
    } catch (const COrvException& e) {
        r.raised = true;
        r.status = e.Status();
    }
    return r;
}

#endif
