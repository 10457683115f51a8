// A compiled client of the registered chart control, through IDispatch as
// any automation client calls it (not a test; scripts/bench.sh runs it).
//
//   archive_bench.exe files N ROUNDS FOLDER
//       an N x N grid (given in one CopyZArrayIn) saved with the control's
//       Save and read back with Load, against writing and reading the same
//       raw doubles with one WriteFile / ReadFile, the two alternating in
//       each round; prints "save MS raw_write MS", "load MS raw_read MS" per
//       round and the file sizes
//       and "fresh_read MS": the same raw read into memory allocated for
//       it (what a load that keeps the chart it replaces reads into)
//   archive_bench.exe hostile-make N FOLDER
//       saves an N x N chart and writes damaged copies of it beside it:
//       hostile_claims.tq3 (its grid counts claim far more values than the
//       file holds), hostile_half.tq3 (cut in its values) and
//       hostile_tail.tq3 (every value there, cut in what follows them)
//   archive_bench.exe hostile FILE
//       a new control (its sample chart) loads FILE, which it must refuse:
//       "hostile MS grown_bytes N" with the time of the refused Load and
//       how far the process's peak working set rose above its working set
//       before the load
//   archive_bench.exe values N ROUNDS
//       N x N values into the chart's data: one Value put per value (the
//       data batched meanwhile) against one CopyZArrayIn of a SAFEARRAY,
//       alternating; prints "value MS copy MS" per round
//   archive_bench.exe held N
//       the process's working set before the control, with the control made,
//       and once it holds an N x N grid: "held_bytes N raw_bytes N" and
//       "peak_bytes N"
#include <windows.h>
#include <oleauto.h>
#include <psapi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double now_ms()
{
    static LARGE_INTEGER f;
    LARGE_INTEGER t;
    if (!f.QuadPart)
        QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return 1000.0 * (double)t.QuadPart / (double)f.QuadPart;
}

void fail(const char *what, HRESULT hr)
{
    std::fprintf(stderr, "archive_bench: %s failed (0x%08lx)\n", what, (unsigned long)hr);
    std::exit(1);
}

// One member call by name; arguments in natural order.
VARIANT call(IDispatch *d, const wchar_t *name, WORD flags, std::vector<VARIANT> args = {})
{
    DISPID id;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    HRESULT hr = d->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        fail("GetIDsOfNames", hr);
    std::vector<VARIANT> rev(args.rbegin(), args.rend());
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS p = {rev.data(), nullptr, (UINT)rev.size(), 0};
    if (flags & DISPATCH_PROPERTYPUT) {
        p.rgdispidNamedArgs = &put;
        p.cNamedArgs = 1;
    }
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO e = {};
    hr = d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &p, &result, &e, nullptr);
    if (FAILED(hr))
        fail("Invoke", hr);
    return result;
}

VARIANT v_long(long v) { VARIANT x; VariantInit(&x); x.vt = VT_I4; x.lVal = v; return x; }
VARIANT v_double(double v) { VARIANT x; VariantInit(&x); x.vt = VT_R8; x.dblVal = v; return x; }
VARIANT v_bool(bool v) { VARIANT x; VariantInit(&x); x.vt = VT_BOOL; x.boolVal = v ? VARIANT_TRUE : VARIANT_FALSE; return x; }
VARIANT v_string(const std::wstring &s) { VARIANT x; VariantInit(&x); x.vt = VT_BSTR; x.bstrVal = SysAllocString(s.c_str()); return x; }

IDispatch *object_of(VARIANT v)
{
    if (v.vt != VT_DISPATCH || !v.pdispVal)
        fail("an object member", E_FAIL);
    return v.pdispVal;
}

struct Chart {
    IDispatch *control = nullptr, *data = nullptr;
    int n = 0;
    Chart()
    {
        CLSID clsid;
        HRESULT hr = CLSIDFromProgID(L"JqPlexa8.Control.1", &clsid);
        if (FAILED(hr))
            fail("CLSIDFromProgID (is the control registered?)", hr);
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, (void **)&control);
        if (FAILED(hr))
            fail("CoCreateInstance", hr);
        IDispatch *groups = object_of(call(control, L"ChartGroups", DISPATCH_PROPERTYGET));
        IDispatch *group = object_of(call(groups, L"Item", DISPATCH_METHOD | DISPATCH_PROPERTYGET, {v_long(1)}));
        data = object_of(call(group, L"ElevationData", DISPATCH_PROPERTYGET));
        group->Release();
        groups->Release();
    }
    ~Chart()
    {
        data->Release();
        control->Release();
    }
    void size(int count)
    {
        n = count;
        call(data, L"RowCount", DISPATCH_PROPERTYPUT, {v_long(n)});
        call(data, L"ColumnCount", DISPATCH_PROPERTYPUT, {v_long(n)});
    }
};

double value_at(int r, int c, int n)
{
    double x = -4.0 + 8.0 * r / (n - 1), y = -4.0 + 8.0 * c / (n - 1);
    return std::sin(x) * std::cos(y) * std::exp(-0.05 * (x * x + y * y)) + 0.3 * std::sin(2 * x + y);
}

// An n x n SAFEARRAY of doubles holding the grid.
SAFEARRAY *grid_array(int n)
{
    SAFEARRAYBOUND b[2] = {{(ULONG)n, 0}, {(ULONG)n, 0}};
    SAFEARRAY *a = SafeArrayCreate(VT_R8, 2, b);
    if (!a)
        fail("SafeArrayCreate", E_OUTOFMEMORY);
    double *p;
    SafeArrayAccessData(a, (void **)&p);
    // column-major: element (r, c) at r + n c
    for (int c = 0; c < n; c++)
        for (int r = 0; r < n; r++)
            p[r + (size_t)n * c] = value_at(r, c, n);
    SafeArrayUnaccessData(a);
    return a;
}

void copy_in(Chart &chart, SAFEARRAY *a)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ARRAY | VT_R8;
    v.parray = a;
    VARIANT ref;
    VariantInit(&ref);
    ref.vt = VT_BYREF | VT_VARIANT;
    ref.pvarVal = &v;
    VARIANT ok = call(chart.data, L"CopyZArrayIn", DISPATCH_METHOD, {ref});
    if (ok.vt != VT_BOOL || !ok.boolVal)
        fail("CopyZArrayIn", E_FAIL);
}

long file_size(const std::wstring &path)
{
    WIN32_FILE_ATTRIBUTE_DATA a;
    return GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &a) ? (long)a.nFileSizeLow : -1;
}

int files(int n, int rounds, const std::wstring &folder)
{
    Chart chart;
    chart.size(n);
    SAFEARRAY *a = grid_array(n);
    copy_in(chart, a);
    std::vector<double> raw((size_t)n * n), back((size_t)n * n);
    for (int r = 0; r < n; r++)
        for (int c = 0; c < n; c++)
            raw[(size_t)r * n + c] = value_at(r, c, n);
    std::wstring tq3 = folder + L"\\archive_bench.tq3", bin = folder + L"\\archive_bench.raw";
    const DWORD bytes = (DWORD)(raw.size() * sizeof(double));
    for (int k = 0; k < rounds; k++) {
        double save = 0, load = 0, wr = 0, rd = 0, fresh_rd = 0;
        for (int half = 0; half < 2; half++) {
            if ((half == 0) == (k % 2 == 0)) {
                double t = now_ms();
                VARIANT ok = call(chart.control, L"Save", DISPATCH_METHOD, {v_string(tq3)});
                save = now_ms() - t;
                if (ok.vt != VT_BOOL || !ok.boolVal)
                    fail("Save", E_FAIL);
                t = now_ms();
                ok = call(chart.control, L"Load", DISPATCH_METHOD, {v_string(tq3)});
                load = now_ms() - t;
                if (ok.vt != VT_BOOL || !ok.boolVal)
                    fail("Load", E_FAIL);
            } else {
                DWORD done = 0;
                double t = now_ms();
                HANDLE h = CreateFileW(bin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
                if (h == INVALID_HANDLE_VALUE || !WriteFile(h, raw.data(), bytes, &done, nullptr) || done != bytes)
                    fail("the raw write", E_FAIL);
                CloseHandle(h);
                wr = now_ms() - t;
                t = now_ms();
                h = CreateFileW(bin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
                if (h == INVALID_HANDLE_VALUE || !ReadFile(h, back.data(), bytes, &done, nullptr) || done != bytes)
                    fail("the raw read", E_FAIL);
                CloseHandle(h);
                rd = now_ms() - t;
                /* The same read into memory allocated for it, as a load
                 * that keeps the chart it replaces must read. */
                t = now_ms();
                double *fresh = static_cast<double *>(
                    VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
                h = CreateFileW(bin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
                if (!fresh || h == INVALID_HANDLE_VALUE || !ReadFile(h, fresh, bytes, &done, nullptr) ||
                    done != bytes)
                    fail("the raw read into new memory", E_FAIL);
                CloseHandle(h);
                fresh_rd = now_ms() - t;
                VirtualFree(fresh, 0, MEM_RELEASE);
            }
        }
        std::printf("save %.3f raw_write %.3f\n", save, wr);
        std::printf("load %.3f raw_read %.3f\n", load, rd);
        std::printf("fresh_read %.3f\n", fresh_rd);
        std::fflush(stdout);
    }
    std::printf("sizes %ld %ld\n", file_size(tq3), file_size(bin));
    DeleteFileW(tq3.c_str());
    DeleteFileW(bin.c_str());
    SafeArrayDestroy(a);
    return 0;
}

size_t working_set()
{
    PROCESS_MEMORY_COUNTERS pmc;
    pmc.cb = sizeof pmc;
    return GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc) ? pmc.WorkingSetSize : 0;
}

typedef std::vector<unsigned char> Bytes;

Bytes read_all(const std::wstring &path)
{
    Bytes out;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        fail("opening the saved chart", E_FAIL);
    out.resize((size_t)GetFileSize(h, nullptr));
    DWORD done = 0;
    if (!out.empty() && (!ReadFile(h, out.data(), (DWORD)out.size(), &done, nullptr) || done != out.size()))
        fail("reading the saved chart", E_FAIL);
    CloseHandle(h);
    return out;
}

void write_all(const std::wstring &path, const unsigned char *data, size_t n)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD done = 0;
    if (h == INVALID_HANDLE_VALUE || !WriteFile(h, data, (DWORD)n, &done, nullptr) || done != n)
        fail("writing a damaged chart", E_FAIL);
    CloseHandle(h);
}

int hostile_make(int n, const std::wstring &folder)
{
    std::wstring good = folder + L"\\hostile_good.tq3";
    {
        Chart chart;
        chart.size(n);
        SAFEARRAY *a = grid_array(n);
        copy_in(chart, a);
        SafeArrayDestroy(a);
        VARIANT ok = call(chart.control, L"Save", DISPATCH_METHOD, {v_string(good)});
        if (ok.vt != VT_BOOL || !ok.boolVal)
            fail("Save", E_FAIL);
    }
    Bytes bytes = read_all(good);
    /* The elevation grid's counts: rows and columns, then the hole value. */
    unsigned char pattern[16];
    const long count = n;
    const double hole = 1e308;
    std::memcpy(pattern, &count, 4);
    std::memcpy(pattern + 4, &count, 4);
    std::memcpy(pattern + 8, &hole, 8);
    size_t at = bytes.size();
    for (size_t i = 0; i + sizeof pattern <= bytes.size(); i++)
        if (!std::memcmp(bytes.data() + i, pattern, sizeof pattern)) {
            at = i;
            break;
        }
    if (at == bytes.size())
        fail("finding the grid's counts", E_FAIL);
    Bytes claims = bytes;
    const long huge = 2000000000;
    std::memcpy(claims.data() + at, &huge, 4);
    std::memcpy(claims.data() + at + 4, &huge, 4);
    write_all(folder + L"\\hostile_claims.tq3", claims.data(), claims.size());
    write_all(folder + L"\\hostile_half.tq3", bytes.data(), bytes.size() / 2);
    write_all(folder + L"\\hostile_tail.tq3", bytes.data(), bytes.size() - 16);
    DeleteFileW(good.c_str());
    std::printf("made %lu\n", (unsigned long)bytes.size());
    return 0;
}

int hostile(const std::wstring &file)
{
    Chart chart;
    size_t before = working_set();
    double t = now_ms();
    /* A damaged file is refused with FALSE, or with an error a client
     * sees as a failed call; either is a refusal. */
    DISPID id;
    LPOLESTR name = const_cast<LPOLESTR>(L"Load");
    HRESULT hr = chart.control->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        fail("GetIDsOfNames Load", hr);
    VARIANT arg = v_string(file), result;
    VariantInit(&result);
    DISPPARAMS p = {&arg, nullptr, 1, 0};
    EXCEPINFO e = {};
    hr = chart.control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &p, &result, &e, nullptr);
    double took = now_ms() - t;
    VariantClear(&arg);
    SysFreeString(e.bstrSource);
    SysFreeString(e.bstrDescription);
    SysFreeString(e.bstrHelpFile);
    if (SUCCEEDED(hr) && result.vt == VT_BOOL && result.boolVal)
        fail("refusing the damaged chart", E_FAIL);
    PROCESS_MEMORY_COUNTERS pmc;
    pmc.cb = sizeof pmc;
    size_t peak = GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc) ? pmc.PeakWorkingSetSize : 0;
    std::printf("hostile %.3f grown_bytes %lu\n", took, (unsigned long)(peak > before ? peak - before : 0));
    return 0;
}

int values(int n, int rounds)
{
    Chart chart;
    chart.size(n);
    SAFEARRAY *a = grid_array(n);
    DISPID value_id;
    LPOLESTR name = const_cast<LPOLESTR>(L"Value");
    HRESULT hr = chart.data->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &value_id);
    if (FAILED(hr))
        fail("GetIDsOfNames Value", hr);
    for (int k = 0; k < rounds; k++) {
        double by_value = 0, by_array = 0;
        for (int half = 0; half < 2; half++) {
            double t = now_ms();
            if ((half == 0) == (k % 2 == 0)) {
                // the member's id is looked up once, as a compiled client does
                call(chart.data, L"IsBatched", DISPATCH_PROPERTYPUT, {v_bool(true)});
                VARIANT args[3];
                DISPID put = DISPID_PROPERTYPUT;
                for (int r = 1; r <= n; r++)
                    for (int c = 1; c <= n; c++) {
                        args[0] = v_double(value_at(r - 1, c - 1, n) + k);
                        args[1] = v_long(c);
                        args[2] = v_long(r);
                        DISPPARAMS p = {args, &put, 3, 1};
                        hr = chart.data->Invoke(value_id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &p,
                                                nullptr, nullptr, nullptr);
                        if (FAILED(hr))
                            fail("Value", hr);
                    }
                call(chart.data, L"IsBatched", DISPATCH_PROPERTYPUT, {v_bool(false)});
                by_value = now_ms() - t;
            } else {
                copy_in(chart, a);
                by_array = now_ms() - t;
            }
        }
        std::printf("value %.3f copy %.3f\n", by_value, by_array);
        std::fflush(stdout);
    }
    SafeArrayDestroy(a);
    return 0;
}

int held(int n)
{
    size_t before = working_set();
    {
        Chart chart;
        size_t made = working_set();
        chart.size(n);
        SAFEARRAY *a = grid_array(n);
        copy_in(chart, a);
        SafeArrayDestroy(a);
        size_t with = working_set();
        std::printf("control_bytes %lu\n", (unsigned long)(made - before));
        std::printf("held_bytes %lu raw_bytes %lu\n", (unsigned long)(with - made),
                    (unsigned long)((size_t)n * n * sizeof(double)));
        PROCESS_MEMORY_COUNTERS pmc;
        pmc.cb = sizeof pmc;
        if (GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc))
            std::printf("peak_bytes %lu\n", (unsigned long)pmc.PeakWorkingSetSize);
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    int rc = 2;
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    if (argc == 5 && !std::strcmp(argv[1], "files")) {
        std::wstring folder(argv[4], argv[4] + std::strlen(argv[4]));
        rc = files(std::atoi(argv[2]), std::atoi(argv[3]), folder);
    } else if (argc == 4 && !std::strcmp(argv[1], "hostile-make")) {
        std::wstring folder(argv[3], argv[3] + std::strlen(argv[3]));
        rc = hostile_make(std::atoi(argv[2]), folder);
    } else if (argc == 3 && !std::strcmp(argv[1], "hostile")) {
        std::wstring file(argv[2], argv[2] + std::strlen(argv[2]));
        rc = hostile(file);
    } else if (argc == 4 && !std::strcmp(argv[1], "values")) {
        rc = values(std::atoi(argv[2]), std::atoi(argv[3]));
    } else if (argc == 3 && !std::strcmp(argv[1], "held")) {
        rc = held(std::atoi(argv[2]));
    } else {
        std::fprintf(stderr, "usage: archive_bench files N ROUNDS FOLDER | hostile-make N FOLDER | hostile FILE | values N ROUNDS | "
                             "held N\n");
    }
    CoUninitialize();
    return rc;
}
