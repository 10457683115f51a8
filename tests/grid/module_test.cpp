// The window classes belong to the module that registered them and leave
// with it: a module loaded again registers and creates afresh.
#include <gtest/gtest.h>

#include <windows.h>

#include "wvgrid.h"

namespace {

// Must match the signature of gridmodule_register, since GetProcAddress returns an untyped pointer
// and the compiler cannot check the cast.
typedef HINSTANCE (*RegisterFn)(void);

bool class_known(HINSTANCE instance, const char *name)
{
    WNDCLASSEXA wc{};
    // GetClassInfoExA needs the size of the structure filled in beforehand.
    wc.cbSize = sizeof wc;
    return GetClassInfoExA(instance, name, &wc) != FALSE;
}

}  // namespace

TEST(GridModule, ClassesLeaveWithTheModule)
{
    // The second round shows that nothing left over from the first load stops a new registration.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        HMODULE dll = LoadLibraryA("gridmodule.dll");
        ASSERT_NE(nullptr, dll);
        RegisterFn reg = reinterpret_cast<RegisterFn>(GetProcAddress(dll, "gridmodule_register"));
        ASSERT_NE(nullptr, reg);
        HINSTANCE instance = reg();
        EXPECT_TRUE(class_known(instance, WVGRID_CLASS));
        EXPECT_TRUE(class_known(instance, WVPOPUP_CLASS));
        HWND w = CreateWindowExA(0, WVGRID_CLASS, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                 instance, nullptr);
        if (w)  // no record: the grid class only answers with the default procedure
            DestroyWindow(w);
        // Any window must be gone by now, because its window procedure lies in the code being
        // unloaded.
        ASSERT_TRUE(FreeLibrary(dll));
        // The handle serves only as a lookup value here. Windows does not unregister the classes
        // of a DLL on unload, so these checks pass only if the module does so itself.
        EXPECT_FALSE(class_known(instance, WVGRID_CLASS));
        EXPECT_FALSE(class_known(instance, WVPOPUP_CLASS));
    }
}

TEST(GridModule, RegisteringTwiceIsHarmless)
{
    HINSTANCE self = GetModuleHandleA(nullptr);
    WvGridRegisterClasses(self);
    WvGridRegisterClasses(self);
    EXPECT_TRUE(class_known(self, WVGRID_CLASS));
    // One call undoes both registrations; they are not counted.
    WvGridUnregisterClasses();
    EXPECT_FALSE(class_known(self, WVGRID_CLASS));
    // Registering must work again after removal, and it leaves the classes in place for later
    // tests in this process.
    WvGridRegisterClasses(self);
    EXPECT_TRUE(class_known(self, WVGRID_CLASS));
}

TEST(GridModule, StringsAndCursorAreResourcesOfTheModule)
{
    HINSTANCE self = GetModuleHandleA(nullptr);
    struct Case {
        UINT id;
        const char *text;
    } cases[] = {{3001, "Error"},
                 {3002, "Out of memory trying to alloc array."},
                 {3022, "Bad floating point format."},
                 {3023, "Invalid number."},
                 {3024, "This field cannot be modified."},
                 {3046, "Origin row for Fill is empty."}};
    for (const Case &c : cases) {
        // Starts empty, so a string that fails to load shows up as a mismatch with "".
        char buf[256] = "";
        LoadStringA(self, c.id, buf, sizeof buf);
        EXPECT_STREQ(c.text, buf) << c.id;
    }
    HCURSOR cross = LoadCursorA(self, "Cross");
    ASSERT_NE(nullptr, cross);
    ICONINFO info{};
    // GetIconInfo creates copies of the bitmaps that the caller has to delete, hence the clean-up
    // at the end.
    ASSERT_TRUE(GetIconInfo(cross, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(15u, info.xHotspot);
    EXPECT_EQ(15u, info.yHotspot);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
}
