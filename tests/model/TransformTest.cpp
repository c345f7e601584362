/*
 * Checks three helpers of the view: the transform that turns, moves and zooms a model, the values
 * chosen for axis ticks, and the pair of frustums for stereo. The transform cases start from a
 * fresh object and compare its translation after a few calls, because the order of the calls
 * decides the result. Unusable scales must leave the transform as it was and give no ticks.
 */
#include "model/Axes.h"
#include "model/StereoCamera.h"
#include "model/TransformClass.h"

#include <gmock/gmock.h>

#include <limits>
#include <numbers>

using namespace testing;

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Transform, TurnsClockwiseAboutTheAxesOfTheView)
{
    const std::pair<void (TransformClass::*)(float), _DREAL3> cases[] = {
        {&TransformClass::rotateX, {1, 3, -2}},
        {&TransformClass::rotateY, {-3, 2, 1}},
        {&TransformClass::rotateZ, {2, -1, 3}}};
    for (const auto& [rotate, expected] : cases) {
        TransformClass transform;
        // Centring on a point moves it to the origin, so the translation is (1, 2, 3). The quarter
        // turn about x then takes y to z and z to -y, giving (1, 3, -2).
        transform.centerOn({-1, -2, -3});
        (transform.*rotate)(kQuarterTurn);
        EXPECT_LT(length(transform.translation() - expected), 1e-6);
    }
}

TEST(Transform, ZoomScalesTheTranslationButNeitherLaterMovesNorTheOrientation)
{
    TransformClass transform;
    transform.rotateZ(kQuarterTurn);
    const Matrix4 turned = transform.M;
    transform.moveX(1);
    transform.scale(2);
    transform.moveY(3);
    // The move of 1 came before the zoom and is doubled; the move of 3 came after it and is not.
    EXPECT_EQ(transform.translation(), (_DREAL3{2, 3, 0}));
    EXPECT_THAT(transform.orientation(), Pointwise(FloatEq(), turned));

    transform.centerOn({1, 0, 0});
    // The point (1, 0, 0) is turned to (0, -1, 0) and scaled to (0, -2, 0), and the translation is
    // its opposite.
    EXPECT_LT(length(transform.translation() - _DREAL3{0, 2, 0}), 1e-6);
}

TEST(Transform, IgnoresFactorsThatWouldRuinIt)
{
    for (const float factor : {0.0F, -1.0F, kInfinity, kNaN}) {
        TransformClass transform;
        transform.scale(factor);
        EXPECT_EQ(transform.M, kIdentityMatrix) << factor;
    }
}

TEST(AxisTicks, AreRoundValuesInsideTheAxis)
{
    EXPECT_THAT(axisTicks(1), ElementsAre(0.5F));
    // The axis has length 1 / scale, here 4, and its ends get no tick. For 14 it is about 0.071,
    // hence steps of 0.02.
    EXPECT_THAT(axisTicks(0.25F), ElementsAre(1, 2, 3));
    EXPECT_THAT(axisTicks(0.01F), ElementsAre(50));
    EXPECT_THAT(axisTicks(14), ElementsAre(FloatEq(0.02F), FloatEq(0.04F), FloatEq(0.06F)));
    // 1e-44 is positive, but its reciprocal overflows a float.
    for (const float scale : {0.0F, -1.0F, 1e-44F, kInfinity, kNaN})
        EXPECT_THAT(axisTicks(scale), IsEmpty()) << scale;
}

TEST(StereoCamera, FrustumsMeetAtTheFocus)
{
    StereoCamera camera;
    camera.aspect = 2;
    camera.focusScale = 2;
    camera.setupStereoFrustums();
    EXPECT_EQ(camera.leftFrustum.eyeShift, 0.25F);
    EXPECT_EQ(camera.rightFrustum.eyeShift, -0.25F);
    for (const EyeFrustum& eye : {camera.leftFrustum, camera.rightFrustum}) {
        EXPECT_NEAR(eye.top, 0.00466308, 1e-8);
        // The height is twice top, and the aspect of 2 makes the width four times top.
        EXPECT_NEAR(eye.right - eye.left, 4 * eye.top, 1e-12);
        // Carried from the near plane to a distance of 30, the offset of the frustum's middle must
        // equal the shift of the eye, so both views coincide there.
        EXPECT_NEAR((eye.left + eye.right) / 2 / camera.nearPlane * 30, eye.eyeShift, 1e-9);
    }
}

} // namespace
