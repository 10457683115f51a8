// Interaction through real mouse and key messages to a chart window:
// starts the parent may refuse, rotations, scaling, zoom, reset, cancel,
// properties, and the guards on bad geometry and bad proposals.
#include "window_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "matrix.h"
#include "view.h"

// Gives each test a window whose chart holds data and has been painted once, because a start is
// ignored until the chart is drawn. The helpers then send mouse and key messages, and the tests
// compare the chart's fields with the notices the parent received in log.
class Interaction : public ChartWindow {
protected:
    void SetUp() override
    {
        ChartWindow::SetUp();
        open();
        give_data();
        paint();
        ASSERT_EQ(1, chart->drawn);
        ASSERT_EQ(1, chart->surface_work.valid);
        ASSERT_GT(chart->GRAPH_WIDTH, 0);
        // Emptied last, so that the counts in a test cover the notices of its own messages and
        // none from opening and painting.
        log.notices.clear();
    }
    // The button flag goes with the press and with the moves; extra adds MK_SHIFT or MK_CONTROL.
    // The release passes 0, since Windows leaves the released button out of that message's flags.
    void middle_down(int x, int y, int extra = 0) { mouse(WM_MBUTTONDOWN, MK_MBUTTON | extra, x, y); }
    void middle_move(int x, int y, int extra = 0) { mouse(WM_MOUSEMOVE, MK_MBUTTON | extra, x, y); }
    void middle_up(int x, int y) { mouse(WM_MBUTTONUP, 0, x, y); }
    // WM_KEYDOWN carries no button or modifier flags, so a test that needs a held button or key
    // has to set held_keys() before calling this.
    LRESULT key(int vk) { return SendMessageA(window, WM_KEYDOWN, (WPARAM)vk, 0); }
};

TEST_F(Interaction, RefusedStartLeavesEverythingIdle)
{
    log.accept_start = 0;
    middle_down(150, 100);
    ASSERT_EQ(1, log.count(ORV3D_MSG_MODIFY_START));
    EXPECT_EQ(1, log.last(ORV3D_MSG_MODIFY_START)->accept);  // offered as accepted
    EXPECT_EQ(0, chart->interaction_state);
    middle_move(170, 110);
    // The move still has the middle button flag set, yet it must not be taken for a drag: with the
    // start refused, interaction_state stayed 0.
    EXPECT_EQ(0, log.count(ORV3D_MSG_ROTATION));
    EXPECT_EQ(45.0, chart->XROTATION);
}

TEST_F(Interaction, AcceptedStartThenDragRotates)
{
    middle_down(150, 100);
    EXPECT_EQ(1, chart->interaction_state);
    // 3 is the mode a plain middle press selects; the keys X, Z and E change it to 0, 2 and 4
    // during a drag.
    EXPECT_EQ(3, chart->action_state);
    middle_move(170, 110);
    ASSERT_EQ(1, log.count(ORV3D_MSG_ROTATION));
    const Notice *n = log.last(ORV3D_MSG_ROTATION);
    EXPECT_EQ(1, n->accept);
    EXPECT_EQ((WPARAM)window, n->wparam);
    // The notice and the chart must agree: an accepted proposal is stored exactly as it was sent.
    EXPECT_DOUBLE_EQ(n->d[0], chart->XROTATION);
    EXPECT_DOUBLE_EQ(n->d[1], chart->YROTATION);
    EXPECT_DOUBLE_EQ(n->d[2], chart->ZROTATION);
    EXPECT_NE(45.0, chart->XROTATION);
    // interaction_state goes from 1 after the start to 3 once a rotation step has been made, then
    // back to 0 at the end.
    EXPECT_EQ(3, chart->interaction_state);
    middle_up(170, 110);
    EXPECT_EQ(1, log.count(ORV3D_MSG_MODIFY_END));
    EXPECT_EQ(0, chart->interaction_state);
    EXPECT_EQ(-1, chart->drag_last_x);
    // Once the drag is over, the x and z angles must not be negative. The y angle is left out, as
    // it can run down to -90.
    EXPECT_GE(chart->XROTATION, 0.0);
    EXPECT_GE(chart->ZROTATION, 0.0);
}

TEST_F(Interaction, ADragAcrossThePlotWidthTurnsHalfRound)
{
    double before[16];
    // Copied before the drag, because the accepted rotation changes chart->rotation in place.
    matrix_copy(chart->rotation, before);
    // One pixel inside the left edge at half height, so that the press falls within the plot
    // rectangle.
    int x0 = chart->graph_rect.x + 1, y0 = chart->graph_rect.y + chart->graph_rect.height / 2;
    middle_down(x0, y0);
    ASSERT_EQ(1, chart->interaction_state) << chart->graph_rect.x << " " << chart->graph_rect.y << " "
                                           << chart->graph_rect.width << " " << chart->graph_rect.height;
    middle_move(x0 + chart->GRAPH_WIDTH, y0);
    ASSERT_EQ(1, log.count(ORV3D_MSG_ROTATION));
    double turn[16], want[16];
    matrix_identity(turn);
    matrix_rotate(turn, 1, 180.0);
    // The turn stands to the left of the old rotation, so it is made about the viewer's vertical
    // axis and not the cube's own. Half a round gives the same matrix in either direction, so this
    // checks the amount of the turn and not its sign. Matrices are compared because different
    // angle triples can describe one rotation.
    matrix_multiply(turn, before, want);
    for (int i = 0; i < 16; i++)
        EXPECT_NEAR(want[i], chart->rotation[i], 1e-9) << "entry " << i;
}

TEST_F(Interaction, RefusedRotationKeepsTheView)
{
    log.accept_rotation = 0;
    middle_down(150, 100);
    middle_move(180, 120);
    // The proposal still goes out once; the refusal shows in the three angles, which keep their
    // starting values 45, 0 and 45.
    EXPECT_EQ(1, log.count(ORV3D_MSG_ROTATION));
    EXPECT_EQ(45.0, chart->XROTATION);
    EXPECT_EQ(0.0, chart->YROTATION);
    EXPECT_EQ(45.0, chart->ZROTATION);
}

TEST_F(Interaction, ParentValuesAreAppliedButNotWhenNotFinite)
{
    // The parent may write into the record while it handles the notice. The 30 it puts in x
    // replaces the proposed angle and is what the chart takes over.
    log.on_notice = [](UINT m, void *record) {
        if (m == ORV3D_MSG_ROTATION)
            static_cast<Orv3dRotationNotice *>(record)->x = 30.0;
    };
    middle_down(150, 100);
    middle_move(160, 100);
    EXPECT_EQ(30.0, chart->XROTATION);
    double y = chart->YROTATION;
    log.on_notice = [](UINT m, void *record) {
        if (m == ORV3D_MSG_ROTATION)
            static_cast<Orv3dRotationNotice *>(record)->y = std::numeric_limits<double>::quiet_NaN();
        if (m == ORV3D_MSG_VIEWPORT)
            static_cast<Orv3dViewportNotice *>(record)->x_translate = std::numeric_limits<double>::infinity();
    };
    middle_move(175, 90);
    // Just y was made NaN, but x must keep its 30 as well: one value that is not finite drops the
    // whole proposal, not a single angle.
    EXPECT_EQ(30.0, chart->XROTATION);
    EXPECT_EQ(y, chart->YROTATION);
    // Starts at -1 so that the 0 below proves the call wrote its answer. The return value is
    // separate from acceptance: it is 1 here although the proposal was turned down.
    int accepted = -1;
    ASSERT_EQ(1, orv3d_propose_viewport(chart, 2.0, 0.1, 0.1, &accepted));
    EXPECT_EQ(0, accepted);
    EXPECT_EQ(1.0, chart->VIEW_SCALE);
    EXPECT_EQ(0.0, chart->VIEW_XTRANSLATE);
}

TEST_F(Interaction, ScaleProposalsClampAtThirty)
{
    middle_down(150, 20, MK_CONTROL);
    ASSERT_EQ(1, chart->interaction_state);
    middle_move(150, 20 + 3 * chart->HEIGHT, MK_CONTROL);  // a thousand times larger
    ASSERT_EQ(1, log.count(ORV3D_MSG_VIEWPORT));
    // The limit is applied before the parent is asked, so the notice already carries 30 and not
    // the thousandfold scale.
    EXPECT_EQ(30.0, log.last(ORV3D_MSG_VIEWPORT)->d[0]);
    EXPECT_EQ(30.0, chart->VIEW_SCALE);
    EXPECT_EQ(0, chart->VIEW_NORMALIZED);

    int accepted = 0;
    orv3d_propose_viewport(chart, 50.0, 0.0, 0.0, &accepted);
    EXPECT_EQ(30.0, log.last(ORV3D_MSG_VIEWPORT)->d[0]);
    orv3d_propose_viewport(chart, 0.001, 0.0, 0.0, &accepted);
    // The lower limit is the reciprocal of the upper one: 0.001 is raised to 1/30, about 0.033.
    EXPECT_DOUBLE_EQ(1.0 / 30.0, log.last(ORV3D_MSG_VIEWPORT)->d[0]);
    orv3d_propose_viewport(chart, 1.0, 0.0, 0.0, &accepted);
    EXPECT_EQ(1, accepted);
    // Scale 1 with both translations 0 counts as the normal view, so the flag comes back on after
    // the scaled views cleared it.
    EXPECT_EQ(1, chart->VIEW_NORMALIZED);
}

TEST_F(Interaction, ScalingDownByTheWindowHeightIsTenTimes)
{
    middle_down(150, 20, MK_CONTROL);
    middle_move(150, 20 + chart->HEIGHT, MK_CONTROL);
    ASSERT_EQ(1, log.count(ORV3D_MSG_VIEWPORT));
    // One window height multiplies the scale by 10, and three heights by a thousand in the test
    // above, so the factor is 10 to the power of distance / HEIGHT.
    EXPECT_NEAR(10.0, chart->VIEW_SCALE, 1e-9);
}

TEST_F(Interaction, ModifyCancelRestoresTheSavedView)
{
    middle_down(150, 100);
    middle_move(190, 130);
    ASSERT_NE(45.0, chart->XROTATION);
    // Escape is pressed while the middle button is down. The key message cannot say so, hence the
    // entry in held_keys().
    held_keys() = {VK_MBUTTON};
    key(VK_ESCAPE);
    EXPECT_EQ(45.0, chart->XROTATION);
    EXPECT_EQ(0.0, chart->YROTATION);
    EXPECT_EQ(45.0, chart->ZROTATION);
    EXPECT_EQ(0, chart->interaction_state);
    // Cancelling closes the interaction like a release does, with one end notice for the one
    // start.
    EXPECT_EQ(1, log.count(ORV3D_MSG_MODIFY_END));
}

TEST_F(Interaction, CancelWithoutAnInteractionChangesNothing)
{
    // Set directly to differ from the starting view. If a cancel with no drag running put back a
    // saved view, this 2.0 would be lost.
    chart->VIEW_SCALE = 2.0;
    Orv3dDoAction(chart, ORV3D_ACTION_MODIFY_CANCEL, 10, 10);
    EXPECT_EQ(2.0, chart->VIEW_SCALE);
    EXPECT_EQ(45.0, chart->XROTATION);
    EXPECT_EQ(0, log.count(ORV3D_MSG_MODIFY_END));
}

TEST_F(Interaction, BothButtonsActAsTheMiddleButton)
{
    // The left press arrives with the right button already down. It must start a drag and must not
    // ask for properties, which is what the right button does alone.
    mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 150, 100);
    EXPECT_EQ(1, log.count(ORV3D_MSG_MODIFY_START));
    EXPECT_EQ(0, log.count(ORV3D_MSG_PROPERTIES));
    mouse(WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON, 170, 100);
    EXPECT_EQ(1, log.count(ORV3D_MSG_ROTATION));
    // Letting go of one of the two buttons is enough to end the drag, though the flags show the
    // left one still down.
    mouse(WM_RBUTTONUP, MK_LBUTTON, 170, 100);
    EXPECT_EQ(1, log.count(ORV3D_MSG_MODIFY_END));
}

TEST_F(Interaction, RResetsButF3DoesNot)
{
    chart->VIEW_SCALE = 3.0;
    chart->VIEW_NORMALIZED = 0;
    // VK_F3 has the same code as a lower-case r, so folding key codes to upper case would make F3
    // reset the view.
    key(VK_F3);
    EXPECT_EQ(0, log.count(ORV3D_MSG_MODIFY_START));
    EXPECT_EQ(3.0, chart->VIEW_SCALE);
    // A reset is a whole interaction in one key press: start notice, viewport proposal of scale 1
    // with translations 0, end notice.
    key('R');
    ASSERT_EQ(1, log.count(ORV3D_MSG_MODIFY_START));
    ASSERT_EQ(1, log.count(ORV3D_MSG_VIEWPORT));
    const Notice *n = log.last(ORV3D_MSG_VIEWPORT);
    EXPECT_EQ(1.0, n->d[0]);
    EXPECT_EQ(0.0, n->d[1]);
    EXPECT_EQ(0.0, n->d[2]);
    EXPECT_EQ(1.0, chart->VIEW_SCALE);
    EXPECT_EQ(1, chart->VIEW_NORMALIZED);
    EXPECT_EQ(1, log.count(ORV3D_MSG_MODIFY_END));
}

TEST_F(Interaction, RightButtonAsksForProperties)
{
    LRESULT r = mouse(WM_RBUTTONDOWN, MK_RBUTTON, 42, 24);
    (void)r;
    ASSERT_EQ(1, log.count(ORV3D_MSG_PROPERTIES));
    // The notice carries the pointer position of the click, x first.
    EXPECT_EQ(42, log.last(ORV3D_MSG_PROPERTIES)->i[0]);
    EXPECT_EQ(24, log.last(ORV3D_MSG_PROPERTIES)->i[1]);
    EXPECT_EQ(77, orv3d_properties(chart, 1, 2));
    // the message went on to the parent as well
    EXPECT_GE(log.forwarded_input, 1);
}

TEST_F(Interaction, PlainLeftClickIsNotHandled)
{
    mouse(WM_LBUTTONDOWN, MK_LBUTTON, 150, 100);
    EXPECT_EQ(0, log.count(ORV3D_MSG_MODIFY_START));
    // Without an action for the click the window takes no mouse capture and passes the message to
    // the parent once.
    EXPECT_NE(window, GetCapture());
    EXPECT_EQ(1, log.forwarded_input);
}

TEST_F(Interaction, ControlLeftDragZooms)
{
    // Control is given both ways, as a held key and as the MK_CONTROL flag of the mouse message.
    held_keys() = {VK_CONTROL};
    mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, 100, 60);
    ASSERT_EQ(1, log.count(ORV3D_MSG_MODIFY_START));
    EXPECT_EQ(window, GetCapture());
    mouse(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, 160, 120);
    // State 2 marks a zoom band being drawn, as opposed to 3 for a rotation. The corner that
    // follows the pointer is kept in drag_last_x.
    EXPECT_EQ(2, chart->interaction_state);
    EXPECT_EQ(160, chart->drag_last_x);
    mouse(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, 5000, 5000);  // clamped into the plot
    EXPECT_EQ(chart->graph_rect.x + chart->graph_rect.width, chart->drag_last_x);
    // Brings the band back to 100..160 by 60..120 before the release, so the zoom is taken from a
    // small area.
    mouse(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, 160, 120);
    mouse(WM_LBUTTONUP, MK_CONTROL, 160, 120);
    // The moves draw the band without proposing anything; the single viewport notice comes with
    // the release. Its scale is above 1 because the band is smaller than the plot.
    ASSERT_EQ(1, log.count(ORV3D_MSG_VIEWPORT));
    EXPECT_GT(log.last(ORV3D_MSG_VIEWPORT)->d[0], 1.0);
    EXPECT_EQ(1, log.count(ORV3D_MSG_MODIFY_END));
    EXPECT_EQ(0, chart->interaction_state);
    EXPECT_NE(window, GetCapture());
}

TEST_F(Interaction, NoActionBeforeTheFirstDraw)
{
    // Puts the chart back to the state before its first paint. Mouse, key and direct calls to
    // Orv3dDoAction must all be stopped by it.
    chart->drawn = 0;
    middle_down(150, 100);
    key('R');
    Orv3dDoAction(chart, ORV3D_ACTION_PROPERTIES, 1, 1);
    EXPECT_EQ(0, log.count(ORV3D_MSG_MODIFY_START));
    EXPECT_EQ(0, log.count(ORV3D_MSG_PROPERTIES));
    // nor for actions outside 1 ... 104
    chart->drawn = 1;
    Orv3dDoAction(chart, 105, 1, 1);
    Orv3dDoAction(chart, -1, 1, 1);
    EXPECT_TRUE(log.notices.empty());
}

TEST_F(Interaction, StartsOnlyInsideThePlotRectangle)
{
    chart->graph_rect = {50, 50, 100, 100};
    // With x = 50 and width 100 the accepted range is 50 to 149, so 150 is just outside while the
    // corner (50, 50) is inside.
    Orv3dDoAction(chart, ORV3D_ACTION_MODIFY_START, 150, 100);  // right edge excluded
    EXPECT_EQ(0, log.count(ORV3D_MSG_MODIFY_START));
    Orv3dDoAction(chart, ORV3D_ACTION_MODIFY_START, 50, 50);
    EXPECT_EQ(1, log.count(ORV3D_MSG_MODIFY_START));
}

TEST_F(Interaction, RotationModeKeysWhileTheMiddleButtonIsDown)
{
    middle_down(150, 100);
    held_keys() = {VK_MBUTTON};
    // Mode keys act on the drag already running. They change action_state and send no rotation
    // notice, which is why the count after the move is 1.
    key('X');
    EXPECT_EQ(0, chart->action_state);
    key('E');
    EXPECT_EQ(4, chart->action_state);
    key('Z');
    EXPECT_EQ(2, chart->action_state);
    middle_move(160, 120);
    ASSERT_EQ(1, log.count(ORV3D_MSG_ROTATION));
    const Notice *n = log.last(ORV3D_MSG_ROTATION);
    EXPECT_TRUE(std::isfinite(n->d[0]) && std::isfinite(n->d[1]) && std::isfinite(n->d[2]));
    // a turn about z keeps the x rotation
    EXPECT_NEAR(45.0, n->d[0], 1e-6);
}

TEST_F(Interaction, NoPlotWidthOrHeightDividesNothing)
{
    middle_down(150, 100);
    chart->GRAPH_WIDTH = 0;
    // The drag distance is divided by the plot width, so a width of 0 has to end the call before
    // any proposal. The call still returns 1; the missing notice is what shows that nothing was
    // done.
    EXPECT_EQ(1, orv3d_rotate(chart, 160, 100, -10, 0));
    EXPECT_EQ(0, log.count(ORV3D_MSG_ROTATION));
    chart->HEIGHT = 0;
    EXPECT_EQ(1, orv3d_scale(chart, 160, 100, 0, -10));
    EXPECT_EQ(0, log.count(ORV3D_MSG_VIEWPORT));
    chart->HEIGHT = kHeight;
}

TEST_F(Interaction, AnglesStayFiniteWhenTheSineLeavesItsRange)
{
    double m[16];
    matrix_identity(m);
    // m[2] is read as the sine of the y angle. Rounding in matrix products can push it slightly
    // past 1, where an arc sine gives NaN; the readback has to treat it as exactly 90 degrees. The
    // zeroed entries are those that vanish with the cosine of y.
    m[2] = 1.0 + 1e-12;
    m[0] = m[1] = m[5] = m[6] = m[10] = 0.0;
    m[4] = 1.0;
    double x, y, z;
    orv3d_rotation_angles(m, &x, &y, &z);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_DOUBLE_EQ(90.0, y);
    EXPECT_EQ(0.0, z);
    m[2] = -1.0 - 1e-12;
    orv3d_rotation_angles(m, &x, &y, &z);
    EXPECT_DOUBLE_EQ(-90.0, y);
}

TEST_F(Interaction, AParentThatDestroysTheWindowMidDragIsSafe)
{
    // The notice is sent from inside the handling of the mouse move, so the window is gone when
    // control returns there. The chart itself lives on with a null window, and no end notice may
    // be sent.
    log.on_notice = [&](UINT m, void *) {
        if (m == ORV3D_MSG_ROTATION && IsWindow(window))
            DestroyWindow(window);
    };
    middle_down(150, 100);
    middle_move(180, 100);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(nullptr, chart->window);
    EXPECT_EQ(0, log.count(ORV3D_MSG_MODIFY_END));
}

TEST_F(Interaction, AParentThatDestroysTheChartOnStartIsSafe)
{
    log.on_notice = [&](UINT m, void *) {
        // Here the chart structure itself is freed during the notice, so nothing after the notice
        // may touch it. Clearing the pointer drops the stale address and keeps a further start
        // notice from destroying it twice.
        if (m == ORV3D_MSG_MODIFY_START && chart) {
            Orv3dDestroy(chart);
            chart = nullptr;
        }
    };
    middle_down(150, 100);
    EXPECT_EQ(nullptr, chart);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(Interaction, CubePreviewClearsThePlotArea)
{
    chart->PREVIEW_METHOD = 0;
    chart->GRAPH_BACKGROUND_COLOR.color = 0xFF0000;
    middle_down(150, 100);
    Orv3dBox inner;
    inner.x = chart->graph_rect.x + 10;
    inner.y = chart->graph_rect.y + 10;
    // The start alone must have filled this point, 10 pixels in from the plot's corner, with the
    // background color. The mask drops the top byte of the pixel, and no drawn notice means no
    // full redraw took place.
    EXPECT_EQ(0xFF0000u, screen_pixel(inner.x, inner.y) & 0xFFFFFF);
    EXPECT_EQ(0, log.count(ORV3D_MSG_DRAWN));
}

TEST_F(Interaction, FullPreviewRedrawsDuringTheDrag)
{
    chart->PREVIEW_METHOD = 100;
    middle_down(150, 100);
    // With this setting the start draws the chart once and each accepted move once more, giving 1
    // and then 2. force_draw is back at 0 afterwards, so later redraws are not let through by it.
    EXPECT_EQ(1, log.count(ORV3D_MSG_DRAWN));
    middle_move(170, 100);
    EXPECT_EQ(2, log.count(ORV3D_MSG_DRAWN));
    EXPECT_EQ(0, chart->force_draw);
    // an ordinary redraw stays held back while dragging
    Orv3dRedraw(chart, 31);
    EXPECT_EQ(2, log.count(ORV3D_MSG_DRAWN));
}

// ---- the values of each step ------------------------------------------------------------

namespace {

// viewport . perspective . rotation . scale(half extents): cube to device.
void cube_to_screen(const Orv3dGraph *g, double *m)
{
    double hx, hy, hz, t[16];
    view_half_extents(g, &hx, &hy, &hz);
    matrix_multiply(g->viewport, g->perspective, t);
    matrix_multiply(t, g->rotation, m);
    // The scale is multiplied in from the right and so acts first: a corner at +-1 is stretched to
    // the half extents before it is rotated and projected.
    matrix_scale(m, hx, hy, hz);
}

void project(const double *m, double x, double y, double z, double *out)
{
    // A point needs w = 1 for the translations in the matrix to apply. Callers give room for four
    // results and use the first two directly as window pixels.
    double p[4] = {x, y, z, 1.0};
    transform_point_perspective(m, p, out);
}

// 180 divided by pi, to turn the radians of atan2 into degrees.
const double kDegrees = 57.29577951308232;

}  // namespace

// Checks the numbers in the proposals and not just that they were sent: each test works out the
// expected matrix or viewport itself and compares it with the last notice.
class InteractionValues : public Interaction {
protected:
    void view(double x, double y, double z)
    {
        chart->XROTATION = x;
        chart->YROTATION = y;
        chart->ZROTATION = z;
        // Rebuilds the matrices from the new angles at once. Tests read chart->rotation right
        // after this call, without a paint in between.
        ASSERT_TRUE(setup_view(chart));
    }
    // Starts a drag at (x, y) and picks the rotation mode by its key.
    void start_rotation(int x, int y, int mode_key)
    {
        // The press has to come before the key, since a press sets action_state to its own mode
        // and the key then replaces it.
        middle_down(x, y);
        ASSERT_EQ(1, chart->interaction_state);
        held_keys() = {VK_MBUTTON};
        key(mode_key);
        // Cleared so that the held button does not affect messages sent later in the test.
        held_keys().clear();
    }
    // The proposal the Part's formulas give for the new rotation n.
    void expect_proposal_of(const double *n)
    {
        double x, y, z;
        // The expected matrix goes through the same readback as the driver's, so both sides pick
        // the same one of several equal angle triples. The readback itself is tested separately
        // below.
        orv3d_rotation_angles(n, &x, &y, &z);
        const Notice *got = log.last(ORV3D_MSG_ROTATION);
        ASSERT_NE(nullptr, got);
        EXPECT_NEAR(x, got->d[0], 1e-9);
        EXPECT_NEAR(y, got->d[1], 1e-9);
        EXPECT_NEAR(z, got->d[2], 1e-9);
    }
};

// At a y rotation of +-90 degrees the x and z rotations turn about the same
// line: the readback gives y exactly, z 0 and x their sum (or difference).
TEST_F(InteractionValues, RotationReadbackAtNinetyDegreesTakesTheGimbalBranch)
{
    struct { double x, y, z, want_x, want_y, want_z; } cases[] = {
        {30.0, 90.0, 20.0, 50.0, 90.0, 0.0},
        {30.0, -90.0, 20.0, 170.0, -90.0, 0.0},
        {45.0, 30.0, 60.0, 45.0, 30.0, 60.0},   // away from it: the angles come back
    };
    for (auto &c : cases) {
        view(c.x, c.y, c.z);
        double x, y, z;
        orv3d_rotation_angles(chart->rotation, &x, &y, &z);
        EXPECT_NEAR(c.want_x, x, 1e-9) << c.y;
        EXPECT_DOUBLE_EQ(c.want_y, y) << c.y;
        EXPECT_NEAR(c.want_z, z, 1e-9) << c.y;
        // In the gimbal cases z must be exactly 0, set and not computed, so a tiny rounding
        // remainder would fail here.
        if (c.want_z == 0.0) {
            EXPECT_EQ(0.0, z) << c.y;
        }
    }
}

TEST_F(InteractionValues, TurningAboutZAtNinetyDegreesKeepsTheGimbalReadback)
{
    view(30.0, 90.0, 20.0);
    start_rotation(150, 100, 'Z');
    // A turn about the cube's own z keeps y at 90. The readback then folds the turn into x and
    // leaves z at 0, so x is checked just for being finite.
    middle_move(157, 96);
    const Notice *n = log.last(ORV3D_MSG_ROTATION);
    ASSERT_NE(nullptr, n);
    EXPECT_DOUBLE_EQ(90.0, n->d[1]);
    EXPECT_EQ(0.0, n->d[2]);
    EXPECT_TRUE(std::isfinite(n->d[0]));
}

TEST_F(InteractionValues, AxisRotationAngleFollowsTheProjectedAxis)
{
    for (int axis = 0; axis < 3; axis++) {
        SCOPED_TRACE(axis);
        log.notices.clear();
        view(45.0, 0.0, 45.0);
        double m[16], p0[4], p1[4], before[16];
        cube_to_screen(chart, m);
        matrix_copy(chart->rotation, before);
        double e[3] = {0, 0, 0};
        e[axis] = 1.0;
        project(m, -e[0], -e[1], -e[2], p0);
        project(m, e[0], e[1], e[2], p1);
        // (a, b) is perpendicular to the axis as seen on screen, and len is its squared length,
        // which makes the limit of 100 below equal to 10 pixels.
        double a = p1[1] - p0[1], b = p0[0] - p1[0], len = a * a + b * b;
        ASSERT_GE(len, 100.0);   // the axis is longer than 10 pixels on screen
        start_rotation(150, 100, "XYZ"[axis]);
        middle_move(157, 96);     // dx = -7, dy = 4
        // Movement across the axis turns the cube, movement along it does not, and a distance
        // equal to the axis length gives 100 degrees. For a level axis 50 pixels long, a = 0, b =
        // -50 and len = 2500, so the angle is 4 x -50 x 100 / 2500 = -8 degrees.
        double angle = (4 * b + -7 * a) * 100.0 / len, turn[16], want[16];
        matrix_identity(turn);
        matrix_rotate(turn, axis, angle);
        // The turn stands to the right here, so it is made about the cube's own axis.
        matrix_multiply(before, turn, want);
        expect_proposal_of(want);
        // Ends the drag so that the next axis can begin one of its own.
        middle_up(157, 96);
    }
}

TEST_F(InteractionValues, AnAxisShorterThanTenPixelsTurnsTenDegreesAPixelAcross)
{
    view(90.0, 0.0, 0.0);   // the z axis points at the viewer
    double m[16], p0[4], p1[4];
    cube_to_screen(chart, m);
    project(m, 0, 0, -1, p0);
    project(m, 0, 0, 1, p1);
    ASSERT_LT(std::hypot(p1[0] - p0[0], p1[1] - p0[1]), 10.0);
    start_rotation(150, 100, 'Z');
    // Nothing moves across, so the angle is 0, but a proposal is still sent with the angles
    // unchanged.
    middle_move(150, 107);   // straight down: no turn
    ASSERT_EQ(1, log.count(ORV3D_MSG_ROTATION));
    const Notice *n = log.last(ORV3D_MSG_ROTATION);
    EXPECT_NEAR(90.0, n->d[0], 1e-9);
    EXPECT_NEAR(0.0, n->d[1], 1e-9);
    EXPECT_NEAR(0.0, n->d[2], 1e-9);
    middle_move(153, 107);   // dx = -3: 10 x -3 degrees about z
    ASSERT_EQ(2, log.count(ORV3D_MSG_ROTATION));
    n = log.last(ORV3D_MSG_ROTATION);
    EXPECT_NEAR(90.0, n->d[0], 1e-9);
    EXPECT_NEAR(0.0, n->d[1], 1e-9);
    // The size of the angle is checked first; its direction follows from the matrix comparison
    // below.
    EXPECT_NEAR(30.0, std::fabs(n->d[2]), 1e-9);
    double want[16];
    // At x = 90, y = 0, z = 0 the rotation is the identity, so the turn alone is the whole
    // expected matrix.
    matrix_identity(want);
    matrix_rotate(want, 2, -30.0);
    expect_proposal_of(want);
}

TEST_F(InteractionValues, EyeModeTurnsByTheAngleSeenFromTheCubeCentre)
{
    double m[16], c[4], before[16];
    cube_to_screen(chart, m);
    project(m, 0, 0, 0, c);
    matrix_copy(chart->rotation, before);
    // Fixed offsets from the projected centre: (40, -10) at the press and (30, 25) after the move,
    // apart from the fraction cut off by the casts.
    int x0 = (int)c[0] + 40, y0 = (int)c[1] - 10, x1 = (int)c[0] + 30, y1 = (int)c[1] + 25;
    start_rotation(x0, y0, 'E');
    ASSERT_EQ(4, chart->action_state);
    middle_move(x1, y1);
    int dx = x0 - x1, dy = y0 - y1;
    // With dx = 10 and dy = -35 the two rays from the centre go to (30, 25) and (20, 60), about 40
    // and 72 degrees, so the turn is about -32 degrees.
    double angle = (std::atan2(y1 - c[1], x1 - c[0]) - std::atan2(y1 - dy - c[1], x1 - dx - c[0])) * kDegrees;
    EXPECT_GT(std::fabs(angle), 10.0);
    double turn[16], want[16];
    matrix_identity(turn);
    matrix_rotate(turn, 2, angle);
    // The turn stands to the left, so it is made about the line of sight, whatever way the cube is
    // facing.
    matrix_multiply(turn, before, want);
    expect_proposal_of(want);
}

TEST_F(InteractionValues, ShiftMiddleDragTranslatesByTheInverseViewport)
{
    double xt = 0.0, yt = 0.0;
    struct { int x, y; } path[] = {{150, 100}, {170, 110}, {160, 130}};
    middle_down(path[0].x, path[0].y, MK_SHIFT);
    ASSERT_EQ(1, chart->interaction_state);
    for (int i = 1; i < 3; i++) {
        // Read before every move, since an accepted proposal changes the view these values belong
        // to.
        double iv0 = chart->inverse_viewport[0], iv5 = chart->inverse_viewport[5];
        double vw = chart->view_box[2], vh = chart->view_box[3];
        int dx = path[i - 1].x - path[i].x, dy = path[i - 1].y - path[i].y;
        middle_move(path[i].x, path[i].y, MK_SHIFT);
        // The inverse viewport turns pixels into view units, and dividing by the view box gives a
        // fraction of its size. The steps add up: dx is -20 and then 10, dy is -10 and then -20,
        // so neither sum cancels to 0.
        xt += dx * iv0 / vw;
        yt += dy * iv5 / vh;
        ASSERT_EQ(i, log.count(ORV3D_MSG_VIEWPORT));
        const Notice *n = log.last(ORV3D_MSG_VIEWPORT);
        EXPECT_EQ(1.0, n->d[0]);
        EXPECT_DOUBLE_EQ(xt, n->d[1]) << "step " << i;
        EXPECT_DOUBLE_EQ(yt, n->d[2]) << "step " << i;
        EXPECT_DOUBLE_EQ(xt, chart->VIEW_XTRANSLATE);
        EXPECT_DOUBLE_EQ(yt, chart->VIEW_YTRANSLATE);
    }
    EXPECT_NE(0.0, xt);
    EXPECT_NE(0.0, yt);
    EXPECT_EQ(0, log.count(ORV3D_MSG_ROTATION));
    EXPECT_EQ(0, chart->VIEW_NORMALIZED);
}

TEST_F(InteractionValues, ZoomEndProposesTheRubberBandsScaleAndTranslations)
{
    // either corner first: the band is normalised
    struct { int x0, y0, x1, y1; } bands[] = {{100, 60, 160, 120}, {160, 120, 100, 60}};
    for (auto &b : bands) {
        log.notices.clear();
        held_keys() = {VK_CONTROL};
        mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, b.x0, b.y0);
        mouse(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, b.x1, b.y1);
        const double *iv = chart->inverse_viewport, *vb = chart->view_box;
        // Worked out before the release, which changes the view. Y is taken at pixel 120, the
        // lower edge of the band, because window y runs down and view y runs up; iv[5] is negative
        // for the same reason, hence the minus sign in H.
        double X = 100 * iv[0] + iv[3], Y = (60 + 60) * iv[5] + iv[7], W = 60 * iv[0], H = -iv[5] * 60;
        // The smaller of the two ratios is used, so the whole band stays visible even if its shape
        // differs from the view box.
        double want_scale = std::min(vb[2] / W, vb[3] / H);
        double want_xt = (X - vb[0]) / vb[2], want_yt = (Y - vb[1]) / vb[3];
        mouse(WM_LBUTTONUP, MK_CONTROL, b.x1, b.y1);
        ASSERT_EQ(1, log.count(ORV3D_MSG_VIEWPORT));
        const Notice *n = log.last(ORV3D_MSG_VIEWPORT);
        EXPECT_DOUBLE_EQ(want_scale, n->d[0]);
        EXPECT_DOUBLE_EQ(want_xt, n->d[1]);
        EXPECT_DOUBLE_EQ(want_yt, n->d[2]);
        EXPECT_NE(0.0, want_xt);
        EXPECT_NE(0.0, want_yt);
        // back to the first view for the second band
        orv3d_propose_viewport(chart, 1.0, 0.0, 0.0, &b.x0);
        // Recomputes the inverse viewport and view box for the restored view, since the second
        // band's expected values are read from them.
        setup_view(chart);
    }
}
