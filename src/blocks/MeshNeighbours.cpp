#include "blocks/MeshClass.h"

#include "base/Arrays.h"
#include "blocks/MeshFlags.h"
#include "blocks/PointBuckets.h"

namespace {

PointBuckets<CellRef> cellsByPoint(const MeshClass& mesh)
{
    const auto enumerate = [&](auto add) {
        mesh.forEachCell([&](CellKind kind, int index) {
            if (kind == cellSegment)
                return;
            for (const int point : mesh.cell(kind, index))
                add(point, CellRef{kind, index});
        });
    };
    return {mesh.CountOfVertices(), enumerate};
}

/// Grows a selection layer by layer. It looks around each point once, however many layers follow.
class LayerGrowth {
public:
    LayerGrowth(const MeshClass& mesh, CellFlags& selection)
        : m_mesh(mesh), m_selection(selection), m_cellsByPoint(cellsByPoint(mesh)),
          m_pointDone(mesh.points.size())
    {
        for (const CellKind kind : mesh.kinds())
            for (const int index : flaggedIndices(selection[kind]))
                m_layer.push_back({kind, index});
    }

    /// The cells that were selected last; at first, the whole selection.
    const std::vector<CellRef>& layer() const { return m_layer; }

    void addLayer()
    {
        const std::vector<int> rim = takeNewPoints();
        m_layer.clear();
        for (const int point : rim)
            for (const CellRef& neighbour : m_cellsByPoint[point])
                if (!std::exchange(m_selection[neighbour.kind][neighbour.index], 1))
                    m_layer.push_back(neighbour);
    }

private:
    /// The points that no earlier layer had. In ascending order they lead forwards through memory.
    std::vector<int> takeNewPoints()
    {
        std::vector<int> rim;
        for (const CellRef& source : m_layer)
            for (const int point : m_mesh.cell(source.kind, source.index))
                if (!std::exchange(m_pointDone[point], 1))
                    rim.push_back(point);
        std::ranges::sort(rim);
        return rim;
    }

    const MeshClass& m_mesh;
    CellFlags& m_selection;
    PointBuckets<CellRef> m_cellsByPoint;
    std::vector<std::uint8_t> m_pointDone;
    std::vector<CellRef> m_layer;
};

void selectOnly(const std::vector<CellRef>& kept, CellFlags& selection)
{
    for (std::vector<std::uint8_t>& flags : selection)
        std::ranges::fill(flags, 0);
    for (const CellRef& cell : kept)
        selection[cell.kind][cell.index] = 1;
}

} // namespace

int MeshClass::growSelection(const NeighbourLevels& reach)
{
    return cellSelected ? addLayers(reach.levels, reach.lastOnly, 0) : 0;
}

int MeshClass::selectAroundVertex(int point, const NeighbourLevels& reach)
{
    cellSelected.reset();
    CellFlags& selection = selectionFlags();
    int count = 0;
    forEachCell([&](CellKind kind, int index) {
        if (kind != cellSegment && std::ranges::count(cell(kind, index), point) > 0) {
            selection[kind][index] = 1;
            ++count;
        }
    });
    return addLayers(reach.levels - 1, reach.lastOnly, count);
}

int MeshClass::selectAroundCell(const CellRef& start, const NeighbourLevels& reach)
{
    cellSelected.emplace();
    setCellSelected(start, true);
    return addLayers(reach.levels - 1, reach.lastOnly, isSelectable(start) ? 1 : 0);
}

int MeshClass::addLayers(int layerCount, bool lastOnly, int countSoFar)
{
    release(pointSelected);
    CellFlags& selection = selectionFlags();
    if (layerCount < 1)
        return countSoFar;

    LayerGrowth growth(*this, selection);
    long long selected = countOf(growth.layer());
    long long total = countSoFar;
    for (; layerCount > 0 && !growth.layer().empty(); --layerCount) {
        growth.addLayer();
        selected += countOf(growth.layer());
        total += selected;
    }
    if (lastOnly) {
        selectOnly(growth.layer(), selection);
        return countOf(growth.layer());
    }
    total += layerCount * selected;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}
