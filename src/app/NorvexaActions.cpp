/*
 * Ties the actions of the menus and toolbars to the code that carries them out, once, while the
 * window is constructed. Window actions call methods of Norvexa, and view actions call free
 * functions that take the GLWidget. Both connect to triggered, which a user's click emits but
 * setChecked does not, so the refresh functions can set check marks without running commands.
 * assignStandardKeys and connectWindowActions need only the finished form, whereas
 * connectViewActions also needs m_view to exist.
 */
#include "app/Norvexa.h"

#include "ui_MainWindow.h"
#include "view/DisplayCommands.h"
#include "view/GLWidget.h"
#include "view/ModelCommands.h"
#include "view/Navigation.h"
#include "view/Pictures.h"
#include "view/SelectionCommands.h"

namespace {

/// A command of the view with its argument fixed.
template <auto command, auto argument>
void with(GLWidget& view)
{
    // Both arguments are template parameters, so each pair becomes a plain function of the view
    // alone. That lets several actions share one command, as the five face modes share
    // changeViewFaces.
    command(view, argument);
}

} // namespace

void Norvexa::assignStandardKeys()
{
    // setShortcuts takes all the bindings that the platform has for a standard key, while
    // setShortcut keeps one, for a standard key the first.
    const Ui::MainWindow& ui = *m_ui;
    ui.actionOpen->setShortcuts(QKeySequence::Open);
    ui.actionRefresh->setShortcuts(QKeySequence::Refresh);
    // Not the platform's Delete: that may hold Ctrl+D, which a focused field does not take.
    ui.actionRemove->setShortcut(Qt::Key_Delete);
    ui.actionPrint->setShortcuts(QKeySequence::Print);
    ui.actionClose->setShortcuts(QKeySequence::Quit);
    ui.actionStartPosition->setShortcuts(QKeySequence::Back);
    ui.actionZoomIn->setShortcut(QKeySequence::ZoomIn);
    ui.actionZoomOut->setShortcut(QKeySequence::ZoomOut);
}

void Norvexa::connectWindowActions()
{
    const Ui::MainWindow& ui = *m_ui;
    // The command may be a method or a lambda. With the window as context, the connection ends
    // when the window does.
    const auto on = [this](QAction* action, auto command) {
        connect(action, &QAction::triggered, this, command);
    };
    on(ui.actionOpen, &Norvexa::openFile);
    on(ui.actionRefresh, &Norvexa::refreshFile);
    on(ui.actionRemove, &Norvexa::closeFile);
    // Closing runs closeEvent, which saves the settings.
    on(ui.actionClose, &Norvexa::close);
    on(ui.actionShowFullScreen, &Norvexa::changeShowFullScreen);
    on(ui.actionModelInfo, &Norvexa::model_info);
    on(ui.actionPreferences, &Norvexa::preferences);
    on(ui.actionAbout, &Norvexa::about);

    // The inner lambda outlives this function, so it copies the format and the filter pointer. The
    // pointer stays valid because the filters are string literals.
    const auto saves = [&](QAction* action, SaveFormat format, const char* filter) {
        on(action, [this, format, filter] { saveAs(format, filter); });
    };
    saves(ui.actionSaveAsMESH, SaveFormat::MESH, "MESH(*.mesh)");
    saves(ui.actionSaveAsOFF, SaveFormat::OFF, "OFF(*.off)");
    saves(ui.actionSaveAsVTK, SaveFormat::VTK, "VTK(*.vtk)");
    saves(ui.actionSaveAsOBJ, SaveFormat::OBJ, "OBJ(*.obj)");
    saves(ui.actionSaveAsPLY, SaveFormat::PLY, "PLY(*.ply)");
    saves(ui.actionSaveAsDAT, SaveFormat::DAT, "DAT(*.dat)");
    saves(ui.actionSaveAsStarCD, SaveFormat::StarCD, "StarCD(*.vrt)");
    // Both STL entries offer the same filter, so only the captured format tells binary from text.
    saves(ui.actionSaveAsBinarySTL, SaveFormat::BinarySTL, "STL(*.stl)");
    saves(ui.actionSaveAsTextSTL, SaveFormat::TextSTL, "STL(*.stl)");
}

void Norvexa::connectViewActions()
{
    const Ui::MainWindow& ui = *m_ui;
    // The view is captured as a pointer by value and is also the context, so these connections end
    // when the destructor deletes it. A command must not be an overloaded name, since its type is
    // deduced.
    const auto on = [view = m_view](QAction* action, auto command) {
        connect(action, &QAction::triggered, view, [view, command]([[maybe_unused]] bool checked) {
            // A command that can take a bool after the view gets the new check state, the others
            // just the view. Functions made by "with" have one parameter, so they take the second
            // branch. Giving a command a second parameter that a bool converts to changes the call
            // here without an error.
            if constexpr (std::is_invocable_v<decltype(command), GLWidget&, bool>)
                command(*view, checked);
            else
                command(*view);
        });
    };
    on(ui.actionSaveAsImage, save2pic);
    on(ui.actionPrint, printGLpreview);

    on(ui.actionLitePoint, with<applyDisplayPreset, DisplayPreset::Points>);
    on(ui.actionLiteEdges, with<applyDisplayPreset, DisplayPreset::Edges>);
    on(ui.actionLiteFaces, with<applyDisplayPreset, DisplayPreset::Faces>);
    // The view reaches this action itself through viewActions(), as it does the two edge actions,
    // the transparency action and the ruler.
    on(ui.actionViewPoint, changeViewPoint);
    on(ui.actionViewContourEdges, with<changeViewEdges, EdgeMode::Contour>);
    on(ui.actionViewSurfaceEdges, with<changeViewEdges, EdgeMode::Surface>);
    on(ui.actionViewFacesNormal, with<changeViewFaces, FaceMode::Normal>);
    on(ui.actionViewFacesSurface, with<changeViewFaces, FaceMode::Surface>);
    on(ui.actionViewFacesHidden, with<changeViewFaces, FaceMode::Hidden>);
    on(ui.actionViewFacesMaterial, with<changeViewFaces, FaceMode::Material>);
    on(ui.actionViewFacesFunction, with<changeViewFaces, FaceMode::Function>);
    on(ui.actionViewIsoIntersect, changeViewIso);
    on(ui.actionViewColorLines, changeViewColorLines);
    on(ui.actionViewTransparent, changeViewTransparent);
    on(ui.actionViewBoundingBox, changeViewBBox);
    on(ui.actionViewInnerEdges, changeViewInnerEdges);
    on(ui.actionShowAxes, changeShowAxes);
    on(ui.actionShowIn3D, changeShowIn3D);
    on(ui.actionChangeBackgroundColor, changeBackgroundColor);

    on(ui.actionStartPosition, startPosition);
    on(ui.actionMoveCenter, moveCenter);
    on(ui.actionRescale, rescaleModel);
    on(ui.actionRotateX, rotateXY);
    on(ui.actionRotateY, rotateXZ);
    on(ui.actionRotateZ, rotateYZ);
    on(ui.actionSetPlaneXY, setPlaneXY);
    on(ui.actionSetPlaneXZ, setPlaneXZ);
    on(ui.actionSetPlaneYZ, setPlaneYZ);
    on(ui.actionZoomIn, zoomIn);
    on(ui.actionZoomOut, zoomOut);
    on(ui.actionMoveAllToSelect, moveAllCenter);
    on(ui.actionTransformAllAsActive, transformAll);

    on(ui.actionRuler, rulerClick);
    on(ui.actionEditPoint, pointEditClick);
    // The view's massSelectMode does not outlast the meshes: updateInterface clears it when the
    // active model has none.
    on(ui.actionMassSelect, massSelectClick);
    on(ui.actionMassSelectCheck, massSelectCheckClick);
    on(ui.actionMassSelectClean, massSelectClearClick);
    on(ui.actionEditSelectMaterial, massSelectEditMaterialClick);

    // Commands that add or change models need no refresh here. The connection only starts them,
    // and the window hears of results through its ViewHost overrides.
    on(ui.actionCloneFullModel, getCloneFullModel);
    on(ui.actionCloneSelectionIntoModel, getModelFromSelection);
    on(ui.actionCloneVisibleIntoModel, getModelFromVisible);
    on(ui.actionGridToMesh, convertGridToMesh);
    on(ui.action6CellFuncsTo2VertFuncs, convertCellFunctions);
    on(ui.actionCreateSurface, actionCreateSurfaceOfModel);
    on(ui.actionTopologyMergeVertices, actionTopologyMergeVertices);
    on(ui.actionSplice, getSplice);
    on(ui.actionZone2Func, zone2Funcs);
    on(ui.actionFMZCM, fmzcm);
    on(ui.actionUndoVizArr, undoVisArr);
    on(ui.actionClearVizArr, clearVisArr);
    on(ui.actionFindBorderEdges, findBorderEdges);
    on(ui.actionFindBorderMaterialEdges, findBorderMaterialEdges);
    on(ui.actionViewCubeIntersect, changeViewCubeIntersect);
}
