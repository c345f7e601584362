/*
 * Keeps a model's zones, child tree and function choice consistent, and derives its reach and
 * drawing memory from them. The two owning block lists are joined into one list of plain pointers,
 * which the zone numbering and the memory estimate walk. Each model owns its children, so radius
 * and descendant count are found by recursion down the tree. `functionMode` picks a name list and
 * a range list together, and one index serves both kinds; after the names change, `settleModes`
 * brings mode and index back to something that exists.
 */
#include "model/ModelClass.h"

#include <algorithm>
#include <set>

ModelClass::ModelClass() = default;
ModelClass::~ModelClass() = default;

QString ModelClass::displayName() const
{
    if (!name.isEmpty())
        return name;
    if (!fileName.isEmpty())
        return fileName;
    // The address is cut to a signed 32-bit number, then held in 64 bits so that `std::abs` cannot
    // overflow on the lowest value. An address ending in FFFFFFF0 becomes -16 and shows as "-10".
    const qint64 address = static_cast<qint32>(reinterpret_cast<quintptr>(this));
    return (address < 0 ? "-" : "") + QString::number(std::abs(address), 16);
}

// The signal goes out even when the value stays the same; `ModelListClass` passes it on as
// `_repaint`.
void ModelClass::setVisible(bool visible)
{
    m_visible = visible;
    emit changeVisible();
}

// The pointers do not own the blocks and go stale once a mesh or grid is removed from its list.
std::vector<BasicClass*> ModelClass::blocks() const
{
    std::vector<BasicClass*> all;
    all.reserve(blockCount());
    for (const auto& mesh : meshes)
        all.push_back(mesh.get());
    for (const auto& grid : grids)
        all.push_back(grid.get());
    return all;
}

double ModelClass::drawingBytes() const
{
    double most = 0;
    for (const BasicClass* block : blocks())
        if (isShown(*block))
            most = std::max(most, block->drawingBytes());
    return most;
}

bool ModelClass::isShown(const BasicClass& block) const
{
    return blockCount() == 1 || std::ranges::find(shownZones, block.zoneNumber) != shownZones.end();
}

void ModelClass::showAllZones()
{
    // Two passes are needed, because a new number must lie above the zones of later blocks too.
    // Zones 3, 3, 4 give `taken` = {3, 4} and one repeated block, which becomes 5; numbering it at
    // once would have given 4 and clashed with the third block.
    std::set<int> taken;
    std::vector<BasicClass*> repeated;
    for (BasicClass* block : blocks())
        if (!taken.insert(block->zoneNumber).second)
            repeated.push_back(block);
    for (BasicClass* block : repeated) {
        block->zoneNumber = *taken.rbegin() + 1;
        taken.insert(block->zoneNumber);
    }
    shownZones.assign(taken.begin(), taken.end());
}

ModelClass& ModelClass::adoptChild(std::unique_ptr<ModelClass> child)
{
    // The parent is set first, since `child` is null after the move. The returned reference names
    // the heap object, so it survives growth of `m_children`.
    child->m_parentModel = this;
    return *m_children.emplace_back(std::move(child));
}

// Children are compared by address. A model that is not a direct child changes nothing; otherwise
// `child` dangles on return.
void ModelClass::deleteChild(const ModelClass& child)
{
    const auto position = std::ranges::find(m_children, &child, &std::unique_ptr<ModelClass>::get);
    if (position != m_children.end())
        m_children.erase(position);
}

int ModelClass::countDescendants() const
{
    int count = 0;
    for (const auto& child : m_children)
        count += 1 + child->countDescendants();
    return count;
}

float ModelClass::computeRadius() const
{
    // The model's own centre is at distance 0 from itself, so without children this yields
    // `radius` again. The division turns the reach in the view back into the model's own units.
    return static_cast<float>(reachInView(transform->place(center)) / transform->scaleFactor);
}

double ModelClass::reachInView(const _DREAL3& middle) const
{
    double farthest =
        length(transform->place(center) - middle) + double{radius} * transform->scaleFactor;
    // Each child is placed by its own transform alone; the parent's is not applied on top.
    for (const auto& child : m_children)
        farthest = std::max(farthest, child->reachInView(middle));
    return farthest;
}

bool ModelClass::hasFunctions() const
{
    return !vertexFunctionNames.isEmpty() || !cellFunctionNames.isEmpty();
}

const QStringList& ModelClass::functionNames() const
{
    return functionMode == FunctionMode::Cell ? cellFunctionNames : vertexFunctionNames;
}

ShownFunction ModelClass::shownFunction() const
{
    const auto& ranges =
        functionMode == FunctionMode::Cell ? cellFunctionRanges : vertexFunctionRanges;
    // Names can be set before `prepareData` has computed their ranges, so the shorter list limits
    // the index.
    const int count = std::min(countOf(functionNames()), countOf(ranges));
    if (functionMode == FunctionMode::None || m_currentFunction >= count)
        return {};
    return {functionMode, m_currentFunction, ranges[m_currentFunction]};
}

void ModelClass::settleModes()
{
    // A mode without names falls back to vertex functions first, then cell functions. The index
    // restarts at 0 because it counted within the other list.
    if (functionMode == FunctionMode::None || functionNames().isEmpty()) {
        functionMode = !vertexFunctionNames.isEmpty() ? FunctionMode::Vertex
                       : !cellFunctionNames.isEmpty() ? FunctionMode::Cell
                                                      : FunctionMode::None;
        m_currentFunction = 0;
    }
    // With no names at all the size is 0, so this also resets the index to 0.
    if (m_currentFunction >= functionNames().size())
        m_currentFunction = 0;

    if ((faceMode() == FaceMode::Function && !hasFunctions()) ||
        (faceMode() == FaceMode::Material && !hasMaterials()))
        setFaceMode(FaceMode::Normal);
}

void ModelClass::setCurrentFunction(int index)
{
    if (index >= 0 && index < functionNames().size())
        m_currentFunction = index;
}

void ModelClass::copySettingsTo(ModelClass& target) const
{
    target.name = name;
    target.fileName = fileName;
    target.isIsosurface = isIsosurface;
    target.m_visible = m_visible;

    target.viewFlags = viewFlags;
    target.drawAllPoints = drawAllPoints;
    target.shadeType = shadeType;
    target.funcIsolines = funcIsolines;
    target.m_massSelect = m_massSelect;
    target.m_useCurVisArr = m_useCurVisArr;
    target.m_planeEdges = m_planeEdges;
    target.m_isolineRequest = m_isolineRequest;
    target.selectionColor = selectionColor;
    target.axisColor = axisColor;
    target.clipPlaneColor = clipPlaneColor;

    target.vertexFunctionNames = vertexFunctionNames;
    target.cellFunctionNames = cellFunctionNames;
    target.functionMode = functionMode;
    target.m_currentFunction = m_currentFunction;
    target.vertexFunctionRanges = vertexFunctionRanges;
    target.cellFunctionRanges = cellFunctionRanges;

    // This radius takes in the descendants, which the target does not receive.
    target.radius = computeRadius();
    target.center = center;
    target.bboxMin = bboxMin;
    target.bboxMax = bboxMax;
    target.maxIJK = maxIJK;
    target.camera = camera;
    target.intersectPlane = intersectPlane;
    // A new object, so that moving one model afterwards leaves the other in place.
    target.transform = std::make_shared<TransformClass>(*transform);
}
