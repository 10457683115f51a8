// watchdog.h -- a time limit for one stretch of a test. When the guarded
// stretch is still running at the limit, the program says so and ends with
// a failure, so a hang fails the run instead of blocking it.
#pragma once

#include <windows.h>

#include <cstdio>

class Watchdog {
public:
    explicit Watchdog(const char *what, DWORD limit_ms = 30000) : what_(what), limit_(limit_ms)
    {
        done_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, watch, this, 0, nullptr);
    }
    ~Watchdog()
    {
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
};
