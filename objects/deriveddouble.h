/* CDerivedDouble: one end of an axis's range, a value the engine computes
 * from the data unless a client fixes it.  In the engine it is a pair of
 * resources (the value and its use-default flag): writing the value fixes
 * it (the engine clears the flag), writing IsDefault TRUE lets the engine
 * compute it again.  The axis binds its Min and Max with its own owner
 * kind and owner index 5 or 6; every property of a value bound to another
 * owner or index raises tqErrorNoSuchProperty (5).  It keeps no value of
 * its own. */
#ifndef ORV_OBJECTS_DERIVEDDOUBLE_H
#define ORV_OBJECTS_DERIVEDDOUBLE_H

#include "objects/dualmember.h"

class CDerivedDouble : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CDerivedDouble() = default;
    const IID* GetDispatchIID() const override { return &IID_IDerivedDouble_Dual; }
    std::wstring GetElementName() override { return L"DerivedDouble"; }

    double GetValue();
    /* A value that is not a finite number raises tqErrorOutOfRange (2). */
    void SetValue(double value);
    BOOL GetIsDefault();
    void SetIsDefault(BOOL computed);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override { return GetIsDefault(); }
    void WriteNamedProperties(COrvWriterContext& tree) override;
    int MapOwnerKind(int ownerKind) override;
    int MapIndex(int ownerIndex) override;
    WORD LookupResourceId(int property, int row, int column) override;

    class XDerivedDouble : public COrvDualPart<IDerivedDouble_Dual> {
        ORV_DUAL_OWNER(XDerivedDouble, IDerivedDouble_Dual, CDerivedDouble)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(IsDefault, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(Value, double)
        ORV_DUAL_DECLARE_PROPERTY(_Value, double)
    };

private:
    ORV_OBJECT_PARTS(XDerivedDouble)
};

#endif
