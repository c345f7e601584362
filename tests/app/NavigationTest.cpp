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
    trigger("actionSetPlaneXY");
    const Matrix4 upright = model().transform->M;
    trigger("actionRotateX");
    trigger("actionStartPosition");
    EXPECT_EQ(model().transform->M, upright);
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

namespace {

/// A square of 10 by 10 at (1, 2, -0.5) times `distance`, facing the view.
std::string farPlateOff(double distance)
{
    const double x = distance;
    const double y = 2 * distance;
    const double z = -distance / 2;
    return QString("OFF\n4 1 0\n%1 %2 %5\n%3 %2 %5\n%3 %4 %5\n%1 %4 %5\n4 0 1 2 3\n")
        .arg(x, 0, 'f', 0)
        .arg(y, 0, 'f', 0)
        .arg(x + 10, 0, 'f', 0)
        .arg(y + 10, 0, 'f', 0)
        .arg(z, 0, 'f', 0)
        .toStdString();
}

/// The model opens whole and centred wherever it lies, and turns about its centre.
class Placing : public WindowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        start();
        // Where the edges of the plate fall on the borders of pixels, its box is drawn a pixel
        // outside it on every side, as lines and areas are rasterised by different rules. A view
        // of a fixed size keeps them on the same pixels.
        window().showNormal();
        window().resize(1000, 800);
        settle();
        if (isPlate())
            open("plate.off", farPlateOff(std::stod(GetParam())));
        else
            open(samplePath("duct.dat"));
    }

    static bool isPlate() { return std::string_view(GetParam()) != "duct"; }

    QPoint middle() const { return view().rect().center(); }

    /// Where the view should show the box of the model, in device pixels.
    QRect projectedBox() const
    {
        const _DREAL3 low = model().bboxMin;
        const _DREAL3 high = model().bboxMax;
        QPolygon corners;
        for (int corner = 0; corner < 8; ++corner)
            corners << positionOf(_DREAL3{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                          corner & 4 ? high.z : low.z}) *
                           view().devicePixelRatioF();
        return corners.boundingRect();
    }

    /// All of the model is drawn, inside the view and not cut by the depth range.
    void expectWhole(const QImage& picture) const
    {
        const QRect drawn = drawnArea(picture, background());
        const QRect box = projectedBox();
        EXPECT_TRUE(picture.rect().adjusted(1, 1, -1, -1).contains(drawn)) << "it leaves the view";
        EXPECT_TRUE(box.adjusted(-3, -3, 3, 3).contains(drawn)) << "it is not where it should be";
        if (isPlate()) {
            const QSize lost = box.size() - drawn.size();
            EXPECT_LE(lost.width() + lost.height(), 4) << "a part of it is cut off";
        }
    }

    /// It fills the view, centred.
    void expectFitted(const QImage& picture) const
    {
        expectWhole(picture);
        const QRect drawn = drawnArea(picture, background());
        const int shorter = std::min(picture.width(), picture.height());
        EXPECT_GT(std::max(drawn.width(), drawn.height()), shorter * 0.6);
        EXPECT_LE((drawn.center() - picture.rect().center()).manhattanLength(), 4);
    }
};

TEST_P(Placing, AModelOpensWholeAndCentredAndTurnsAboutItsCentre)
{
    const QImage opened = frame();
    expectFitted(opened);
    if (isPlate()) {
        // The box lies on the edges of the plate.
        trigger("actionViewBoundingBox");
        const QRect boxed = drawnArea(frame(), background());
        const QRect drawn = drawnArea(opened, background());
        EXPECT_LE((boxed.topLeft() - drawn.topLeft()).manhattanLength() +
                      (boxed.bottomRight() - drawn.bottomRight()).manhattanLength(),
                  2);
        trigger("actionViewBoundingBox");
    }

    for (const QPoint& turn : {QPoint(90, 60), QPoint(-40, 170), QPoint(130, -25)}) {
        drag(view(), middle(), middle() + turn);
        expectWhole(frame());
    }
    const QPoint pivot = middle() + QPoint(0, -100);
    drag(view(), pivot, pivot + QPoint(100, 100), Qt::MiddleButton);
    expectWhole(frame());

    turnWheel(view(), -3);
    drag(view(), middle(), middle() + QPoint(40, 30), Qt::RightButton);
    trigger("actionRescale");
    EXPECT_EQ(countDifferences(frame(), opened), 0);

    drag(view(), middle(), middle() + QPoint(70, 20));
    trigger("actionStartPosition");
    EXPECT_EQ(countDifferences(frame(), opened), 0);
}

// Plates at 1e4 and 1e6 from the origin, where the float arithmetic of OpenGL on the placed points
// is off by a pixel and by several, and a model of zones.
INSTANTIATE_TEST_SUITE_P(FarAndInZones, Placing, testing::Values("1e4", "1e6", "duct"));

} // namespace
