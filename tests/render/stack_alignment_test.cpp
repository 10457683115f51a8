// Callers outside our code (window procedures, COM methods, callbacks) may
// enter with the stack aligned to 4 bytes only: a whole chart paint entered
// at every 4-byte offset of a 16-byte boundary gives the same picture.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datafile.h"
#include "dib_section.h"
#include "drawops.h"
#include "graph.h"
#include "orv3d.h"
#include "paint.h"

// call_at_stack_offset (fn, arg, offset): calls fn (arg) with the stack
// pointer 16n - offset - 4 at the call (offset 12 is the usual alignment),
// which it leaves in call_stack_pointer.
extern "C" int call_at_stack_offset(int (*fn)(void *), void *arg, int offset);
extern "C" uintptr_t call_stack_pointer;
uintptr_t call_stack_pointer;
__asm__(".text\n"
        ".globl _call_at_stack_offset\n"
        "_call_at_stack_offset:\n"
        "    pushl %ebp\n"
        "    movl %esp, %ebp\n"
        "    movl 8(%ebp), %eax\n"
        "    movl 12(%ebp), %ecx\n"
        "    movl 16(%ebp), %edx\n"
        "    andl $-16, %esp\n"
        "    subl %edx, %esp\n"
        "    pushl %ecx\n"
        "    movl %esp, _call_stack_pointer\n"
        "    call *%eax\n"
        "    movl %ebp, %esp\n"
        "    popl %ebp\n"
        "    ret\n");

namespace {

struct PaintJob {
    std::vector<DWORD> pixels;
};

const int W = 320, H = 240;

int paint_chart(void *arg)
{
    PaintJob *job = static_cast<PaintJob *>(arg);
    DibSection dib(W, H, 0xFFFFFF);
    std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/hill.dat";
    char message[256] = "";
    Orv3dData *data = Orv3dReadData(path.c_str(), message);
    if (!data)
        return 0;
    Orv3dGraph *chart = Orv3dCreate();
    chart->WIDTH = W;
    chart->HEIGHT = H;
    orv3d_prepare_dc(chart, dib.dc());
    Orv3dSetValues(chart, SURFACE_DATA, data, DRAW_SHADED, 1, DRAW_MESH, 1, DRAW_ZONES, 1,
                   DRAW_CONTOURS, 1, LEGEND_STYLE, 1, XROTATION, 60.0, 0);
    draw_chart(chart, ORV3D_CHANGE_ALL);
    GdiFlush();
    job->pixels.resize(W * H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            job->pixels[y * W + x] = dib.raw(x, y);
    Orv3dSetValues(chart, SURFACE_DATA, (void *)nullptr, 0);
    orv3d_free_driver_state(chart);
    chart->dc = nullptr;
    Orv3dDestroy(chart);
    Orv3dFreeData(data, 1);
    return 1;
}

}  // namespace

TEST(StackAlignment, AChartPaintsTheSameAtEveryEntryAlignment)
{
    PaintJob aligned;
    ASSERT_EQ(1, call_at_stack_offset(paint_chart, &aligned, 12));
    EXPECT_EQ(0u, call_stack_pointer % 16);
    int painted = 0;
    for (DWORD p : aligned.pixels)
        painted += p != 0xFFFFFF;
    ASSERT_GT(painted, 1000);
    for (int offset : {0, 4, 8}) {
        PaintJob job;
        ASSERT_EQ(1, call_at_stack_offset(paint_chart, &job, offset)) << offset;
        EXPECT_EQ((unsigned)(12 - offset), call_stack_pointer % 16);
        EXPECT_TRUE(job.pixels == aligned.pixels) << "entered at offset " << offset;
    }
}
