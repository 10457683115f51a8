/* Objects a script still holds after their item went (removed from its
 * collection, or cut off by a smaller count): their Parent is Nothing, and
 * a Parent asked with arguments it does not take is refused as it is for
 * an attached object, never passed on to a parent that is not there.  The
 * objects are reached and detached through IDispatch by name, as a script
 * reaches them. */
#include "ctrl_fixture.h"

#include <functional>

namespace {

/* ---- IDispatch by name ---- */

HRESULT InvokeByName(IDispatch* on, const wchar_t* name, WORD flags, std::vector<VARIANT> args, VARIANT* result)
{
    LPOLESTR n = const_cast<LPOLESTR>(name);
    DISPID id = 0;
    HRESULT hr = on->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        return hr;
    /* The arguments go last to first. */
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS p = { reversed.empty() ? nullptr : reversed.data(), nullptr, (UINT)reversed.size(), 0 };
    if (flags & DISPATCH_PROPERTYPUT) {
        p.rgdispidNamedArgs = &put;
        p.cNamedArgs = 1;
    }
    EXCEPINFO info = {};
    UINT argErr = 0;
    hr = on->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &p, result, &info, &argErr);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    return hr;
}

VARIANT Long(long v)
{
    VARIANT x;
    V_VT(&x) = VT_I4;
    V_I4(&x) = v;
    return x;
}

VARIANT Double(double v)
{
    VARIANT x;
    V_VT(&x) = VT_R8;
    V_R8(&x) = v;
    return x;
}

/* A sub-object (with a reference) read as a script reads `o.name(args)`. */
IDispatch* Get(IDispatch* on, const wchar_t* name, std::vector<VARIANT> args = {})
{
    VARIANT r;
    VariantInit(&r);
    HRESULT hr = InvokeByName(on, name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, std::move(args), &r);
    EXPECT_EQ(hr, S_OK) << "reading " << std::string(name, name + wcslen(name));
    if (hr != S_OK || V_VT(&r) != VT_DISPATCH || !V_DISPATCH(&r)) {
        VariantClear(&r);
        ADD_FAILURE() << "no object from " << std::string(name, name + wcslen(name));
        return nullptr;
    }
    return V_DISPATCH(&r);
}

void Do(IDispatch* on, const wchar_t* name, std::vector<VARIANT> args = {})
{
    VARIANT r;
    VariantInit(&r);
    EXPECT_EQ(InvokeByName(on, name, DISPATCH_METHOD, std::move(args), &r), S_OK)
        << "calling " << std::string(name, name + wcslen(name));
    VariantClear(&r);
}

void Put(IDispatch* on, const wchar_t* name, VARIANT value)
{
    EXPECT_EQ(InvokeByName(on, name, DISPATCH_PROPERTYPUT, { value }, nullptr), S_OK)
        << "writing " << std::string(name, name + wcslen(name));
}

/* Releases what a case reached on its way. */
struct Held {
    std::vector<IDispatch*> objects;
    IDispatch* Keep(IDispatch* d)
    {
        if (d)
            objects.push_back(d);
        return d;
    }
    ~Held()
    {
        for (IDispatch* d : objects)
            d->Release();
    }
};

/* One kind of object: how a script reaches it from the control and how it
 * is then detached; `object` is the detached object (kept in `held`). */
struct Kind {
    const char* what;
    std::function<IDispatch*(IDispatch* control, Held& held)> detach;
};

IDispatch* GroupOf(IDispatch* control, Held& held)
{
    IDispatch* groups = held.Keep(Get(control, L"ChartGroups"));
    return groups ? held.Keep(Get(groups, L"Item", { Long(1) })) : nullptr;
}

/* The first contour style (and its parts) of the chart group, then the
 * style removed from its collection. */
IDispatch* ContourStylePart(IDispatch* control, Held& held, const wchar_t* part)
{
    IDispatch* group = GroupOf(control, held);
    IDispatch* contour = held.Keep(Get(group, L"Contour"));
    IDispatch* styles = held.Keep(Get(contour, L"Styles"));
    IDispatch* style = held.Keep(Get(styles, L"Item", { Long(1) }));
    IDispatch* object = part ? held.Keep(Get(style, part)) : style;
    Do(styles, L"Remove", { Long(1) });
    return object;
}

/* A new chart label (or one of its parts), then the label removed. */
IDispatch* ChartLabelPart(IDispatch* control, Held& held, const wchar_t* part)
{
    IDispatch* labels = held.Keep(Get(control, L"ChartLabels"));
    IDispatch* label = held.Keep(Get(labels, L"Add"));
    IDispatch* object = part ? held.Keep(Get(label, part)) : label;
    Do(labels, L"Remove", { Long(1) });
    return object;
}

/* A chart style of point data's second series (or one of its parts), cut
 * off by a smaller series count. */
IDispatch* ChartStylePart(IDispatch* control, Held& held, const wchar_t* part)
{
    IDispatch* group = GroupOf(control, held);
    IDispatch* data = held.Keep(Get(group, L"ElevationData"));
    Put(data, L"Layout", Long(3));
    Put(data, L"NumSeries", Long(2));
    IDispatch* styles = held.Keep(Get(group, L"Styles"));
    IDispatch* style = held.Keep(Get(styles, L"Item", { Long(2) }));
    IDispatch* object = part ? held.Keep(Get(style, part)) : style;
    Do(styles, L"RemoveAll");
    return object;
}

/* A series cut off by a smaller series count, or a point removed from its
 * series (a dropped series keeps its points). */
IDispatch* SeriesPart(IDispatch* control, Held& held, bool point)
{
    IDispatch* group = GroupOf(control, held);
    IDispatch* data = held.Keep(Get(group, L"ElevationData"));
    Put(data, L"Layout", Long(3));
    Put(data, L"NumSeries", Long(1));
    IDispatch* series = held.Keep(Get(data, L"PointSeries", { Long(1) }));
    if (point) {
        IDispatch* added = held.Keep(Get(series, L"Add", { Double(1), Double(2), Double(3) }));
        Do(series, L"Remove", { Long(1) });
        return added;
    }
    Put(data, L"NumSeries", Long(0));
    return series;
}

const Kind kKinds[] = {
    { "contour style", [](IDispatch* c, Held& h) { return ContourStylePart(c, h, nullptr); } },
    { "contour style's fill style", [](IDispatch* c, Held& h) { return ContourStylePart(c, h, L"FillStyle"); } },
    { "contour style's line style", [](IDispatch* c, Held& h) { return ContourStylePart(c, h, L"LineStyle"); } },
    { "chart label", [](IDispatch* c, Held& h) { return ChartLabelPart(c, h, nullptr); } },
    { "chart label's data coordinate", [](IDispatch* c, Held& h) { return ChartLabelPart(c, h, L"AttachDataCoord"); } },
    { "chart label's data index", [](IDispatch* c, Held& h) { return ChartLabelPart(c, h, L"AttachDataIndex"); } },
    { "chart label's coordinate", [](IDispatch* c, Held& h) { return ChartLabelPart(c, h, L"AttachCoord"); } },
    { "value label",
      [](IDispatch* c, Held& h) {
          IDispatch* area = h.Keep(Get(c, L"ChartArea"));
          IDispatch* axes = h.Keep(Get(area, L"Axes"));
          VARIANT x;
          V_VT(&x) = VT_BSTR;
          V_BSTR(&x) = SysAllocString(L"X");
          IDispatch* axis = h.Keep(Get(axes, L"Item", { x }));
          VariantClear(&x);
          IDispatch* labels = h.Keep(Get(axis, L"ValueLabels"));
          VARIANT text;
          V_VT(&text) = VT_BSTR;
          V_BSTR(&text) = SysAllocString(L"one");
          IDispatch* label = h.Keep(Get(labels, L"Add", { Double(1.0), text }));
          VariantClear(&text);
          Do(labels, L"RemoveAll");
          return label;
      } },
    { "chart style", [](IDispatch* c, Held& h) { return ChartStylePart(c, h, nullptr); } },
    { "chart style's symbol style", [](IDispatch* c, Held& h) { return ChartStylePart(c, h, L"Symbol"); } },
    { "chart style's line style", [](IDispatch* c, Held& h) { return ChartStylePart(c, h, L"Line"); } },
    { "point series", [](IDispatch* c, Held& h) { return SeriesPart(c, h, false); } },
    { "point of a series", [](IDispatch* c, Held& h) { return SeriesPart(c, h, true); } },
};

/* Parent read with `n` surplus arguments, as `o.Parent(1, 2)` reads it. */
HRESULT ParentWith(IDispatch* object, int n, VARIANT* result)
{
    std::vector<VARIANT> args;
    for (int i = 0; i < n; ++i)
        args.push_back(Long(i + 1));
    return InvokeByName(object, L"Parent", DISPATCH_PROPERTYGET | DISPATCH_METHOD, args, result);
}

class DetachedParent : public ControlTest {};

TEST_F(DetachedParent, IsNothing)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.what);
        COrv3dCtrl* c = new COrv3dCtrl;
        IDispatch* control = nullptr;
        ASSERT_EQ(c->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&control)), S_OK);
        {
            Held held;
            IDispatch* object = k.detach(control, held);
            ASSERT_NE(object, nullptr);
            VARIANT r;
            VariantInit(&r);
            EXPECT_EQ(ParentWith(object, 0, &r), S_OK);
            EXPECT_EQ(V_VT(&r), VT_DISPATCH);
            EXPECT_EQ(V_DISPATCH(&r), nullptr) << "Nothing";
            VariantClear(&r);
        }
        control->Release();
        c->ExternalRelease();
    }
}

/* The same calls on attached objects give the refusal the detached ones
 * must give: the arguments are not the member's. */
TEST_F(DetachedParent, SurplusArgumentsAreRefusedAsForAnAttachedObject)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.what);
        COrv3dCtrl* c = new COrv3dCtrl;
        IDispatch* control = nullptr;
        ASSERT_EQ(c->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&control)), S_OK);
        {
            Held held;
            IDispatch* object = k.detach(control, held);
            ASSERT_NE(object, nullptr);
            for (int n : { 1, 2 }) {
                SCOPED_TRACE(n);
                VARIANT r;
                VariantInit(&r);
                EXPECT_EQ(ParentWith(object, n, &r), DISP_E_BADPARAMCOUNT);
                VariantClear(&r);
            }
            /* Still a working object afterwards. */
            VARIANT r;
            VariantInit(&r);
            EXPECT_EQ(ParentWith(object, 0, &r), S_OK);
            VariantClear(&r);
        }
        control->Release();
        c->ExternalRelease();
    }
}

}  // namespace
