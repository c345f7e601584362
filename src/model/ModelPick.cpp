// What a model knows and tells about its pick and its selection.

#include "model/ModelClass.h"

#include <algorithm>

namespace {

// Serves meshes and grids alike. The default position -1 and one past the end both give null.
template <typename Block>
BasicClass* blockAt(const std::vector<std::unique_ptr<Block>>& blocks, int position)
{
    return position >= 0 && position < countOf(blocks) ? blocks[position].get() : nullptr;
}

// The element counts points for a point pick and drawn triangles for a cell pick, so the same
// number can be valid for one and not for the other.
bool holdsElement(const BasicClass& block, const Pick& pick)
{
    const int count =
        pick.pickType == PickType::Point ? block.CountOfVertices() : countOf(block.triangles);
    return pick.pickType != PickType::None && pick.pickElement >= 0 && pick.pickElement < count;
}

// Looks at the kind and type only. Callers index `meshes` or `grids` straight after it, which
// relies on the current pick having passed through `keep`.
bool isCellOf(const Pick& pick, PickKind kind)
{
    return pick.pickType == PickType::Cell && pick.pickKind == kind;
}

// The flags are grouped by cell kind; the search stops at the first one set.
bool anyFlagSet(const CellFlags& flags)
{
    return std::ranges::any_of(
        flags, [](const auto& ofKind) { return std::ranges::any_of(ofKind, std::identity{}); });
}

QString describeKind(CellKind kind)
{
    switch (kind) {
    case cellTetrahedron:
        return ModelClass::tr("; Tetrahedron");
    case cellPyramid:
        return ModelClass::tr("; Pyramid");
    case cellPrism:
        return ModelClass::tr("; Triangleprizm");
    case cellHexahedron:
        return ModelClass::tr("; Hexahedron");
    default:
        // For the remaining kinds the value itself is the number of corners, so a kind of value n
        // reads "n-gon".
        return ModelClass::tr("; %1-gon").arg(int{kind});
    }
}

} // namespace

void ModelClass::setPick(const Pick& pick, const Pick& previous)
{
    // Computed before `m_current` is assigned, because `previous` may refer to `m_current.pick`,
    // as when the current pick becomes the start of the ruler. A cell pick cannot start the ruler
    // and is replaced by none.
    const KeptPick rulerStart = previous.pickType == PickType::Point ? keep(previous) : KeptPick{};
    m_current = keep(pick);
    m_previous = rulerStart;
}

// Checks the pick and stamps it with the state its number depends on: the count of points, or the
// revision of the triangles. A pick that fails the check becomes an empty one with numbering 0.
ModelClass::KeptPick ModelClass::keep(const Pick& pick) const
{
    const BasicClass* block = blockOf(pick);
    if (!block || !holdsElement(*block, pick))
        return {};
    return {pick,
            pick.pickType == PickType::Point ? block->points.size() : block->triangleRevision()};
}

void ModelClass::dropStalePicks()
{
    for (KeptPick* kept : {&m_current, &m_previous}) {
        // The pick is stamped anew and survives if the stamp is unchanged. Point 7 picked among
        // 100 points is dropped once there are 120, though a point 7 still exists; moved points
        // with the same count keep it.
        const KeptPick fresh = keep(kept->pick);
        *kept = fresh.numbering == kept->numbering ? fresh : KeptPick{};
    }
}

BasicClass* ModelClass::blockOf(const Pick& pick) const
{
    if (pick.pickKind == PickKind::None)
        return nullptr;
    // Positions count within one kind, so mesh 0 and grid 0 are different blocks.
    return pick.pickKind == PickKind::Mesh ? blockAt(meshes, pick.pickBlock)
                                           : blockAt(grids, pick.pickBlock);
}

// Accepts any pick, not just a kept one, and so repeats the checks. The point is returned as the
// block stores it, without the model's transform.
std::optional<_DREAL3> ModelClass::pointOf(const Pick& pick) const
{
    const BasicClass* block = blockOf(pick);
    if (pick.pickType != PickType::Point || !block || !holdsElement(*block, pick))
        return std::nullopt;
    return block->points[pick.pickElement];
}

int ModelClass::pickedMaterial() const
{
    const Pick& pick = currentPick();
    // The order matters: without a mesh cell pick, `pickBlock` may be -1 and must not be used as
    // an index.
    if (!isCellOf(pick, PickKind::Mesh) || !meshes[pick.pickBlock]->cellMaterials)
        return -1;
    const MeshClass& mesh = *meshes[pick.pickBlock];
    // The pick names a drawn triangle; the material belongs to the cell it was made from.
    const CellRef cell = mesh.triangleSource(pick.pickElement);
    return mesh.material(cell.kind, cell.index);
}

QString ModelClass::pickDescription() const
{
    const Pick& pick = currentPick();
    if (isCellOf(pick, PickKind::Mesh))
        return describeMeshCell(*meshes[pick.pickBlock]);
    if (isCellOf(pick, PickKind::Grid))
        return describeGridCell(*grids[pick.pickBlock]);
    return {};
}

// Builds text such as "; Mesh #1; Tetrahedron # 42; Material # 3". The mesh number counts from 0
// and appears when there are several meshes.
QString ModelClass::describeMeshCell(const MeshClass& mesh) const
{
    const CellRef cell = mesh.triangleSource(currentPick().pickElement);
    QString text;
    if (meshes.size() > 1)
        text = tr("; Mesh #%1").arg(currentPick().pickBlock);
    text += describeKind(cell.kind) + tr(" # %1").arg(cell.index);
    if (mesh.cellMaterials)
        text += tr("; Material # %1").arg(mesh.material(cell.kind, cell.index));
    if (showsCellFunction())
        text += describeCellValue(mesh.cellFunctions[currentFunction()][cell.kind][cell.index]);
    return text;
}

QString ModelClass::describeGridCell(const GridClass& grid) const
{
    // Face to cell comes first, as both the IJK text and the function value need the cell's three
    // indices.
    const auto [i, j, k] = grid.findCellByFace(currentPick().pickElement);
    QString text;
    if (grids.size() > 1)
        text = tr("; Grid #%1").arg(currentPick().pickBlock);
    text += tr("; IJK=(%1;%2;%3)").arg(i).arg(j).arg(k);
    if (showsCellFunction())
        text += describeCellValue(grid.cellFunctions[currentFunction()][grid.cellIndex(i, j, k)]);
    return text;
}

// A true result also means that `shownFunction` found a name and a range for the current index, so
// callers may use it on the cell functions.
bool ModelClass::showsCellFunction() const
{
    return faceMode() == FaceMode::Function && shownFunction().mode == FunctionMode::Cell;
}

QString ModelClass::describeCellValue(double value) const
{
    // Both texts go into one `arg` call, so a "%2" inside a function name is not taken for a
    // placeholder. Six significant digits turn 0.123456789 into 0.123457.
    return tr("; %1 = %2")
        .arg(cellFunctionNames[currentFunction()], QString::number(value, 'g', 6));
}

bool ModelClass::hasSelectedCells() const
{
    return std::ranges::any_of(meshes, [](const auto& mesh) {
        // A mesh without `cellSelected` has no selection and is skipped before the flags are read.
        // Grids do not count here.
        return mesh->cellSelected && anyFlagSet(*mesh->cellSelected);
    });
}

void ModelClass::clearSelection()
{
    // This drops the ruler's start as well, since `setPick` takes an empty previous pick by
    // default.
    clearPick();
    std::ranges::for_each(meshes, &MeshClass::clearSelection);
    std::ranges::for_each(grids, &GridClass::clearSelectedFaces);
}

void ModelClass::showGridNeighbours(int order)
{
    const Pick& pick = currentPick();
    if (!isCellOf(pick, PickKind::Grid))
        return;
    GridClass& grid = *grids[pick.pickBlock];
    grid.constructNeighbourBox(grid.findCellByFace(pick.pickElement), order);
}
