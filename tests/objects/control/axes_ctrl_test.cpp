// The axes of a chart control made in the test program, through the dual
// interfaces: a fresh control is not modified by its axes, the fonts are
// one pair, and a picture of the sample hill with the X axis annotated by
// two value labels.
#include "chart_picture.h"

namespace {

// Checks a control's axes through the axis collection that SetUp takes from the chart area and
// TearDown gives back before the base teardown. Axis looks one axis up by name, and the caller
// releases what it returns. The chart area itself is needed only long enough to fetch the
// collection.
class AxesControl : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        IChartArea_Dual* area = ChartAreaOf(ctrl);
        ASSERT_NE(area, nullptr);
        ASSERT_EQ(area->get_Axes(&axes), S_OK);
        area->Release();
    }
    void TearDown() override
    {
        axes->Release();
        ChartControlTest::TearDown();
    }
    IAxis_Dual* Axis(const wchar_t* name)
    {
        VARIANT key;
        VariantInit(&key);
        V_VT(&key) = VT_BSTR;
        // The key owns this string, so VariantClear below frees it and nothing else may.
        V_BSTR(&key) = SysAllocString(name);
        IAxis_Dual* axis = nullptr;
        // An unknown name is no error here: Item still answers S_OK and the axis stays null, as
        // the lookup of "W" relies on.
        EXPECT_EQ(axes->get_Item(key, &axis), S_OK);
        VariantClear(&key);
        return axis;
    }

    IAxisCollection_Dual* axes = nullptr;
};

TEST_F(AxesControl, AFreshControlIsNotModifiedAndTheFontsAreOnePair)
{
    EXPECT_FALSE(ctrl->IsModified());
    IAxis_Dual* x = Axis(L"x");
    IAxis_Dual* y = Axis(L"Y");
    ICubeFont_Dual* fx = nullptr;
    ICubeFont_Dual* fy = nullptr;
    ASSERT_EQ(x->get_AnnotationFont(&fx), S_OK);
    ASSERT_EQ(y->get_AnnotationFont(&fy), S_OK);
    // Equal pointers mean both axes hand out one font object, which is why 120 written through fy
    // is read back through fx.
    EXPECT_EQ(fx, fy);
    // A refused size must leave the modified flag alone; only the accepted 120 sets it.
    EXPECT_EQ(fy->put_Size(0), (HRESULT)0x800A2712);
    EXPECT_FALSE(ctrl->IsModified());
    EXPECT_EQ(fy->put_Size(120), S_OK);
    long size = 0;
    EXPECT_EQ(fx->get_Size(&size), S_OK);
    EXPECT_EQ(size, 120);
    EXPECT_TRUE(ctrl->IsModified());
    IAxis_Dual* none = Axis(L"W");
    EXPECT_EQ(none, nullptr);
    fx->Release();
    fy->Release();
    x->Release();
    y->Release();
}

TEST_F(AxesControl, XAxisAnnotatedByValueLabelsPicture)
{
    HWND window = Activate(400, 300);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(LoadHill());
    IAxis_Dual* x = Axis(L"X");
    IValueLabelCollection_Dual* labels = nullptr;
    ASSERT_EQ(x->get_ValueLabels(&labels), S_OK);
    IValueLabel_Dual* label = nullptr;
    BSTR low = SysAllocString(L"low");
    BSTR high = SysAllocString(L"high");
    ASSERT_EQ(labels->Add(1.6, low, &label), S_OK);
    label->Release();
    ASSERT_EQ(labels->Add(3.0, high, &label), S_OK);
    // The collection keeps its own entry, as the count of 2 below confirms, so the test's
    // reference can go before the pointer is reused.
    label->Release();
    SysFreeString(low);
    SysFreeString(high);
    EXPECT_EQ(x->put_AnnotationMethod((AnnotationMethodConstants)3), S_OK);
    ICubeFont_Dual* font = nullptr;
    ASSERT_EQ(x->get_AnnotationFont(&font), S_OK);
    EXPECT_EQ(font->put_Size(120), S_OK);
    font->Release();
    long count = 0;
    EXPECT_EQ(labels->get_Count(&count), S_OK);
    EXPECT_EQ(count, 2);
    // ChartPicture gives 0 for a failed capture and 1 for a window of a single colour, so both
    // fail here.
    EXPECT_GT(ChartPicture(ctrl, site.m_host, window, "axes_x_value_labels.png"), 1);
    labels->Release();
    x->Release();
}

}  // namespace
