// thread_start.cpp -- starts googletest's helper thread before the first test
// and waits until it runs, so that no test program ends while a thread of its
// own is still being created.
//
// On Windows googletest keeps its per-thread records (SCOPED_TRACE, the
// result reporter) with one watcher thread per thread that uses them, created
// the first time a test reports through them: a few milliseconds before a
// short test program ends. When the program ends while that thread is still
// starting, Wine (seen with 8.0, 32-bit, under load) faults inside its own
// signal handler for the half-made thread and the host process dies with
// SIGSEGV after the test has printed [PASSED]. Creating the thread here, and
// waiting for it to reach its first instruction, leaves nothing to race.
#include "thread_start.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

namespace {

volatile LONG threads_attached = 0;

// Runs in every new thread of the program once the system has set it up.
void NTAPI count_thread_attach(PVOID, DWORD reason, PVOID)
{
    if (reason == DLL_THREAD_ATTACH)
        InterlockedIncrement(&threads_attached);
}

int count_own_threads()
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snap == INVALID_HANDLE_VALUE)
        return -1;
    THREADENTRY32 te;
    te.dwSize = sizeof te;
    int n = 0;
    DWORD self = GetCurrentProcessId();
    for (BOOL ok = Thread32First(snap, &te); ok; ok = Thread32Next(snap, &te))
        if (te.th32OwnerProcessID == self)
            n++;
    CloseHandle(snap);
    return n;
}

class ThreadStartEnvironment : public testing::Environment {
public:
    void SetUp() override { test_thread_start_settle(); }
};

const testing::Environment *const registered =
    testing::AddGlobalTestEnvironment(new ThreadStartEnvironment);

}  // namespace

// The callback is listed in the program's TLS directory (the C runtime's
// start-up code provides the directory and the list's ends).
extern "C" {
extern const PIMAGE_TLS_CALLBACK plexa_thread_start_callback;
__attribute__((section(".CRT$XLP"), used)) const PIMAGE_TLS_CALLBACK plexa_thread_start_callback =
    count_thread_attach;
}

long test_threads_attached() { return threads_attached; }

bool test_thread_start_settle()
{
    LONG before = threads_attached;
    int threads = count_own_threads();
    { SCOPED_TRACE(""); }  // googletest starts its watcher on first use
    int created = count_own_threads() - threads;
    if (threads < 0 || created <= 0)
        return true;
    // Bounded: a slow host must not hang the test, only lose the guard.
    for (int waited = 0; waited < 10000; waited++) {
        if (threads_attached - before >= created)
            return true;
        Sleep(1);
    }
    return false;
}

namespace {

DWORD WINAPI do_nothing(LPVOID) { return 0; }

}  // namespace

TEST(TestProgramThreads, HelperThreadRunsBeforeTheFirstTest) {
    // The environment already started googletest's watcher and saw it run.
    EXPECT_GE(test_threads_attached(), 1);
    SCOPED_TRACE("a second use starts no thread");
    long before = test_threads_attached();
    EXPECT_TRUE(test_thread_start_settle());
    EXPECT_EQ(test_threads_attached(), before);
}

TEST(TestProgramThreads, EveryNewThreadIsCounted) {
    long before = test_threads_attached();
    HANDLE t = CreateThread(nullptr, 0, do_nothing, nullptr, 0, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(WaitForSingleObject(t, 10000), WAIT_OBJECT_0);
    CloseHandle(t);
    EXPECT_EQ(test_threads_attached(), before + 1);
}
