// The control's fonts handed to the chart again: after a change of the stock
// Font and after the host's ambient font changed, every font object (header,
// footer, legend, the chart area's annotation and title fonts, each chart
// label's) sets its engine font again, and the chart is drawn once.
#include "chart_fixture.h"

#include "control/orvfont.h"
#include "graph.h"
#include "textitem.h"
#include "objects/axis.h"
#include "objects/chartlabels.h"

namespace {

// An OLE font of the face and size (points), with its reference.
IFontDisp* MakeFont(const wchar_t* face, int points)
{
    FONTDESC desc = {sizeof desc};
    desc.lpstrName = const_cast<LPOLESTR>(face);
    desc.cySize.int64 = (LONGLONG)points * 10000;
    desc.sWeight = FW_NORMAL;
    desc.sCharset = DEFAULT_CHARSET;
    IFontDisp* font = nullptr;
    if (FAILED(OleCreateFontIndirect(&desc, IID_IFontDisp, reinterpret_cast<void**>(&font))))
        return nullptr;
    return font;
}

std::wstring FaceOf(HFONT font)
{
    LOGFONTW lf;
    if (!font || GetObjectW(font, sizeof lf, &lf) != (int)sizeof lf)
        return L"<none>";
    return lf.lfFaceName;
}

class FontReapplyTest : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        ambient = MakeFont(L"Times New Roman", 10);
        ASSERT_NE(nullptr, ambient);
        site.m_ambientFont = ambient;
        // A fresh chart in the site: the fonts follow the host's.
        IOleObject* ole = Query<IOleObject>(IID_IOleObject);
        ASSERT_EQ(S_OK, ole->SetClientSite(&site));
        ole->Release();
        IPersistStreamInit* init = Query<IPersistStreamInit>(IID_IPersistStreamInit);
        ASSERT_EQ(S_OK, init->InitNew());
        init->Release();
        ASSERT_NE(nullptr, Activate());
        ctrl->ChartLabels().Add()->Release();
        ctrl->ChartLabels().Add()->Release();
        TestSite::Pump(50);
        holders = Holders();
        ASSERT_EQ(7u, holders.size());
    }
    void TearDown() override
    {
        site.m_ambientFont = nullptr;
        ChartControlTest::TearDown();
        if (ambient)
            ambient->Release();
    }

    std::vector<COrvFont*> Holders()
    {
        CAxis& x = ctrl->ChartArea().Axes().Axis(0);
        std::vector<COrvFont*> all = {&ctrl->Header().Font(), &ctrl->Footer().Font(), &ctrl->Legend().Font(),
                                      &x.AnnotationFont().TrueTypeFont(), &x.TitleFont().TrueTypeFont()};
        for (long i = 0; i < ctrl->ChartLabels().GetCount(); ++i)
            all.push_back(&ctrl->ChartLabels().LabelAt(i)->Font());
        return all;
    }
    static std::wstring HeldFace(COrvFont* font)
    {
        HFONT handle = nullptr;
        if (!font->HeldFont() || FAILED(font->HeldFont()->get_hFont(&handle)))
            return L"<none>";
        return FaceOf(handle);
    }
    // The engine's fonts made something else behind the font objects' backs.
    void ScrambleEngineFonts()
    {
        HFONT other = CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Scrambled");
        Orv3dGraph* g = ctrl->GetGraph();
        Orv3dSetValues(g, HEADER_FONT, other, FOOTER_FONT, other, LEGEND_FONT, other, AXIS_FONT, other,
                       AXIS_TITLE_FONT, other, 0);
        for (long i = 0; i < ctrl->ChartLabels().GetCount(); ++i)
            Orv3dTextSetValues(ctrl->ChartLabels().LabelAt(i)->GetTextItem(), TEXT_FONT, other, 0);
        DeleteObject(other);
        for (size_t i = 0; i < holders.size(); ++i)
            ASSERT_EQ(L"Scrambled", EngineFace(i));
    }
    // The face of the font the chart holds for holder i (its description:
    // the handle lives from one draw to the next only).
    std::wstring EngineFace(size_t i)
    {
        Orv3dGraph* g = ctrl->GetGraph();
        const Orv3dFont* fonts[] = {&g->header.font, &g->footer.font, &g->legend_font, &g->axis_font,
                                    &g->axis_title_font};
        const Orv3dFont* font = nullptr;
        if (i < 5)
            font = fonts[i];
        else if (Orv3dTextItem* item = ctrl->ChartLabels().LabelAt((long)i - 5)->GetTextItem())
            font = &item->font;
        if (!font)
            return L"<none>";
        wchar_t face[LF_FACESIZE] = L"";
        MultiByteToWideChar(CP_ACP, 0, font->logfont.lfFaceName, -1, face, LF_FACESIZE);
        face[LF_FACESIZE - 1] = 0;
        return face;
    }
    size_t Repaints() const { return sink.Count(ORV_EVENT_REPAINT); }

    IFontDisp* ambient = nullptr;
    std::vector<COrvFont*> holders;
};

TEST_F(FontReapplyTest, TheStockFontReappliesEveryFontObjectWithOneRepaint)
{
    std::vector<std::wstring> own;
    for (COrvFont* font : holders)
        own.push_back(HeldFace(font));
    for (size_t i = 0; i < 5; ++i)
        ASSERT_EQ(L"Times New Roman", own[i]) << "taken from the host at InitNew";
    ScrambleEngineFonts();
    TestSite::Pump(50);
    size_t before = Repaints();

    IFontDisp* stock = MakeFont(L"Verdana", 16);
    ASSERT_NE(nullptr, stock);
    ctrl->SetFont(stock);
    stock->Release();
    TestSite::Pump(100);

    for (size_t i = 0; i < holders.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(own[i], EngineFace(i)) << "the object's own font again";
        EXPECT_TRUE(holders[i]->GetIsAmbientFont());
    }
    EXPECT_EQ(before + 1, Repaints());
    EXPECT_TRUE(ctrl->IsModified());
}

TEST_F(FontReapplyTest, AnAmbientFontChangeReachesTheFontsThatFollowTheHost)
{
    // The footer has a font of its own: it keeps it, set again.
    LOGFONTW own = {};
    own.lfHeight = -16;
    own.lfWeight = FW_NORMAL;
    wcscpy(own.lfFaceName, L"Arial");
    ctrl->Footer().Font().SetFromLogFont(own);
    ASSERT_FALSE(ctrl->Footer().Font().GetIsAmbientFont());
    ScrambleEngineFonts();
    ctrl->SetModifiedFlag(false);
    TestSite::Pump(50);
    size_t before = Repaints();

    IFontDisp* changed = MakeFont(L"Courier New", 14);
    ASSERT_NE(nullptr, changed);
    site.m_ambientFont = changed;
    IOleControl* control = Query<IOleControl>(IID_IOleControl);
    ASSERT_EQ(S_OK, control->OnAmbientPropertyChange(DISPID_AMBIENT_FONT));
    control->Release();
    TestSite::Pump(100);
    site.m_ambientFont = ambient;
    changed->Release();

    for (size_t i = 0; i < holders.size(); ++i) {
        SCOPED_TRACE(i);
        COrvFont* font = holders[i];
        bool footer = font == &ctrl->Footer().Font();
        EXPECT_EQ(footer ? L"Arial" : L"Courier New", EngineFace(i));
        EXPECT_EQ(!footer, font->GetIsAmbientFont() != FALSE);
    }
    EXPECT_EQ(before + 1, Repaints());
    EXPECT_FALSE(ctrl->IsModified()) << "the host's font is no change of the chart";

    // Another ambient property changes no font.
    ScrambleEngineFonts();
    control = Query<IOleControl>(IID_IOleControl);
    EXPECT_EQ(S_OK, control->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE));
    control->Release();
    for (size_t i = 0; i < holders.size(); ++i)
        EXPECT_EQ(L"Scrambled", EngineFace(i));
}

TEST_F(FontReapplyTest, ABatchedChartIsNotDrawnAndStaysBatched)
{
    ctrl->SetIsBatched(TRUE);
    ScrambleEngineFonts();
    TestSite::Pump(50);
    size_t before = Repaints();
    IFontDisp* stock = MakeFont(L"Verdana", 16);
    ctrl->SetFont(stock);
    stock->Release();
    TestSite::Pump(100);
    for (size_t i = 0; i < holders.size(); ++i)
        EXPECT_EQ(HeldFace(holders[i]), EngineFace(i));
    EXPECT_TRUE(ctrl->GetIsBatched());
    EXPECT_FALSE(ctrl->GetRepaintHold());
    EXPECT_EQ(before, Repaints());
}

}  // namespace
