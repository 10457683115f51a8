/* CChartLabel: a box of text a client places on the chart and attaches to
 * a pixel position, a point in data space or a data index.  The engine
 * draws it as one text item of the chart; labels exist only as items of the
 * chart label collection, which binds them with owner kind 7.
 *
 * The label embeds its border, interior (with its picture), text, stroke
 * font (also published as CubeFont, whose TrueType font is the label's
 * Font), pixel, data-space and data-index attachment points and font;
 * bound with kind 7, these call back into the label
 * instead of reaching engine resources of their own.  Every write stores
 * its value in the label's record and sets the set flag of its row of the
 * push table; Apply then writes every flagged row into the text item, in
 * the table's order, and the chart redraws once.  A flag is cleared only
 * once its row reached the text item, so a failed push keeps it.  While
 * the label's own IsBatched holds the push back, writes only record and
 * readers report the recorded values.
 *
 * A label the collection removed (or one still held when the control goes)
 * first takes every value it showed (its text included) from its text item
 * into its own record, then loses the text item and is detached: its
 * readers, and its text's, give the kept values; its writes, and every
 * member of its border, interior, image and stroke font, raise
 * tqErrorNotConnected (12); Name and IsBatched still answer, Parent is
 * Nothing. */
#ifndef ORV_OBJECTS_CHARTLABEL_H
#define ORV_OBJECTS_CHARTLABEL_H

#include <string>

#include "control/orvfont.h"
#include "objects/border.h"
#include "objects/coord.h"
#include "objects/cubefont.h"
#include "objects/datacoord.h"
#include "objects/dataindex.h"
#include "objects/dualmember.h"
#include "objects/image.h"
#include "objects/interior.h"
#include "objects/label.h"

/* The rows of the push table, in push order. */
enum OrvChartLabelRow {
    ORV_LABEL_ROW_SHOW,
    ORV_LABEL_ROW_CONNECTED,
    ORV_LABEL_ROW_ATTACH_METHOD,
    ORV_LABEL_ROW_ADJUST,
    ORV_LABEL_ROW_PLANE,
    ORV_LABEL_ROW_OFFSET_X,
    ORV_LABEL_ROW_OFFSET_Y,
    ORV_LABEL_ROW_BORDER_TYPE,
    ORV_LABEL_ROW_BORDER_WIDTH,
    ORV_LABEL_ROW_BACKGROUND,
    ORV_LABEL_ROW_FOREGROUND,
    ORV_LABEL_ROW_TEXT,
    ORV_LABEL_ROW_STROKE_FONT,
    ORV_LABEL_ROW_STROKE_SIZE,
    ORV_LABEL_ROW_PIXEL_X,
    ORV_LABEL_ROW_PIXEL_Y,
    ORV_LABEL_ROW_POINT_X,
    ORV_LABEL_ROW_POINT_Y,
    ORV_LABEL_ROW_POINT_Z,
    ORV_LABEL_ROW_INDEX_ROW,
    ORV_LABEL_ROW_INDEX_COLUMN,
    ORV_LABEL_ROW_FONT,
    ORV_LABEL_ROW_IMAGE,
    ORV_LABEL_ROW_IMAGE_LAYOUT,
    ORV_LABEL_ROW_IMAGE_MINIMUM_SIZE,
    ORV_LABEL_ROW_IMAGE_TRANSPARENT,
    ORV_LABEL_ROW_COUNT
};

class CChartLabel : public COrvCmdTarget,
                    public COrvBorderOwner,
                    public COrvCubeFontOwner,
                    public COrvInteriorOwner,
                    public COrvLabelTextOwner,
                    public COrvCoordListener,
                    public COrvDataCoordListener,
                    public COrvDataIndexListener,
                    public COrvFontLabel,
                    public COrvImageLabel {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CChartLabel();
    const IID* GetDispatchIID() const override { return &IID_IChartLabel_Dual; }
    std::wstring GetElementName() override { return L"ChartLabel"; }

    /* Binds the label, makes its text item on the chart (when there is a
     * control and a chart and it has none yet), then binds the children
     * with the label as parent.  Binding to nothing detaches. */
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    /* Keeps the values, then destroys the text item (for the collection's
     * Remove). */
    void DestroyTextItem();
    /* The control goes: the values are kept while the chart is there. */
    void BeforeDetach() override { KeepValues(); }
    std::wstring GetNameString() const { return m_name; }

    /* The label's own IsBatched: while set, Apply pushes nothing.  Writing
     * it runs Apply. */
    BOOL GetIsBatched() override { return m_applyHeld; }
    void SetIsBatched(BOOL batched) override;

    /* Writes every flagged row into the text item (making one first when
     * there is none: tqErrorCannotCreateObject (8) when the engine cannot),
     * holding the control's repaint for the push unless it is batched. */
    void Apply();
    /* Whether a row waits for the push. */
    bool IsPending(int row) const { return row >= 0 && row < ORV_LABEL_ROW_COUNT && m_set[row]; }

    std::wstring GetName() const { return m_name; }
    /* Any text; marks the control modified and redraws nothing. */
    void SetName(const std::wstring& name);
    BOOL GetIsShowing();
    void SetIsShowing(BOOL showing);
    BOOL GetIsConnected();
    void SetIsConnected(BOOL connected);
    /* AttachMethodConstants (0 to 2), AdjustConstants (1 to 3) and
     * PlaneConstants (1, 2, 4); else tqErrorInvalidEnum (3), nothing
     * recorded. */
    short GetAttachMethod();
    void SetAttachMethod(long method);
    short GetAdjust();
    void SetAdjust(long adjust);
    short GetPlane();
    void SetPlane(long plane);
    long GetHorizontalOffset();
    void SetHorizontalOffset(long offset);
    long GetVerticalOffset();
    void SetVerticalOffset(long offset);

    CBorder& Border() { return m_border; }
    CInterior& Interior() { return m_interior; }
    CLabel& Text() { return m_text; }
    CCubeFont& StrokeFont() { return m_strokeFont; }
    CCoord& AttachCoord() { return m_attachCoord; }
    CDataCoord& AttachDataCoord() { return m_attachDataCoord; }
    CDataIndex& AttachDataIndex() { return m_attachDataIndex; }
    COrvFont& Font() { return m_font; }
    IDispatch* GetBorder() { return m_border.GetIDispatch(true); }
    IDispatch* GetInterior() { return m_interior.GetIDispatch(true); }
    IDispatch* GetText() { return m_text.GetIDispatch(true); }
    IDispatch* GetStrokeFont() { return m_strokeFont.GetIDispatch(true); }
    IDispatch* GetAttachCoord() { return m_attachCoord.GetIDispatch(true); }
    IDispatch* GetAttachDataCoord() { return m_attachDataCoord.GetIDispatch(true); }
    IDispatch* GetAttachDataIndex() { return m_attachDataIndex.GetIDispatch(true); }

    /* ---- what the children call (owner kind 7) ---- */

    short GetBorderType() override;
    void SetBorderType(short type) override;
    long GetBorderWidth() override;
    void SetBorderWidth(long width) override;
    /* The stroke font and its size (rows 13 and 14); the cube font's
     * TrueType font is the label's own Font. */
    short GetCubeStrokeFont() override;
    void SetCubeStrokeFont(short font) override;
    long GetCubeStrokeSize() override;
    void SetCubeStrokeSize(long size) override;
    COrvFont& CubeTrueTypeFont() override { return m_font; }
    long GetBackgroundColor() override;
    void SetBackgroundColor(long color) override;
    long GetForegroundColor() override;
    void SetForegroundColor(long color) override;
    /* The lines joined with CR LF (the recorded text cut into lines while
     * it waits). */
    std::wstring GetLabelText() override;
    void SetLabelText(const std::wstring& text) override;
    void OnAttachCoordXChanged() override { Flag(ORV_LABEL_ROW_PIXEL_X); }
    void OnAttachCoordYChanged() override { Flag(ORV_LABEL_ROW_PIXEL_Y); }
    void OnAttachDataCoordXChanged() override { Flag(ORV_LABEL_ROW_POINT_X); }
    void OnAttachDataCoordYChanged() override { Flag(ORV_LABEL_ROW_POINT_Y); }
    void OnAttachDataCoordZChanged() override { Flag(ORV_LABEL_ROW_POINT_Z); }
    /* The engine counts rows and columns from 0. */
    void OnAttachDataIndexRowChanged() override { Flag(ORV_LABEL_ROW_INDEX_ROW); }
    void OnAttachDataIndexColumnChanged() override { Flag(ORV_LABEL_ROW_INDEX_COLUMN); }
    HFONT GetFontHandle() override;
    void SetFontHandle(HFONT font) override;
    /* The interior's picture (rows 23 to 26). */
    std::wstring GetImageFileName() override;
    void SetImageFileName(const std::wstring& name) override;
    short GetImageLayout() override;
    void SetImageLayout(short layout) override;
    BOOL GetImageIsTransparent() override;
    void SetImageIsTransparent(BOOL transparent) override;
    void SetImageHasMinimumSize(BOOL minimum) override;
    Orv3dTextItem* GetImageTextItem() override { return m_textItem; }

    /* ---- persistence ---- */

    /* The children (Border, Interior, Text, StrokeFont, AttachCoord,
     * AttachDataCoord, AttachDataIndex, Font), then "Name", "IsShowing", "AttachMethod", "Plane",
     * "IsConnected", "Adjust", "HorizontalOffset", "VerticalOffset".
     * Loading records everything and pushes once at the end; the hold is
     * given back on every path. */
    void PropExchange(CPropExchange* px) override;
    /* Showing, not connected, named "Label", adjusted 3 on plane 2,
     * attached by index, no offsets, and every child at its defaults. */
    BOOL IsDefault() override;
    /* Each value that differs from what a new label has (shown, connected,
     * no name, centred on plane 2, attached by index, no offsets), then the
     * children's elements. */
    void WriteNamedProperties(COrvWriterContext& tree) override;

    class XChartLabel : public COrvDualPart<IChartLabel_Dual> {
        ORV_DUAL_OWNER(XChartLabel, IChartLabel_Dual, CChartLabel)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Name, BSTR)
        ORV_DUAL_DECLARE_PROPERTY(IsShowing, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(_IsShowing, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsBatched, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsConnected, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(AttachMethod, AttachMethodConstants)
        ORV_DUAL_DECLARE_PROPERTY(Adjust, AdjustConstants)
        ORV_DUAL_DECLARE_PROPERTY(Plane, PlaneConstants)
        ORV_DUAL_DECLARE_PROPERTY(HorizontalOffset, long)
        ORV_DUAL_DECLARE_PROPERTY(VerticalOffset, long)
        ORV_DUAL_DECLARE_GET(Border, IBorder_Dual*)
        ORV_DUAL_DECLARE_GET(Interior, IInterior_Dual*)
        ORV_DUAL_DECLARE_GET(StrokeFont, ICubeFont_Dual*)
        ORV_DUAL_DECLARE_GET(AttachCoord, ICoord_Dual*)
        ORV_DUAL_DECLARE_GET(AttachDataCoord, IDataCoord_Dual*)
        ORV_DUAL_DECLARE_GET(AttachDataIndex, IDataIndex_Dual*)
        ORV_DUAL_DECLARE_FONT()
        ORV_DUAL_DECLARE_GET(Text, ILabel_Dual*)
        ORV_DUAL_DECLARE_GET(CubeFont, ICubeFont_Dual*)
    };

protected:
    /* One row into the text item. */
    virtual void PushRow(int row);

private:
    /* Copies every value the label shows into the record, once, before
     * the label leaves the chart; from then on the readers report the
     * record. */
    void KeepValues();
    /* tqErrorNotConnected (12) for a detached label. */
    void RequireBound();
    /* A recorded value waits: its flag, then the push. */
    void Flag(int row);
    /* The recorded value while its row waits, else the text item's, else
     * (no text item) the push table's default. */
    long ReadLong(int row, long pending, WORD id, long def);
    short ReadShort(int row, short pending, WORD id, short def);

    /* The members, in construction order. */
    CBorder m_border;
    CInterior m_interior;
    CLabel m_text;
    CCubeFont m_strokeFont;
    CCoord m_attachCoord;
    CDataCoord m_attachDataCoord;
    CDataIndex m_attachDataIndex;
    COrvFont m_font;

    BOOL m_applyHeld = FALSE;
    BOOL m_shown = TRUE;
    BOOL m_connected = TRUE;
    BOOL m_imageMinimumSize = FALSE;
    short m_attachMethod = 0;
    short m_adjust = 3;
    short m_plane = 2;
    long m_offsetX = 0;
    long m_offsetY = 0;
    short m_borderType = 0;
    long m_borderWidth = 2;
    long m_background = -1;
    long m_foreground = -1;
    std::string m_pendingText;
    short m_pendingStrokeFont = 13;
    long m_strokeSize = 80;
    HFONT m_fontHandle = nullptr;
    std::string m_imageFileName;
    short m_imageLayout = 1;
    BOOL m_imageTransparent = FALSE;
    std::wstring m_name;
    bool m_set[ORV_LABEL_ROW_COUNT] = {};
    /* The record holds everything the label showed when it left. */
    bool m_kept = false;

    ORV_OBJECT_PARTS(XChartLabel)
};

#endif
