// The titles, the legend and their pictures on a chart control made in the
// test program: a fresh control is not modified by binding them, a control
// marked safe lets no script name a picture file, and the in-place window
// shows the header's picture and the legend anchored south-east.
#include "bmp_fixture.h"
#include "chart_picture.h"

#include <objsafe.h>

#include "graph.h"

namespace {

// Exercises the header, the legend and the header's picture through interfaces that SetUp binds
// once for all the tests. Binding is itself under test, since a fresh control must still count as
// unmodified afterwards. One test marks the control safe before naming a file, and the last one
// activates it, draws it and compares the resulting layout boxes.
class FrameControl : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        IDispatch* disp = ctrl->GetHeader();
        ASSERT_EQ(disp->QueryInterface(IID_ITitle_Dual, (void**)&header), S_OK);
        // QueryInterface took a reference of its own, so the dispatch pointer is released and can
        // be reused for the legend.
        disp->Release();
        disp = ctrl->GetLegend();
        ASSERT_EQ(disp->QueryInterface(IID_ILegend_Dual, (void**)&legend), S_OK);
        disp->Release();
        IInterior_Dual* interior = nullptr;
        ASSERT_EQ(header->get_Interior(&interior), S_OK);
        // The image hangs below the header's interior; the interior is let go at once and only the
        // image is kept.
        ASSERT_EQ(interior->get_Image(&image), S_OK);
        interior->Release();
    }
    void TearDown() override
    {
        image->Release();
        legend->Release();
        header->Release();
        ChartControlTest::TearDown();
    }
    // Sets the untrusted caller option for IDispatch. The first flag argument is the mask of
    // options to change and the second their new values, so both must carry the bit to switch it
    // on.
    void MarkSafe()
    {
        IObjectSafety* safety = nullptr;
        ASSERT_EQ(unknown->QueryInterface(IID_IObjectSafety, (void**)&safety), S_OK);
        EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                    INTERFACESAFE_FOR_UNTRUSTED_CALLER),
                  S_OK);
        safety->Release();
    }

    ITitle_Dual* header = nullptr;
    ILegend_Dual* legend = nullptr;
    IImage_Dual* image = nullptr;
};

TEST_F(FrameControl, FreshTitlesAndLegendLeaveTheControlUnmodified)
{
    AnchorConstants anchor = (AnchorConstants)0;
    EXPECT_EQ(legend->get_Anchor(&anchor), S_OK);
    EXPECT_EQ(anchor, tq3dAnchorEast);
    // Starts as true so that the false expected below must have been written by the getter.
    VARIANT_BOOL embedded = VARIANT_TRUE;
    EXPECT_EQ(image->get_IsEmbedded(&embedded), S_OK);
    EXPECT_EQ(embedded, VARIANT_FALSE);
    IFontDisp* font = nullptr;
    EXPECT_EQ(header->get_Font(&font), S_OK);
    ASSERT_NE(font, nullptr);
    font->Release();
    // Everything so far only reads, creating no change; the writes begin after this check.
    EXPECT_FALSE(ctrl->IsModified());
    // 3 is not an accepted anchor and gives the enumeration error without marking the control
    // modified.
    EXPECT_EQ(legend->put_Anchor((AnchorConstants)3), (HRESULT)0x800A2713);
    EXPECT_FALSE(ctrl->IsModified());
    // Zero is accepted rather than refused, but it is stored as 1, and that counts as a
    // modification.
    EXPECT_EQ(legend->put_LabelFilter(0), S_OK);
    short filter = 0;
    EXPECT_EQ(legend->get_LabelFilter(&filter), S_OK);
    EXPECT_EQ(filter, 1);
    EXPECT_TRUE(ctrl->IsModified());
}

TEST_F(FrameControl, MarkedSafeAScriptNamesNoPictureFile)
{
    MarkSafe();
    BSTR name = SysAllocString(L"C:\\users\\public\\photo.bmp");
    // Clears any error object left on this thread. GetErrorInfo answers S_FALSE when there is
    // none, so S_OK below shows that the refused put_FileName supplied one.
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(image->put_FileName(name), (HRESULT)0x800A2714);
    IErrorInfo* info = nullptr;
    EXPECT_EQ(GetErrorInfo(0, &info), S_OK);
    if (info)
        info->Release();
    BSTR got = nullptr;
    EXPECT_EQ(image->get_FileName(&got), S_OK);
    // SysStringLen gives 0 for a null string as well, so either a null or an empty name passes.
    EXPECT_EQ(SysStringLen(got), 0u);
    SysFreeString(got);
    SysFreeString(name);
    EXPECT_FALSE(ctrl->IsModified());
}

TEST_F(FrameControl, HeaderPictureAndLegendSouthEastPicture)
{
    HWND window = Activate(400, 300);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(LoadHill());
    // Three pairs of attribute and value; the final 0 belongs to no pair and closes the list.
    Orv3dSetValues(ctrl->GetGraph(), DRAW_ZONES, 1, DRAW_SHADED, 1, DRAW_MESH, 0, 0);
    // The picture must exist before put_FileName names it. Both use the same relative name, so
    // they depend on the same current folder.
    ASSERT_TRUE(bmp_fixture::write("objects_ctrl_header_picture.bmp", 0x3366CC));
    ILabel_Dual* text = nullptr;
    ASSERT_EQ(header->get_Text(&text), S_OK);
    BSTR line = SysAllocString(L"Header over a picture");
    EXPECT_EQ(text->put_Text(line), S_OK);
    SysFreeString(line);
    text->Release();
    BSTR name = SysAllocString(L"objects_ctrl_header_picture.bmp");
    EXPECT_EQ(image->put_FileName(name), S_OK);
    SysFreeString(name);
    EXPECT_EQ(image->put_Layout(tq3dImageTiled), S_OK);
    EXPECT_EQ(legend->put_Anchor(tq3dAnchorSouthEast), S_OK);
    EXPECT_GT(ChartPicture(ctrl, site.m_host, window, "objects_ctrl_header_picture_legend.png"), 1);
    // The boxes are read only after ChartPicture has refreshed the chart with the new anchor and
    // header text. Centres are compared, not edges: a legend at x 300 and 80 wide has its centre
    // at 340, right of a plot at x 20 and 260 wide, centred at 150.
    Orv3dGraph* chart = ctrl->GetGraph();
    /* South-east: the legend's centre lies right of and below the plot's. */
    const Orv3dBox& legendBox = chart->legend_rect;
    const Orv3dBox& plot = chart->graph_rect;
    EXPECT_GT(legendBox.x + legendBox.width / 2, plot.x + plot.width / 2);
    EXPECT_GT(legendBox.y + legendBox.height / 2, plot.y + plot.height / 2);
    EXPECT_GT(chart->header.box.width, 0);
    // Removed last, once the chart has been drawn with it.
    DeleteFileA("objects_ctrl_header_picture.bmp");
}

}  // namespace
