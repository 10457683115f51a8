/* Class factories of the module and the entry points built on them.
 *
 * Each creatable class has one static COrvClassFactory; the factories link
 * themselves into the module's list when constructed.  A DLL's exported
 * DllGetClassObject and DllCanUnloadNow call OrvDllGetClassObject and
 * OrvDllCanUnloadNow.  References to a factory and LockServer(TRUE) lock the
 * module, as every live object does through its COrvModuleLock.
 */
#ifndef ORV_CLASSLIB_FACTORY_H
#define ORV_CLASSLIB_FACTORY_H

#include <windows.h>
#include <objbase.h>
#include <string>

class CCmdTarget;

class COrvClassFactory : public IClassFactory {
public:
    /* Makes a new object holding one reference for its creator; it may throw
     * the layer's exceptions or std::bad_alloc. */
    typedef CCmdTarget* (*Creator)();

    COrvClassFactory(const CLSID& clsid, Creator create, const wchar_t* progId, const wchar_t* typeName);
    virtual ~COrvClassFactory();

    const CLSID& ClassId() const { return m_clsid; }
    const wchar_t* ProgId() const { return m_progId; }
    const wchar_t* TypeName() const { return m_typeName; }

    /* Writes (register) or removes the class's registry keys; by default an
     * apartment-threaded in-process class with its ProgID. */
    virtual HRESULT UpdateRegistry(bool registering);

    static COrvClassFactory* Find(const CLSID& clsid);
    /* UpdateRegistry of every factory of the module; stops at the first failure. */
    static HRESULT UpdateRegistryAll(bool registering);

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override;
    STDMETHODIMP LockServer(BOOL lock) override;

private:
    CLSID m_clsid;
    Creator m_create;
    const wchar_t* m_progId;
    const wchar_t* m_typeName;
    COrvClassFactory* m_next;
};

HRESULT OrvDllGetClassObject(REFCLSID clsid, REFIID iid, void** result);
HRESULT OrvDllCanUnloadNow();

#endif
