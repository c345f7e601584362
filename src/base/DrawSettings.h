#pragma once

#include <QString>

/// Colour names of the form "#rrggbb".
struct DrawColors {
    QString points = "#000000";
    QString edges = "#000000";
    QString background = "#535870";
    QString frontFaces = "#ffff7f";
    QString backFaces = "#aaffff";
    QString boundaryEdges = "#FF0000";
    QString selection = "#FFFFFF";
    QString axis = "#000000";
    QString clipPlane = "#A0A0A0";
    QString selectionEdges = "#000000";
    QString pointCell = "#000000";
    QString isolines = "#000000";

    bool operator==(const DrawColors&) const = default;
};

/// Values of DrawSettings::language. Any other value means English.
enum Language { languageEnglish = 0, languageRussian = 1 };

/// Values of DrawSettings::join. Any other value means joinSeveralZones.
enum JoinMode { joinKeepingMaterials = 0, joinUniqueMaterials = 1, joinSeveralZones = 2 };

/// The user's preferences with their defaults. A field's name is its key in the settings file.
struct DrawSettings {
    int pointThickness = 4;
    int selPointThickness = 8;
    int lineThickness = 1;
    int boundLineThickness = 3;
    int axisThickness = 1;
    int printingQuality = 4; ///< Pictures and pages have this many times the view's size.
    bool selActiveMat = false;
    bool selAllPoints = true;    ///< The rubber band takes a cell by all its points, not by any.
    bool selVisiblePrims = true; ///< The rubber band takes visible cells only.
    bool saveColorAsMat = true;
    bool isBSPenable = true;      ///< Vector pictures are sorted exactly rather than quickly.
    bool visOnlyOneModel = false; ///< Opening a model hides the others.
    bool drawAllPoints = false;   ///< Show the points of hidden and inner cells too.
    bool shade_type = true;       ///< Normals per point rather than per face.
    bool saveMatInOFF = true;
    bool scaleToScreen = true;
    DrawColors colors;
    int language = languageRussian;
    bool autocenter = true;
    bool tmatrix = false; ///< A new model takes the active model's matrix.
    bool neighOnFly = false;
    bool useCurVisArr = true;   ///< A filter narrows the visible cells instead of starting anew.
    bool loadAsCellFunc = true; ///< VTK cell scalars become functions rather than materials.
    bool onlyIntersectPlane = true;
    int join = joinKeepingMaterials;
    bool func_isolines = false; ///< Isolines take the function's colours.
    float isoline_V = 0.8F;     ///< The brightness of such isolines.
    int isoline_width = 4;
    bool grayScaleTexture = false;

    /// Not a preference: what the view has multiplied the thicknesses by for the frame at hand.
    double thicknessScale = 1;

    bool operator==(const DrawSettings&) const = default;
};
