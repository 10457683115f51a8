// Grid lines bound to a chart control made in the test program: a picture of
// the sample hill with the Z axis's grid on the XZ plane in a red dashed line.
#include "chart_picture.h"

#include "objects/gridlines.h"

namespace {

class GridLinesControl : public ChartControlTest {};

TEST_F(GridLinesControl, RedDashedZGridOnTheXZPlanePicture)
{
    HWND window = Activate(400, 300);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(LoadHill());
    CGridLines grid;
    grid.InitChildren(ctrl, ctrl, ctrl->GetGraph(), ORV_OWNER_Z_AXIS);
    grid.SetIsOnXZPlane(TRUE);
    grid.Style().SetPattern(3);
    grid.Style().SetColor(0x0000FF);
    grid.Style().SetWidth(2);
    EXPECT_TRUE(grid.GetIsOnXZPlane());
    EXPECT_GT(ChartPicture(ctrl, site.m_host, window, "gridlines_z_xz_red_dashed.png"), 1);
    grid.InitChildren(nullptr, nullptr, nullptr, -1);
}

}  // namespace
