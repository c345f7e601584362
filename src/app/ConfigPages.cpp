/*
 * Fills the four pages of the preferences dialog with controls. The constructors pair captions
 * with pointers to members of DrawSettings or DrawColors, using the add functions of
 * PreferencePage. There is no code here for reading or writing values: the dialog asks for that
 * through showSettings() and storeSettings() of the base class. A control tied to the wrong member
 * would therefore show and overwrite another setting without any error.
 */
#include "app/ConfigPages.h"

ConfigurationPage::ConfigurationPage()
{
    // Captions are translated by their exact text in the QWidget context. A reworded caption
    // appears untranslated until the translation file has the new text.
    addGroup(QWidget::tr("The thickness"));
    addNumber(QWidget::tr("Points thickness:"), &DrawSettings::pointThickness, 30);
    addNumber(QWidget::tr("Selected points thickness:"), &DrawSettings::selPointThickness, 30);
    addNumber(QWidget::tr("Edges thickness:"), &DrawSettings::lineThickness, 20);
    addNumber(QWidget::tr("Boundary edges thickness:"), &DrawSettings::boundLineThickness, 20);
    addNumber(QWidget::tr("Axis thickness:"), &DrawSettings::axisThickness, 20);
    addNumber(QWidget::tr("Isolines width:"), &DrawSettings::isoline_width, 10);

    // The member is a bool, and each caption carries the value that choosing it stores.
    addChoices(
        QWidget::tr("Draw settings"), &DrawSettings::drawAllPoints,
        {{QWidget::tr("Draw all points"), true}, {QWidget::tr("Draw visible points"), false}});
    // Here true stands for normals at the vertices and false for normals of the faces, although
    // the member's name suggests a list of types.
    addChoices(QWidget::tr("Shading settings"), &DrawSettings::shade_type,
               {{QWidget::tr("Phong shading (normals for vertices)"), true},
                {QWidget::tr("Gouraud shading (normals for faces)"), false}});
    addChoices(QWidget::tr("Isolines colors"), &DrawSettings::func_isolines,
               {{QWidget::tr("Draw isolines with function colors"), true},
                {QWidget::tr("Draw isolines with colid color"), false}});

    addGroup(QWidget::tr("Isolines settings"));
    addFraction(QWidget::tr("Isolines brightness:"), &DrawSettings::isoline_V);

    addGroup(QWidget::tr("Visible array"));
    addCheckBox(QWidget::tr("Apply changes to exist array"), &DrawSettings::useCurVisArr);
}

SelectionPage::SelectionPage()
{
    // False comes first here. The value belongs to the caption and not to its position, so
    // captions can be reordered without changing what is stored.
    addChoices(QWidget::tr("By material selection"), &DrawSettings::selActiveMat,
               {{QWidget::tr("Select all materials"), false},
                {QWidget::tr("Select active material"), true}});
    // The choice matters for triangles that are partly selected. With two of three points
    // selected, the first choice leaves the triangle out and the second takes it.
    addChoices(QWidget::tr("By points selection"), &DrawSettings::selAllPoints,
               {{QWidget::tr("Select triangle, if all points are selected"), true},
                {QWidget::tr("Select triangle, if any point is selected"), false}});
    addChoices(QWidget::tr("By visible selection"), &DrawSettings::selVisiblePrims,
               {{QWidget::tr("Select all primitives"), false},
                {QWidget::tr("Select visible primitives"), true}});

    addGroup(QWidget::tr("Neighbours faces"));
    addCheckBox(QWidget::tr("Finding neighbours on fly"), &DrawSettings::neighOnFly);
}

SettingsPage::SettingsPage()
{
    addGroup(QWidget::tr("Printing settings"));
    addNumber(QWidget::tr("Printing quality:"), &DrawSettings::printingQuality, 64);

    addGroup(QWidget::tr("Open settings"));
    // The additional text tells what happens to the models that are already open.
    addCheckBox(QWidget::tr("Show only last model"), &DrawSettings::visOnlyOneModel,
                QWidget::tr("Hide opened models (when opening new one)"));
    addCheckBox(QWidget::tr("Scale all models to screen"), &DrawSettings::scaleToScreen);
    addCheckBox(QWidget::tr("Autocentering opening model"), &DrawSettings::autocenter);
    addCheckBox(QWidget::tr("Load materials as cell functions"), &DrawSettings::loadAsCellFunc);
    addCheckBox(QWidget::tr("Copy transform matrix"), &DrawSettings::tmatrix);

    addGroup(QWidget::tr("Saving settings"));
    addCheckBox(QWidget::tr("Save color as material (if possible)"), &DrawSettings::saveColorAsMat);
    addCheckBox(QWidget::tr("Save material in OFF (if possible)"), &DrawSettings::saveMatInOFF);
    addCheckBox(QWidget::tr("Use BSP-sort"), &DrawSettings::isBSPenable);

    addGroup(QWidget::tr("Intersection settings"));
    addCheckBox(QWidget::tr("Construct only intersection plane"),
                &DrawSettings::onlyIntersectPlane);

    // This setting has three values, so it uses named constants where the other choices use true
    // and false. Take two models that both contain material 1. By the captions, the first choice
    // gives one zone in which they share that number, the second one zone in which their numbers
    // differ, and the third keeps the numbers and the separate zones.
    addChoices(
        QWidget::tr("Join settings"), &DrawSettings::join,
        {{QWidget::tr("Join models in one zone without change material numbers"),
          joinKeepingMaterials},
         {QWidget::tr("Join models in one zone with unique material numbers"), joinUniqueMaterials},
         {QWidget::tr("Join models in several zone without change material numbers"),
          joinSeveralZones}});

    addGroup(QWidget::tr("Language settings"));
    // The names bypass tr(), so they read the same in either interface language.
    // ConfigDialog::apply_config() compares this member before and after storing, and offers to
    // close the program when Russian was switched on or off.
    addList(QWidget::tr("Interface language:"), &DrawSettings::language, {"English", "Русский"});
}

// The colours are members of DrawColors and go through addColor(), while the check box at the end
// is tied to DrawSettings like the controls of the other pages.
ColorsPage::ColorsPage()
{
    addGroup(QWidget::tr("Colors"));
    addColor(QWidget::tr("Points"), &DrawColors::points);
    addColor(QWidget::tr("Edges"), &DrawColors::edges);
    addColor(QWidget::tr("Background"), &DrawColors::background);
    addColor(QWidget::tr("Front faces"), &DrawColors::frontFaces);
    addColor(QWidget::tr("Back faces"), &DrawColors::backFaces);
    addColor(QWidget::tr("Boundary edges"), &DrawColors::boundaryEdges);
    addColor(QWidget::tr("Selected primitives"), &DrawColors::selection);
    addColor(QWidget::tr("Selected edges"), &DrawColors::selectionEdges);
    addColor(QWidget::tr("Axis"), &DrawColors::axis);
    addColor(QWidget::tr("Clipping plane"), &DrawColors::clipPlane);
    addColor(QWidget::tr("Points and Cells numbers"), &DrawColors::pointCell);
    addColor(QWidget::tr("Isolines"), &DrawColors::isolines);

    addGroup(QWidget::tr("Texture settings"));
    addCheckBox(QWidget::tr("Use grey scale texture"), &DrawSettings::grayScaleTexture);
}
