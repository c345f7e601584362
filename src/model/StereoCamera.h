#pragma once

struct EyeFrustum {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    float eyeShift = 0;
};

/// How a model is seen by two eyes.
struct StereoCamera {
    /// Derives the three distances and the two frustums of perspective stereo.
    void setupStereoFrustums();
    /// How far in front of the view the eyes of orthographic stereo stand, for a model of that
    /// radius at that scale.
    double orthoEyeDistance(double radius, double zoom) const;

    // What the user chooses.
    bool orthoProjection = true;
    bool swapEyes = false;
    double nearScale = 1;
    double focusScale = 1;
    double farScale = 1;

    double cameraZ = -10;
    double fieldOfView = 50; ///< Vertical, in degrees.
    double eyeSeparation = 0.5;

    // These follow the view; see applyProjection.
    double aspect = 1;
    double orthoHalfWidth = 0;
    double sceneRadius = 0;
    double nearPlane = 0.1;
    double farPlane = 500;
    double focusDistance = 15;
    EyeFrustum leftFrustum;
    EyeFrustum rightFrustum;
};
