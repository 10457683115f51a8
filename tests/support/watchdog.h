// watchdog.h -- a time limit for one stretch of a test. When the guarded
// stretch is still running at the limit, the program says so and ends with
// a failure, so a hang fails the run instead of blocking it. A fault that
// nothing handles ends the program at once the same way, rather than
// waiting for a debugger to attach.
#pragma once

#include <windows.h>

#include <cstdio>

class Watchdog {
public:
    explicit Watchdog(const char *what, DWORD limit_ms = 30000) : what_(what), limit_(limit_ms)
    {
        done_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, watch, this, 0, nullptr);
        guarded() = what;
        previous_ = SetUnhandledExceptionFilter(fault);
    }
    ~Watchdog()
    {
        SetUnhandledExceptionFilter(previous_);
        SetEvent(done_);
        if (thread_) {
            WaitForSingleObject(thread_, INFINITE);
            CloseHandle(thread_);
        }
        CloseHandle(done_);
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // The watcher thread started (without it nothing is guarded).
    bool armed() const { return thread_ != nullptr; }

private:
    static const char *&guarded()
    {
        static const char *what = "";
        return what;
    }
    static LONG WINAPI fault(EXCEPTION_POINTERS *e)
    {
        std::fprintf(stderr, "FAILED: %s faulted (exception %08lx at %p)\n", guarded(),
                     (unsigned long)e->ExceptionRecord->ExceptionCode, e->ExceptionRecord->ExceptionAddress);
        std::fflush(stderr);
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 4);
        return EXCEPTION_EXECUTE_HANDLER;
    }
    static DWORD WINAPI watch(void *self)
    {
        Watchdog *w = static_cast<Watchdog *>(self);
        if (WaitForSingleObject(w->done_, w->limit_) == WAIT_TIMEOUT) {
            std::fprintf(stderr, "FAILED: %s did not end within %lu ms\n", w->what_,
                         (unsigned long)w->limit_);
            std::fflush(stderr);
            std::fflush(stdout);
            TerminateProcess(GetCurrentProcess(), 3);
        }
        return 0;
    }

    const char *what_;
    DWORD limit_;
    HANDLE done_ = nullptr;
    HANDLE thread_ = nullptr;
    LPTOP_LEVEL_EXCEPTION_FILTER previous_ = nullptr;
};
