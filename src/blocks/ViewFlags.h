#pragma once

#include "base/Vec3.h"

enum class FaceMode { Off, Normal, Surface, Hidden, Material, Function, Isosurfaces };

enum class EdgeMode {
    Off,
    Contour, ///< For a grid, the lines along the twelve edges of its box.
    Surface, ///< For a grid, every line of its outer faces.
    Planes,  ///< A grid keeps the lines that it has: those of its chosen planes among them.
};

enum class FunctionMode { None, Vertex, Cell };

enum class PlaneCutState { Whole, Cut };

/// One lattice plane for each of I, J and K. This value chooses none, and so the outer faces.
constexpr Int3 kNoPlanes{-1, -1, -1};
constexpr int kAllZones = -1;

/// How a model is shown. Each of its blocks holds a copy.
struct ViewFlags {
    bool showPoints = false;
    EdgeMode edgeMode = EdgeMode::Off;
    FaceMode faceMode = FaceMode::Off;
    bool transparent = false;
    double opacity = 1.0;
    bool showIsolines = false;
    PlaneCutState planeCutState = PlaneCutState::Whole;
    bool showAxes = false;
    bool showIn3D = false;
    bool showBoundingBox = false;
    bool viewInnerEdges = false; ///< Keep one copy of a face that two volume cells share.
    Int3 chosenIJK = kNoPlanes;
    int chosenZone = kAllZones; ///< The position of the only grid that shows faces.
};
