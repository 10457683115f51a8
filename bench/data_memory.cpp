/*
 * data_memory.cpp -- what a chart holds for a large grid.  A client of
 * the registered control, late bound as a script is: it creates the
 * control, paints it once (the sample surface), then fills a SIZE x SIZE
 * grid of the elevation data through CopyZArrayIn, paints again, and
 * prints the heap the process holds more than before, against the grid's
 * raw doubles:
 *
 *   data_memory [SIZE]              (SIZE 1000 by default)
 *   held_bytes N raw_bytes R ratio X
 *
 * The heap is counted by walking every heap of the process (busy blocks
 * only), so what the allocator keeps free is not counted.
 */
#include <windows.h>
#include <oleauto.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace {

unsigned long long BusyHeapBytes()
{
    DWORD n = GetProcessHeaps(0, nullptr);
    std::vector<HANDLE> heaps(n + 16);
    n = GetProcessHeaps((DWORD)heaps.size(), heaps.data());
    unsigned long long busy = 0;
    for (DWORD i = 0; i < n && i < heaps.size(); ++i) {
        PROCESS_HEAP_ENTRY e;
        e.lpData = nullptr;
        if (!HeapLock(heaps[i]))
            continue;
        while (HeapWalk(heaps[i], &e)) {
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                busy += e.cbData;
        }
        HeapUnlock(heaps[i]);
    }
    return busy;
}

[[noreturn]] void Fail(const char* what, HRESULT hr)
{
    fprintf(stderr, "data_memory: %s failed (0x%08lx)\n", what, (unsigned long)hr);
    exit(1);
}

/* One late-bound call: a property get, a property put or a method. */
VARIANT Call(IDispatch* object, const wchar_t* name, WORD kind, std::vector<VARIANT> args = {})
{
    DISPID id = 0;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    HRESULT hr = object->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        Fail("GetIDsOfNames", hr);
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params = { reversed.data(), nullptr, (UINT)reversed.size(), 0 };
    DISPID put = DISPID_PROPERTYPUT;
    if (kind == DISPATCH_PROPERTYPUT) {
        params.rgdispidNamedArgs = &put;
        params.cNamedArgs = 1;
    }
    VARIANT result;
    VariantInit(&result);
    hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params,
                        kind == DISPATCH_PROPERTYPUT ? nullptr : &result, nullptr, nullptr);
    if (FAILED(hr))
        Fail("Invoke", hr);
    return result;
}

VARIANT Long(long v)
{
    VARIANT x;
    VariantInit(&x);
    V_VT(&x) = VT_I4;
    V_I4(&x) = v;
    return x;
}

IDispatch* Object(VARIANT v)
{
    if (V_VT(&v) != VT_DISPATCH || !V_DISPATCH(&v))
        Fail("an object property", E_FAIL);
    return V_DISPATCH(&v);
}

void Paint(IDispatch* chart)
{
    VARIANT interlace;
    VariantInit(&interlace);
    V_VT(&interlace) = VT_BOOL;
    V_BOOL(&interlace) = VARIANT_FALSE;
    VARIANT bytes = Call(chart, L"SaveImageAsPngBytes", DISPATCH_METHOD, { interlace });
    if (V_VT(&bytes) != (VT_ARRAY | VT_UI1))
        Fail("SaveImageAsPngBytes (no display?)", E_FAIL);
    VariantClear(&bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    long size = argc > 1 ? atol(argv[1]) : 1000;
    if (size < 2 || size > 4000)
        size = 1000;
    HRESULT hr = CoInitialize(nullptr);
    if (FAILED(hr))
        Fail("CoInitialize", hr);
    CLSID clsid;
    hr = CLSIDFromProgID(L"JqPlexa8.Control.1", &clsid);
    if (FAILED(hr))
        Fail("CLSIDFromProgID (is the control registered?)", hr);
    IDispatch* chart = nullptr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, (void**)&chart);
    if (FAILED(hr))
        Fail("CoCreateInstance", hr);
    Paint(chart);

    /* The client's array, made before the first count so that it is not
     * counted as the chart's. */
    SAFEARRAYBOUND bounds[2] = { { (ULONG)size, 0 }, { (ULONG)size, 0 } };
    SAFEARRAY* array = SafeArrayCreate(VT_R8, 2, bounds);
    if (!array)
        Fail("SafeArrayCreate", E_OUTOFMEMORY);
    double* cells = nullptr;
    SafeArrayAccessData(array, (void**)&cells);
    for (long c = 0; c < size; ++c) {
        for (long r = 0; r < size; ++r)
            cells[(size_t)c * (size_t)size + (size_t)r] = sin(r * 0.01) * cos(c * 0.013) + 2.0;
    }
    SafeArrayUnaccessData(array);
    IDispatch* groups = Object(Call(chart, L"ChartGroups", DISPATCH_PROPERTYGET));
    IDispatch* group = Object(Call(groups, L"Item", DISPATCH_METHOD | DISPATCH_PROPERTYGET, { Long(1) }));
    IDispatch* data = Object(Call(group, L"ElevationData", DISPATCH_PROPERTYGET));

    const unsigned long long before = BusyHeapBytes();
    Call(data, L"IsBatched", DISPATCH_PROPERTYPUT, { [] { VARIANT b; VariantInit(&b); V_VT(&b) = VT_BOOL; V_BOOL(&b) = VARIANT_TRUE; return b; }() });
    Call(data, L"RowCount", DISPATCH_PROPERTYPUT, { Long(size) });
    Call(data, L"ColumnCount", DISPATCH_PROPERTYPUT, { Long(size) });
    Call(data, L"IsBatched", DISPATCH_PROPERTYPUT, { [] { VARIANT b; VariantInit(&b); V_VT(&b) = VT_BOOL; V_BOOL(&b) = VARIANT_FALSE; return b; }() });
    VARIANT in;
    VariantInit(&in);
    V_VT(&in) = VT_ARRAY | VT_R8;
    V_ARRAY(&in) = array;
    VARIANT ok = Call(data, L"CopyZArrayIn", DISPATCH_METHOD, { in });
    if (V_VT(&ok) != VT_BOOL || V_BOOL(&ok) != VARIANT_TRUE)
        Fail("CopyZArrayIn", E_FAIL);
    Paint(chart);
    const unsigned long long after = BusyHeapBytes();

    const double raw = 8.0 * (double)size * (double)size;
    const double held = after > before ? (double)(after - before) : 0.0;
    printf("held_bytes %.0f raw_bytes %.0f ratio %.3f\n", held, raw, held / raw);

    SafeArrayDestroy(array);
    data->Release();
    group->Release();
    groups->Release();
    chart->Release();
    CoUninitialize();
    return 0;
}
