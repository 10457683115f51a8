/* Runs a piece of a page or dialog that may raise, and gives the text of
 * what it raised for a message box. */
#ifndef ORV_PAGES_GUARDED_H
#define ORV_PAGES_GUARDED_H

#include <new>
#include <string>

#include "classlib/exceptions.h"
#include "classlib/strids.h"
#include "pages/pageutil.h"

/* Runs `f`; false with the failure's text when it raised. */
template <class F>
bool OrvRunGuarded(F&& f, std::wstring* failure)
{
    try {
        f();
        return true;
    } catch (const COrvMemoryException&) {
        *failure = LoadResString(ORV_IDS_NO_MEMORY);
    } catch (const COrvException& e) {
        *failure = e.Description().empty() ? LoadResString(ORV_IDS_INTERNAL_ERROR) : e.Description();
    } catch (const std::bad_alloc&) {
        *failure = LoadResString(ORV_IDS_NO_MEMORY);
    } catch (...) {
        *failure = LoadResString(ORV_IDS_INTERNAL_ERROR);
    }
    return false;
}

#endif
