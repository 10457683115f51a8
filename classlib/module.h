/* Module state of an in-process server: instance and resource handles, the
 * lock count, string table access, the application name and help file, the
 * module's own type library, and the main-window and message-box seams that
 * tests replace so that no modal window ever opens while they run.
 */
#ifndef ORV_CLASSLIB_MODULE_H
#define ORV_CLASSLIB_MODULE_H

#include <windows.h>
#include <oaidl.h>
#include <string>

/* The module whose code this is (the DLL, or the program it is linked into). */
HINSTANCE OrvModuleInstance();
void OrvSetModuleInstance(HINSTANCE instance);
/* Full path of the module's file. */
std::wstring OrvModulePath();

/* Where strings and other resources are loaded from (the module by default). */
HINSTANCE OrvResourceHandle();
void OrvSetResourceHandle(HINSTANCE handle);

/* Lock count: live objects, outstanding class factory references and
 * LockServer calls.  The module may unload only when it is 0. */
LONG OrvLockModule();
LONG OrvUnlockModule();
LONG OrvModuleLockCount();

/* Keeps the module locked for as long as it lives (a member of every object
 * that must keep the server loaded). */
class COrvModuleLock {
public:
    COrvModuleLock() { OrvLockModule(); }
    COrvModuleLock(const COrvModuleLock&) { OrvLockModule(); }
    COrvModuleLock& operator=(const COrvModuleLock&) { return *this; }
    ~COrvModuleLock() { OrvUnlockModule(); }
};

/* A string of the string table; empty when there is none with that id. */
std::wstring OrvLoadString(UINT id);

/* The application name: the source of error information and the caption of
 * message boxes.  Defaults to the module's file name without extension. */
std::wstring OrvAppName();
void OrvSetAppName(const std::wstring& name);

/* The application's help file path (empty when none). */
std::wstring OrvHelpFilePath();
void OrvSetHelpFilePath(const std::wstring& path);

/* The main window that owns the module's message boxes. */
HWND OrvMainWindow();
void OrvSetMainWindow(HWND window);

/* Message boxes go through one hook; with no hook, the system's message box.
 * Returns the previous hook. */
typedef int (*OrvMessageBoxHook)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
OrvMessageBoxHook OrvSetMessageBoxHook(OrvMessageBoxHook hook);
int OrvMessageBox(const wchar_t* text, UINT type);

/* The type library embedded in the module's own file (TYPELIB 1), loaded once.
 * The result carries a reference for the caller. */
HRESULT OrvLoadTypeLib(ITypeLib** result);
/* The type information of an interface of that library, cached; for a dual
 * interface, `vtable` asks for its interface (vtable) half instead of its
 * dispatch half.  The result carries a reference for the caller. */
HRESULT OrvGetTypeInfo(REFGUID guid, bool vtable, ITypeInfo** result);

#endif
