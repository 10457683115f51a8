// Counts the paints of one window by standing in front of its procedure.
#ifndef PLEXA_TESTS_OBJECTS_PAINT_COUNTER_H
#define PLEXA_TESTS_OBJECTS_PAINT_COUNTER_H

#include <windows.h>

// Puts Proc in place of a window's procedure, counts each WM_PAINT and hands every message on to
// the saved procedure. Proc gets no object argument, so it finds the counter through the one
// static pointer in Self; only one counter may live at a time.
class PaintCounter {
public:
    explicit PaintCounter(HWND window) : m_window(window)
    {
        // Set before the swap, because Proc reads it from its first message on.
        Self() = this;
        m_old = (WNDPROC)SetWindowLongPtrW(window, GWLP_WNDPROC, (LONG_PTR)&Proc);
    }
    ~PaintCounter()
    {
        SetWindowLongPtrW(m_window, GWLP_WNDPROC, (LONG_PTR)m_old);
        Self() = nullptr;
    }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    int paints = 0;

private:
    static PaintCounter*& Self()
    {
        static PaintCounter* self = nullptr;
        return self;
    }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WM_PAINT)
            ++Self()->paints;
        return CallWindowProcW(Self()->m_old, hwnd, msg, wp, lp);
    }
    HWND m_window;
    WNDPROC m_old;
};

#endif
