/* The test server's objects: a creatable test object with a collection of
 * named items, built on the class layer. */
#ifndef ORV_TEST_TESTOBJECTS_H
#define ORV_TEST_TESTOBJECTS_H

#include "orvtest.h"

#include "classlib/errorinfopart.h"
#include "classlib/module.h"
#include "classlib/olecontrol.h"
#include "control/argconv.h"

#include <string>

/* An item exposes its name through the nested part, which the interface map in the .cpp file ties
   to the interface identifier. */
class CTestItem : public CCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    explicit CTestItem(const wchar_t* name) : m_name(name) {}
    const IID* GetDispatchIID() const override { return &IID_ITestItem_Dual; }

    std::wstring m_name;

private:
    class XItem : public COrvDualPart<ITestItem_Dual> {
    public:
        explicit XItem(CCmdTarget* owner) : COrvDualPart<ITestItem_Dual>(owner) {}
        STDMETHODIMP get_Name(BSTR* value) override;
    };
    /* A member rather than a call, so it is taken with the object and dropped with it on every
       path. */
    COrvModuleLock m_lock;
    /* Built with this, so the part can find its item again; the part shares the item's lifetime
       and is not a separate object. */
    XItem m_xItem{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

class CTestCollection : public CCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    explicit CTestCollection(COleControl* control);
    ~CTestCollection() override;
    const IID* GetDispatchIID() const override { return &IID_ITestCollection_Dual; }

    /* Not owned: set once by the constructor and used to look up keys and raise errors. */
    COleControl* m_control;
    /* Holds one creation reference per item, in the order of the name table. */
    COrvObjectList m_items;

private:
    class XCollection : public COrvDualPart<ITestCollection_Dual> {
    public:
        explicit XCollection(CCmdTarget* owner) : COrvDualPart<ITestCollection_Dual>(owner) {}
        STDMETHODIMP get_Count(LONG* value) override;
        STDMETHODIMP Item(VARIANT key, IDispatch** item) override;
        STDMETHODIMP get__NewEnum(IUnknown** result) override;

    private:
        /* The cast is valid because the only owner ever passed in is the collection that contains
           this part. */
        CTestCollection* This() { return static_cast<CTestCollection*>(m_owner); }
    };
    COrvModuleLock m_lock;
    XCollection m_xCollection{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

/* The state sits in public members of the object itself; the part below holds none and works on
   its owner. */
class CTestObject : public COleControl {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CTestObject();
    ~CTestObject() override;
    const IID* GetDispatchIID() const override { return &IID_ITestObject_Dual; }

    /* Has the signature the class factory takes, so it can be passed as a plain function pointer.
       The new object carries its creation reference out to the caller. */
    static CCmdTarget* Create();

    long m_value = 0;
    std::wstring m_name;
    /* Created in the constructor and released once in the destructor, so it can be used without a
       null check throughout the object's life. */
    CTestCollection* m_items;

private:
    class XObject : public COrvDualPart<ITestObject_Dual> {
    public:
        explicit XObject(CCmdTarget* owner) : COrvDualPart<ITestObject_Dual>(owner) {}
        STDMETHODIMP get_Value(LONG* value) override;
        STDMETHODIMP put_Value(LONG value) override;
        STDMETHODIMP get_Name(BSTR* value) override;
        STDMETHODIMP put_Name(BSTR value) override;
        STDMETHODIMP Add(LONG a, LONG b, LONG* sum) override;
        STDMETHODIMP RaiseError(short code, VARIANT_BOOL throughControl) override;
        STDMETHODIMP RaiseMemory() override;
        STDMETHODIMP RaiseUnexpected() override;
        STDMETHODIMP get_Items(ITestCollection_Dual** result) override;
        STDMETHODIMP get_ErrorOffset(LONG* value) override;
        STDMETHODIMP put_ErrorOffset(LONG value) override;
        STDMETHODIMP IndexOf(VARIANT key, LONG* index) override;
        STDMETHODIMP get_IsBig(VARIANT_BOOL* value) override;

    private:
        /* Valid for the same reason as in the collection: the part is built with the object it
           sits in. */
        CTestObject* This() { return static_cast<CTestObject*>(m_owner); }
    };
    /* Declared before the parts, so it is constructed before them and destroyed after them. */
    COrvModuleLock m_lock;
    XObject m_xObject{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
