#include "model/StereoCamera.h"

#include <cmath>
#include <numbers>

void StereoCamera::setupStereoFrustums()
{
    nearPlane = 0.01 * nearScale;
    focusDistance = 15 * focusScale;
    farPlane = 500 * farScale;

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
