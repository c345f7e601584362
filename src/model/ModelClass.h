#pragma once

#include "blocks/GridClass.h"
#include "blocks/MeshClass.h"
#include "model/IntersectPlaneClass.h"
#include "model/StereoCamera.h"
#include "model/TransformClass.h"

#include <QColor>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

enum class PickKind { None, Mesh, Grid };
enum class PickType { None, Point, Cell };

struct Pick {
    PickKind pickKind = PickKind::None;
    int pickBlock = -1;   ///< The position among the blocks of that kind.
    int pickElement = -1; ///< A point, or a drawn triangle of the cell.
    PickType pickType = PickType::None;

    bool operator==(const Pick&) const = default;
};

/// The blocks of one file or of one result, and all that shows them as one object.
///
/// Every block carries exactly the functions that the two name lists give. Whoever changes points,
/// cells or functions calls `prepareData`; whoever changes how the model is shown calls
/// `updateView`. Only drawing, picking and destruction need the OpenGL context.
class ModelClass : public QObject {
    Q_OBJECT

public:
    ModelClass();
    ~ModelClass() override;

    /// The name, else the file name, else the address.
    QString displayName() const;
    void setName(const QString& newName) { name = newName; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void switchVisible() { setVisible(!m_visible); }

    // Blocks

    /// The meshes, then the grids.
    std::vector<BasicClass*> blocks() const;
    int blockCount() const { return countOf(meshes) + countOf(grids); }
    /// A single block is always shown.
    bool isShown(const BasicClass& block) const;
    /// The free memory that drawing the model takes beside what it holds: that of its largest
    /// shown block, as the blocks are drawn one after another.
    double drawingBytes() const;
    /// Gives every block a zone number of its own, keeping those that already are, and shows all.
    void showAllZones();

    /// Prepares every block, with all materials drawn and grids at their outer faces, and computes
    /// the radius, box, ranges and `maxIJK`. The plane is fitted through the centre.
    errors prepareData();
    /// Brings the shown blocks in line with the view options. It rebuilds only what has changed,
    /// isolines included, and drops a pick whose point or triangle is gone.
    void updateView();
    void fitPlane() { intersectPlane.fitToBox(bboxMin, bboxMax); }

    // The tree

    ModelClass* parentModel() const { return m_parentModel; }
    const std::vector<std::unique_ptr<ModelClass>>& childModels() const { return m_children; }
    ModelClass& adoptChild(std::unique_ptr<ModelClass> child);
    /// Deletes the child with all below it.
    void deleteChild(const ModelClass& child);
    int countDescendants() const;
    /// The radius of the sphere about `center` that holds the model and its descendants, each of
    /// them where its own transform places it.
    float computeRadius() const;

    // Functions

    bool hasFunctions() const;
    /// Those of the kind that `functionMode` selects; the vertex functions for FunctionMode::None.
    const QStringList& functionNames() const;
    /// The current function with its range; FunctionMode::None when there is none.
    ShownFunction shownFunction() const;
    /// Moves `functionMode`, the current function and the face mode off what the model does not
    /// have.
    void settleModes();
    /// At least 0. It names a function of the kind that `functionMode` selects unless the names
    /// changed since it was set.
    int currentFunction() const { return m_currentFunction; }
    /// An index that names no function of the kind that `functionMode` selects, such as the -1 of
    /// a combo box without a choice, is ignored.
    void setCurrentFunction(int index);

    // View options. `updateView` makes them show.

    bool showPoints() const { return viewFlags.showPoints; }
    FaceMode faceMode() const { return viewFlags.faceMode; }
    bool isTransparent() const { return viewFlags.transparent; }
    bool showIsolines() const { return viewFlags.showIsolines; }
    /// Off, Contour or Surface: the lines of the chosen planes come on top of it.
    EdgeMode edgeMode() const { return viewFlags.edgeMode; }
    bool showsPlaneEdges() const { return m_planeEdges; }
    bool massSelect() const { return m_massSelect; }
    Int3 sliceIJK() const { return viewFlags.chosenIJK; }

    void setShowPoints(bool shown);
    void setFaceMode(FaceMode mode);
    void setEdgeMode(EdgeMode mode);
    /// Whether grids add the lattice lines of the chosen planes to their edges.
    void setPlaneEdges(bool shown);
    /// The grids show these planes, or for kNoPlanes their outer faces; unless `zone` is kAllZones,
    /// only the grid at that position shows faces. The cost follows what is shown.
    void setSlice(const Int3& planes, int zone);
    /// False for the grids that the zone of `setSlice` leaves without faces.
    bool isInSlice(int gridPosition) const;
    void setShowIsolines(bool shown);
    void setMassSelect(bool enabled);
    /// Takes `drawAllPoints`, `shade_type`, `func_isolines` and `useCurVisArr`.
    void applySettings(const DrawSettings& settings);

    /// Blue while none is set.
    QColor color() const;
    void setColor(int r, int g, int b);
    void applyColors(const DrawColors& colors);
    /// Takes effect without `updateView`.
    void setOpacity(bool transparent, double opacity);

    // The model keeps the last request: `updateView` builds the isolines, and again whenever the
    // faces or the function change.
    void generateColorLines(const ColorScaleTexture& colorScale);
    /// The value is from 0 to 1 over the range of the current function. The next `updateView`
    /// also writes these lines to a file, and only that one.
    void generateLinesAtValue(double value);
    void clearIsolines();

    // Which cells are drawn. These update the view themselves.

    /// Chooses the faces of the meshes anew, of these materials or, if none is given, of all.
    void rebuildFaces(std::vector<int> shownMaterials = {});
    bool hasSavedVisibility() const;
    void undoVisibility();
    void clearVisibility();
    void toggleBorderEdges();
    void findBorderMaterialEdges(int material);

    // Materials

    /// True when any mesh has them.
    bool hasMaterials() const;
    /// `materials` become those of the visible cells of the shown zones.
    void collectMaterials();
    void ensureMaterials();
    // These three prepare the model and update the view themselves.
    void replaceMaterial(std::span<const int> oldMaterials, int newMaterial);
    void replaceSelectedMaterial(int oldMaterial, int newMaterial);
    void setSelectedMaterial(int newMaterial);

    // The pick and the selection

    const Pick& currentPick() const { return m_current.pick; }
    /// The first point of the ruler.
    const Pick& prevPick() const { return m_previous.pick; }
    /// A pick that names nothing in the model counts as none.
    void setPick(const Pick& pick, const Pick& previous = {});
    void clearPick() { setPick({}); }
    /// Null for no pick.
    BasicClass* blockOf(const Pick& pick) const;
    /// Nothing unless it is a point pick.
    std::optional<_DREAL3> pointOf(const Pick& pick) const;
    /// -1 unless a cell of a mesh with materials is picked.
    int pickedMaterial() const;
    /// The status text of a picked cell; empty for any other pick.
    QString pickDescription() const;
    bool hasSelectedCells() const;
    /// Forgets the picks, the selected cells and the overlays.
    void clearSelection();
    /// The overlay of the cells around a picked grid cell.
    void showGridNeighbours(int order);

    /// Copies the names, view options, camera, functions, box, colours, plane and the value of the
    /// transform: neither blocks, tree, model colour, material and zone lists nor pick.
    void copySettingsTo(ModelClass& target) const;

    QString name;
    QString fileName;
    /// Read from `fileName`, not derived from a model that was.
    bool isFromFile = false;
    bool isIsosurface = false;

    std::vector<std::unique_ptr<MeshClass>> meshes;
    std::vector<std::unique_ptr<GridClass>> grids;

    QStringList vertexFunctionNames;
    QStringList cellFunctionNames;
    FunctionMode functionMode = FunctionMode::None;

    std::vector<int> materials;         ///< Ascending; see collectMaterials.
    std::vector<int> selectedMaterials; ///< Those that are drawn; none stands for all.
    std::vector<int> shownZones;

    ViewFlags viewFlags{.faceMode = FaceMode::Normal};
    bool drawAllPoints = false;
    bool shadeType = false;
    bool funcIsolines = true;
    Rgba selectionColor{{1, 1, 1}};
    Rgba axisColor;
    Rgba clipPlaneColor{{}, 0.5F};

    /// Never null. Sections and isosurfaces share their source's, and so move with it.
    std::shared_ptr<TransformClass> transform = std::make_shared<TransformClass>();
    IntersectPlaneClass intersectPlane;
    StereoCamera camera;

    // `prepareData` computes these.
    float radius = 0; ///< Half the diagonal of the box: the blocks lie within it of `center`.
    _DREAL3 center;
    _DREAL3 bboxMin;
    _DREAL3 bboxMax;
    Int3 maxIJK;
    std::vector<ValueRange> vertexFunctionRanges;
    std::vector<ValueRange> cellFunctionRanges;

signals:
    void changeVisible();

private:
    using IsolineRequest = std::variant<std::monostate, IsolineLevels, double>;

    /// What the lines of the grids consist of.
    struct GridLines {
        EdgeMode edgeMode = EdgeMode::Off;
        Int3 planes = kNoPlanes;

        bool operator==(const GridLines&) const = default;
    };

    /// A pick, and the numbering of points or triangles under which it was made.
    struct KeptPick {
        Pick pick;
        std::size_t numbering = 0;
    };

    void prepareBlocks();
    void measureBlocks();
    /// How far from that point of the view the model and its descendants reach.
    double reachInView(const _DREAL3& middle) const;

    void shareOptions();
    void updateGridLines();
    void requestIsolines(const IsolineRequest& request);
    void buildIsolines(BasicClass& block) const;
    void writeRequestedIsolineFile();

    /// `applies(mesh, kind, index)` says which cells get the material.
    template <typename Predicate>
    void changeMaterials(int newMaterial, Predicate applies);

    KeptPick keep(const Pick& pick) const;
    void dropStalePicks();
    QString describeMeshCell(const MeshClass& mesh) const;
    QString describeGridCell(const GridClass& grid) const;
    bool showsCellFunction() const;
    QString describeCellValue(double value) const;

    int m_currentFunction = 0;
    bool m_visible = true;
    bool m_massSelect = false;
    bool m_useCurVisArr = true;
    bool m_planeEdges = false;
    GridLines m_gridLines;
    std::optional<QColor> m_color;
    IsolineRequest m_isolineRequest;
    bool m_writesIsolineFile = false;
    KeptPick m_current;
    KeptPick m_previous;
    ModelClass* m_parentModel = nullptr;
    std::vector<std::unique_ptr<ModelClass>> m_children;
};
