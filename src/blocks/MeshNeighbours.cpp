/*
 * Selects the cells around a point or a cell, or around the present selection, in layers of cells
 * that share a point. Each entry method prepares the selection flags and hands over to addLayers,
 * which builds a LayerGrowth. That class files all cells but segments under their points, then
 * alternates between collecting the new points of the last layer and selecting the unselected
 * cells at them. CellNumbers translates between cell references and the running numbers used in
 * the buckets, and writes straight into the selection flags.
 */
#include "blocks/MeshClass.h"

#include "base/Arrays.h"
#include "blocks/MeshFlags.h"
#include "blocks/PointBuckets.h"

namespace {

/// The cells of every kind but segments, numbered one after another, so that a point's bucket holds
/// one int a cell and the growth reads half the memory that kinds beside numbers would take.
class CellNumbers {
public:
    // Keeps pointers into the cells and the flags, so neither may be resized while this object
    // lives. The flags must already have their full size, which MeshClass::selectionFlags sees to.
    CellNumbers(const MeshClass& mesh, CellFlags& selection)
    {
        int end = 0;
        for (const CellKind kind : mesh.kinds()) {
            if (kind == cellSegment)
                continue;
            m_parts.push_back({kind, end, mesh.cells[kind].data(),
                               static_cast<std::size_t>(cellVertexCount(kind)),
                               selection[kind].data()});
            // The sum is formed as a double, so it cannot overflow before it is checked. Kinds
            // with 10 and 4 cells get the numbers 0 to 9 and 10 to 13, with ends 10 and 14.
            end = checkedCount(1.0 * end + mesh.cellCount(kind));
            m_ends.push_back(end);
        }
    }

    int number(const CellRef& cell) const { return part(cell.kind).first + cell.index; }
    CellRef cell(int number) const
    {
        const Part& part = partOf(number);
        return {part.kind, number - part.first};
    }
    std::span<const int> corners(int number) const
    {
        const Part& part = partOf(number);
        return {part.corners + (number - part.first) * part.cornerCount, part.cornerCount};
    }
    std::uint8_t& selected(int number) const
    {
        const Part& part = partOf(number);
        return part.selected[number - part.first];
    }

    /// The corners of the cells of each kind.
    std::vector<PointGroups> corners() const
    {
        std::vector<PointGroups> runs;
        for (std::size_t index = 0; index < m_parts.size(); ++index) {
            const Part& part = m_parts[index];
            const auto count = static_cast<std::size_t>(m_ends[index] - part.first);
            runs.push_back(
                {{part.corners, count * part.cornerCount}, part.cornerCount, part.first});
        }
        return runs;
    }

private:
    struct Part {
        CellKind kind;
        int first;
        const int* corners;
        std::size_t cornerCount;
        std::uint8_t* selected;
    };

    /// Most meshes have one kind, so the search ends at the first comparison.
    const Part& partOf(int number) const
    {
        // A kind without cells ends where it starts and is passed over. Nothing stops the search
        // at the last end, so the number must belong to a cell.
        std::size_t index = 0;
        while (number >= m_ends[index])
            ++index;
        return m_parts[index];
    }
    // The result of the search is used unchecked, so segments must not be asked for; they have no
    // part.
    const Part& part(CellKind kind) const { return *std::ranges::find(m_parts, kind, &Part::kind); }

    std::vector<Part> m_parts;
    std::vector<int> m_ends;
};

/// Grows a selection layer by layer. It looks around each point once, however many layers follow.
class LayerGrowth {
public:
    LayerGrowth(const MeshClass& mesh, CellFlags& selection)
        : m_numbers(mesh, selection),
          m_cellsByPoint(mesh.CountOfVertices(), std::span<const PointGroups>(m_numbers.corners())),
          m_pointDone(mesh.points.size())
    {
        // The flags of segments are empty after selectionFlags, so no segment reaches number().
        for (const CellKind kind : mesh.kinds())
            for (const int index : flaggedIndices(selection[kind]))
                m_layer.push_back(m_numbers.number({kind, index}));
    }

    /// How many cells were selected last; at first, the whole selection.
    int layerSize() const { return countOf(m_layer); }
    std::vector<CellRef> layer() const
    {
        std::vector<CellRef> cells(m_layer.size());
        std::ranges::transform(m_layer, cells.begin(),
                               [this](int number) { return m_numbers.cell(number); });
        return cells;
    }

    void addLayer()
    {
        // Must come before the clearing, since it reads the corners of the layer that is about to
        // be replaced.
        const std::vector<int> rim = takeNewPoints();
        m_layer.clear();
        // Setting the flag while testing it adds a cell once, even if several points of the rim
        // lead to it.
        for (const int point : rim)
            for (const int neighbour : m_cellsByPoint[point])
                if (!std::exchange(m_numbers.selected(neighbour), 1))
                    m_layer.push_back(neighbour);
    }

private:
    /// The points that no earlier layer had. In ascending order they lead forwards through memory.
    std::vector<int> takeNewPoints()
    {
        // The cells of a layer may lie far apart in memory, so their corners are fetched ahead.
        constexpr std::size_t kAhead = 32;
        std::vector<int> rim;
        for (std::size_t index = 0; index < m_layer.size(); ++index) {
            if (index + kAhead < m_layer.size())
                __builtin_prefetch(m_numbers.corners(m_layer[index + kAhead]).data());
            // A point seen before can be skipped, because addLayer has already selected all the
            // cells around it.
            for (const int point : m_numbers.corners(m_layer[index]))
                if (!std::exchange(m_pointDone[point], 1))
                    rim.push_back(point);
        }
        std::ranges::sort(rim);
        return rim;
    }

    // Must stay declared before m_cellsByPoint, whose construction reads the corners from it.
    CellNumbers m_numbers;
    PointBuckets<int> m_cellsByPoint;
    std::vector<std::uint8_t> m_pointDone;
    std::vector<int> m_layer;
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
    // The selection itself is no level here, so all levels are added. The methods below pass one
    // less, because their starting cells are the first level.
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
    // Starts from empty flags. An unselectable start sets none of them, so the growth has nothing
    // to begin with and the count stays 0.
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
    long long selected = growth.layerSize();
    long long total = countSoFar;
    for (; layerCount > 0 && growth.layerSize() > 0; --layerCount) {
        growth.addLayer();
        // The total adds the whole selection after each layer, so a cell counts once for every
        // level that contains it. From one cell, layers of 6 and 12 make the selection 7 and then
        // 19, and the total 1 + 7 + 19 = 27.
        selected += growth.layerSize();
        total += selected;
    }
    // Growth that ran out of cells ends on an empty layer; then nothing stays selected and the
    // result is 0.
    if (lastOnly) {
        selectOnly(growth.layer(), selection);
        return growth.layerSize();
    }
    // After an empty layer the selection no longer changes, so the remaining levels are added at
    // once: 3 levels left with 19 cells add 57.
    total += layerCount * selected;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}
