#include "app/support/WindowTest.h"

#include <numbers>

namespace {

constexpr double kHalfRoot = std::numbers::sqrt2 / 2;

MATCHER_P(IsAt, expected, "")
{
    *result_listener << "it is at " << arg.x() << ", " << arg.y() << " and not at " << expected.x()
                     << ", " << expected.y();
    return (arg - expected).manhattanLength() <= 3;
}

/// These tests also run on a scaled screen.
class Navigating : public WindowTest {
protected:
    void SetUp() override
    {
        start();
        open("cube.off", kCubeOff);
    }

    QPoint middle() const { return view().rect().center(); }
    float scale() const { return model().transform->scaleFactor; }

    /// Where the X and Y axes of the active model point in the view.
    void expectAxes(const _DREAL3& x, const _DREAL3& y) const
    {
        const Matrix4 turn = model().transform->orientation();
        for (int row = 0; row < 3; ++row) {
            EXPECT_NEAR(turn[row], x[row], 1e-5);
            EXPECT_NEAR(turn[4 + row], y[row], 1e-5);
        }
    }

    /// For a cube that is not turned.
    void expectPictureFollows() const
    {
        const QRect drawn = drawnArea(frame(), background());
        const double ratio = view().devicePixelRatioF();
        EXPECT_THAT(drawn.topLeft() / ratio, IsAt(positionOf({0, 1, 0})));
        EXPECT_THAT(drawn.bottomRight() / ratio, IsAt(positionOf({1, 0, 0})));
    }
};

TEST_F(Navigating, ThePictureStaysUnderTheMouse)
{
    EXPECT_THAT(positionOf({0.5, 0.5, 0.5}), IsAt(middle()));
    expectPictureFollows();

    const float fitted = scale();
    turnWheel(view(), -2);
    pressKeys(view(), QKeySequence::ZoomOut);
    EXPECT_FLOAT_EQ(scale(), fitted * 0.9F * 0.9F);
    drag(view(), middle(), middle() + QPoint(40, -25), Qt::RightButton);
    EXPECT_THAT(positionOf({0.5, 0.5, 0.5}), IsAt(middle() + QPoint(40, -25)));
    expectPictureFollows();

    click(view(), positionOf({1, 1, 1}), Qt::ShiftModifier);
    EXPECT_EQ(model().pointOf(model().currentPick()), (_DREAL3{1, 1, 1}));
    pressKeys(view(), QKeySequence("Alt+C"));
    EXPECT_THAT(positionOf({1, 1, 1}), IsAt(middle()));
}

TEST_F(Navigating, DragsTurnAndZoom)
{
    const QImage before = frame();
    drag(view(), middle(), middle() + QPoint(90, 0));
    expectAxes({kHalfRoot, 0, -kHalfRoot}, {0, 1, 0});
    EXPECT_GT(countDifferences(frame(), before), 1000);

    trigger("actionRescale");
    EXPECT_EQ(countDifferences(frame(), before), 0);
    drag(view(), middle(), middle() + QPoint(0, 180));
    expectAxes({1, 0, 0}, {0, 0, 1});

    trigger("actionRescale");
    const QPoint pivot(view().width() / 2, view().height() / 2);
    drag(view(), pivot + QPoint(100, 0), pivot + QPoint(0, -100), Qt::MiddleButton);
    expectAxes({0, 1, 0}, {-1, 0, 0});

    const float fitted = scale();
    drag(view(), middle(), middle() + QPoint(0, 30), Qt::LeftButton | Qt::RightButton);
    turnWheel(view(), 1);
    EXPECT_FLOAT_EQ(scale(), fitted * 1.02F * 1.1F);
}

TEST_F(Navigating, CommandsTurnByFixedAngles)
{
    using Case = std::tuple<const char*, _DREAL3, _DREAL3>;
    for (const auto& [command, x, y] :
         {Case{"actionRotateX", {1, 0, 0}, {0, kHalfRoot, -kHalfRoot}},
          Case{"actionRotateY", {kHalfRoot, 0, kHalfRoot}, {0, 1, 0}},
          Case{"actionRotateZ", {kHalfRoot, -kHalfRoot, 0}, {kHalfRoot, kHalfRoot, 0}},
          Case{"actionSetPlaneXZ", {1, 0, 0}, {0, 0, -1}},
          Case{"actionSetPlaneYZ", {0, 0, 1}, {1, 0, 0}}}) {
        SCOPED_TRACE(command);
        trigger("actionSetPlaneXY");
        trigger(command);
        expectAxes(x, y);
    }
    trigger("actionStartPosition");
    EXPECT_EQ(model().transform->M, kIdentityMatrix);
}

TEST_F(Navigating, OnlySelectedModelsMoveAndASharedTransformMovesOnce)
{
    const TransformClass& shared = *addResult("result").transform;
    open("other.off", kCubeOff);
    const Matrix4 start = shared.M;
    turnWheel(view(), 1);
    EXPECT_EQ(shared.M, start);

    trigger("actionRescale");
    selectModel("Scene");
    drag(view(), middle(), middle() + QPoint(30, 20));
    drag(view(), middle(), middle() + QPoint(30, 20), Qt::RightButton);
    turnWheel(view(), 1);
    trigger("actionRotateZ");
    EXPECT_NE(shared.M, start);
    EXPECT_EQ(shared.M, model().transform->M);
}

TEST_F(Navigating, AnAssemblyGetsOneMatrixWithItsScale)
{
    const TransformClass& cube = *model().transform;
    open("triangle.off", kTriangleOff);
    const auto expectTogether = [&] {
        EXPECT_EQ(cube.M, model().transform->M);
        EXPECT_EQ(cube.scaleFactor, scale());
    };
    ASSERT_NE(cube.scaleFactor, scale());
    pressKeys(view(), QKeySequence("Alt+R"));
    expectTogether();

    turnWheel(view(), 1);
    selectModel("cube.off", Qt::ControlModifier);
    trigger("actionSetPlaneYZ");
    expectTogether();
    expectAxes({0, 0, 1}, {1, 0, 0});
}

} // namespace
