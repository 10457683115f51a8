// Chart labels on a chart control made in the test program: a picture of the
// sample hill with a label "Peak" attached by data index in a plain border
// on yellow, and a label attached by pixel drawn where it was put.
#include "chart_picture.h"

#include "plexa.h"

namespace {

// Draws chart labels on an active control and judges them by the captured window. AddLabel builds
// a label with text, border and yellow interior, each test then chooses how it is attached, and
// the picture is taken after a refresh. The hill test counts colours, while the pixel test looks
// at the centre pixel.
class ChartLabelControl : public ChartControlTest {
protected:
    IChartLabel_Dual* AddLabel(const wchar_t* text)
    {
        IDispatch* disp = ctrl->GetChartLabels();
        IChartLabelCollection_Dual* labels = nullptr;
        // EXPECT is used throughout because the ASSERT macros return without a value and cannot
        // stand in a function that returns a label.
        EXPECT_EQ(disp->QueryInterface(IID_IChartLabelCollection_Dual, reinterpret_cast<void**>(&labels)), S_OK);
        disp->Release();
        IChartLabel_Dual* label = nullptr;
        EXPECT_EQ(labels->Add(&label), S_OK);
        labels->Release();
        ILabel_Dual* t = nullptr;
        EXPECT_EQ(label->get_Text(&t), S_OK);
        BSTR b = SysAllocString(text);
        EXPECT_EQ(t->put_Text(b), S_OK);
        SysFreeString(b);
        t->Release();
        IBorder_Dual* border = nullptr;
        EXPECT_EQ(label->get_Border(&border), S_OK);
        EXPECT_EQ(border->put_Type(tq3dBorderPlain), S_OK);
        border->Release();
        IInterior_Dual* interior = nullptr;
        EXPECT_EQ(label->get_Interior(&interior), S_OK);
        EXPECT_EQ(interior->put_BackgroundColor(0x00FFFF), S_OK);  // yellow
        interior->Release();
        // The reference from Add passes to the caller, who releases it.
        return label;
    }
};

TEST_F(ChartLabelControl, PeakAttachedByDataIndexOnTheHillPicture)
{
    HWND window = Activate(400, 300);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(LoadHill());
    IChartLabel_Dual* label = AddLabel(L"Peak");
    // The attach method, row and column are set while the label is batched, and batching ends
    // before the picture is taken.
    ASSERT_EQ(label->put_IsBatched(VARIANT_TRUE), S_OK);
    EXPECT_EQ(label->put_AttachMethod(tq3dAttachDataIndex), S_OK);
    IDataIndex_Dual* index = nullptr;
    ASSERT_EQ(label->get_AttachDataIndex(&index), S_OK);
    EXPECT_EQ(index->put_Row(10), S_OK);
    EXPECT_EQ(index->put_Column(10), S_OK);
    index->Release();
    ASSERT_EQ(label->put_IsBatched(VARIANT_FALSE), S_OK);
    EXPECT_GT(ChartPicture(ctrl, site.m_host, window, "chartlabel_peak.png"), 2);
    label->Release();
}

TEST_F(ChartLabelControl, ALabelAttachedByPixelIsDrawnThere)
{
    HWND window = Activate(400, 300);
    ASSERT_NE(window, nullptr);
    IChartLabel_Dual* label = AddLabel(L"Here");
    EXPECT_EQ(label->put_AttachMethod(tq3dAttachCoord), S_OK);
    ICoord_Dual* at = nullptr;
    ASSERT_EQ(label->get_AttachCoord(&at), S_OK);
    // Half of the 400 by 300 window is 200, 150, so the label lands on the pixel that
    // CaptureWindow reports as the centre.
    EXPECT_EQ(at->put_X(200), S_OK);
    EXPECT_EQ(at->put_Y(150), S_OK);
    at->Release();
    // ChartPicture would discard the centre colour, so its refresh, pump and capture are done here
    // directly.
    ctrl->Refresh();
    TestSite::Pump(100);
    int colours = 0;
    DWORD centre = 0;
    ASSERT_TRUE(CaptureWindow(window, "chartlabel_pixel.png", &colours, &centre));
    // The same yellow as in AddLabel with the bytes the other way round: the interior takes
    // 0x00FFFF with red lowest, the capture gives 0xFFFF00 with red highest.
    EXPECT_EQ(centre, 0xFFFF00u) << "the yellow box sits on the window's centre";
    label->Release();
}

}  // namespace
