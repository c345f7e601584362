#include "model/StereoCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// The multipliers also serve orthographic stereo, where they may be 0 or negative. A frustum needs
/// both its planes in front of the eye and a focus apart from it.
constexpr double kSmallestScale = 0.01;

} // namespace

void StereoCamera::setupStereoFrustums()
{
    nearPlane = 0.01 * std::max(nearScale, kSmallestScale);
    focusDistance = 15 * (focusScale == 0 ? kSmallestScale : focusScale);
    farPlane = 500 * std::max(farScale, kSmallestScale);

    const double top = std::tan(fieldOfView * std::numbers::pi / 180 * 0.5) * nearPlane;
    const double halfWidth = top * aspect;
    const auto frustum = [&](double eyeShift) {
        const double skew = eyeShift * nearPlane / focusDistance;
        return EyeFrustum{skew - halfWidth, skew + halfWidth, -top, top,
                          static_cast<float>(eyeShift)};
    };
    leftFrustum = frustum(eyeSeparation * 0.5);
    rightFrustum = frustum(eyeSeparation * -0.5);
}

double StereoCamera::orthoEyeDistance(double radius, double zoom) const
{
    const double distance = radius * 0.25 * focusScale;
    return zoom > 1 ? distance / zoom : distance * zoom;
}
