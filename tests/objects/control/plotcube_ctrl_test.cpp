// The plot cube of a chart control made in the test program: a fresh
// control has the bound scales and is not modified; a picture of the sample
// hill with the zones projected on the floor.
#include "chart_picture.h"

namespace {

// Each test gets its own reference to the plot cube, reached from the control through its chart
// area and held from SetUp to TearDown.
class PlotCubeControl : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        IChartArea_Dual* area = nullptr;
        IDispatch* disp = ctrl->GetChartArea();
        ASSERT_EQ(disp->QueryInterface(IID_IChartArea_Dual, (void**)&area), S_OK);
        // The queried interface carries its own reference, so the dispatch pointer can go back at
        // once.
        disp->Release();
        ASSERT_EQ(area->get_PlotCube(&cube), S_OK);
        area->Release();
    }
    void TearDown() override
    {
        cube->Release();
        ChartControlTest::TearDown();
    }
    // The caller owns the returned projection and must release it; the floor is needed only to
    // reach it.
    IProjection_Dual* FloorProjection()
    {
        IFloor_Dual* floor = nullptr;
        IProjection_Dual* projection = nullptr;
        EXPECT_EQ(cube->get_Floor(&floor), S_OK);
        EXPECT_EQ(floor->get_Projection(&projection), S_OK);
        floor->Release();
        return projection;
    }

    IPlotCube_Dual* cube = nullptr;
};

TEST_F(PlotCubeControl, FreshControlHasTheBoundScalesAndIsNotModified)
{
    double x = 0, y = 0;
    EXPECT_EQ(cube->get_XScale(&x), S_OK);
    EXPECT_EQ(cube->get_YScale(&y), S_OK);
    EXPECT_EQ(x, 100.0);
    EXPECT_EQ(y, 100.0);
    EXPECT_EQ(ChartDouble(ZSCALE), 100.0);
    EXPECT_FALSE(ctrl->IsModified());
    // 0x800A2712 is a control-facility error with code 10002. The refused put comes before the
    // accepted one, because once 120 is taken the modified flag is set and could no longer show
    // that 10001 left it alone.
    EXPECT_EQ(cube->put_XScale(10001.0), (HRESULT)0x800A2712);
    EXPECT_FALSE(ctrl->IsModified());
    EXPECT_EQ(cube->put_XScale(120.0), S_OK);
    EXPECT_TRUE(ctrl->IsModified());
}

TEST_F(PlotCubeControl, ZonesProjectedOnTheFloorPicture)
{
    HWND window = Activate(400, 300);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(LoadHill());
    IProjection_Dual* projection = FloorProjection();
    EXPECT_EQ(projection->put_IsZoned(VARIANT_TRUE), S_OK);
    projection->Release();
    intptr_t flags = 0;
    // Read from the graph itself, so the check shows that the put on the projection object got
    // there.
    Orv3dGetValues(ctrl->GetGraph(), PROJECT_ZMIN, &flags, 0);
    EXPECT_EQ(flags, 2);
    EXPECT_GT(ChartPicture(ctrl, site.m_host, window, "plotcube_floor_zones.png"), 1);
}

}  // namespace
