#include "model/Picking.h"

#include "base/OpenGL.h"

#include <GL/glu.h>

#include <limits>

namespace {

constexpr double kPointReach = 15;

/// The square of the view in which a pick looks, in OpenGL's window coordinates.
struct PickSquare {
    double x = 0;
    double y = 0;
    double side = 1;
};

/// Selection mode takes a microsecond for every primitive, so it is given only those that this
/// filter cannot rule out.
class NearbyFilter {
public:
    NearbyFilter(const TransformClass& transform, const ViewVolume& volume,
                 const PickSquare& square)
    {
        const Matrix4& M = transform.M;
        const double pixel = volume.pixelSize();
        m_rowX = {M[0], M[4], M[8]};
        m_rowY = {M[1], M[5], M[9]};
        m_centerX = square.x * pixel - volume.halfWidth - M[12];
        m_centerY = square.y * pixel - volume.halfHeight - M[13];
        // OpenGL works in single precision, which shows on a model far from its own origin.
        const double rounding =
            8 * std::numeric_limits<float>::epsilon() * transform.translationLength();
        m_reach = (square.side / 2 + 1) * pixel + rounding;
    }

    /// False when all corners lie beyond one side of the square, or one of them is not finite.
    bool mayTouch(const std::vector<_DREAL3>& points, std::span<const int> corners) const
    {
        unsigned commonSides = ~0U;
        for (const int corner : corners)
            commonSides &= sidesBeyond(points[corner]);
        return commonSides == 0 && std::ranges::all_of(corners, [&](int corner) {
                   return isFinite(toFloat(points[corner]));
               });
    }

private:
    unsigned sidesBeyond(const _DREAL3& point) const
    {
        const double x = dot(m_rowX, point) - m_centerX;
        const double y = dot(m_rowY, point) - m_centerY;
        return (x < -m_reach) | (x > m_reach) << 1 | (y < -m_reach) << 2 | (y > m_reach) << 3;
    }

    _DREAL3 m_rowX;
    _DREAL3 m_rowY;
    double m_centerX = 0;
    double m_centerY = 0;
    double m_reach = 0;
};

/// What selection mode writes for a hit while the name stack holds one name.
struct HitRecord {
    GLuint nameCount;
    GLuint minDepth;
    GLuint maxDepth;
    GLuint name;
};

std::span<const int> cornersOf(const BasicClass& block, const Pick& pick)
{
    if (pick.pickType == PickType::Point)
        return {&pick.pickElement, 1};
    return block.triangles[pick.pickElement];
}

/// `candidate` names the block and the type of the pick.
void addCandidates(std::vector<Pick>& candidates, const ModelClass& model, Pick candidate,
                   const NearbyFilter& filter)
{
    const BasicClass& block = *model.blockOf(candidate);
    if (!model.isShown(block))
        return;
    const bool ofPoints = candidate.pickType == PickType::Point;
    const int count = ofPoints ? block.viewPointCount() : countOf(block.triangles);
    for (int element = 0; element < count; ++element) {
        candidate.pickElement = ofPoints ? block.viewPointIndices[element] : element;
        if (filter.mayTouch(block.points, cornersOf(block, candidate)))
            candidates.push_back(candidate);
    }
}

std::vector<Pick> findCandidates(const ModelClass& model, PickType type, const NearbyFilter& filter)
{
    std::vector<Pick> candidates;
    for (int position = 0; position < countOf(model.meshes); ++position)
        addCandidates(candidates, model, {PickKind::Mesh, position, -1, type}, filter);
    for (int position = 0; position < countOf(model.grids); ++position)
        if (model.isInSlice(position))
            addCandidates(candidates, model, {PickKind::Grid, position, -1, type}, filter);
    return candidates;
}

void drawCandidate(const ModelClass& model, const Pick& candidate)
{
    const BasicClass& block = *model.blockOf(candidate);
    glBegin(candidate.pickType == PickType::Point ? GL_POINTS : GL_TRIANGLES);
    for (const int corner : cornersOf(block, candidate))
        emitVertex(toFloat(block.points[corner]));
    glEnd();
}

/// The nearest candidate inside the current view volume; of several as near, the first.
Pick nearestHit(const ModelClass& model, const std::vector<Pick>& candidates)
{
    if (candidates.empty())
        return {};
    // With room for every candidate the buffer cannot overflow.
    std::vector<HitRecord> hits(candidates.size());
    glSelectBuffer(checkedCount(hits.size(), sizeof(HitRecord) / sizeof(GLuint)),
                   &hits.front().nameCount);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    for (GLuint name = 0; name < candidates.size(); ++name) {
        glLoadName(name);
        drawCandidate(model, candidates[name]);
    }
    hits.resize(std::max(glRenderMode(GL_RENDER), 0));
    return hits.empty() ? Pick{}
                        : candidates[std::ranges::min(hits, {}, &HitRecord::minDepth).name];
}

Pick findHit(const ModelClass& model, const ViewVolume& volume, const PickRequest& request)
{
    const PickSquare square{1.0 * request.position.x(),
                            1.0 * volume.pixels.height() - request.position.y(),
                            request.type == PickType::Point ? kPointReach * request.pixelRatio : 1};
    std::array<GLint, 4> viewport{0, 0, volume.pixels.width(), volume.pixels.height()};

    const ScopedMatrix projection(GL_PROJECTION);
    gluPickMatrix(square.x, square.y, square.side, square.side, viewport.data());
    multiplyProjection(volume);
    const ScopedMatrix modelView(GL_MODELVIEW);
    glLoadMatrixf(model.transform->M.data());

    const NearbyFilter filter(*model.transform, volume, square);
    return nearestHit(model, findCandidates(model, request.type, filter));
}

void selectByClick(ModelClass& model, const Pick& hit, bool selected)
{
    MeshClass& mesh = *model.meshes[hit.pickBlock];
    mesh.setCellSelected(mesh.triangleSource(hit.pickElement), selected);
    mesh.constructSelectedTriangles();
    model.clearPick();
}

} // namespace

bool pick(ModelClass& model, const ViewVolume& volume, const PickRequest& request)
{
    Pick hit;
    guarded("pick", [&] { hit = findHit(model, volume, request); });

    if (hit.pickType == PickType::Cell && hit.pickKind == PickKind::Mesh && model.massSelect()) {
        selectByClick(model, hit, !request.deselect);
        return true;
    }
    if (hit.pickType == PickType::None)
        model.setPick({}, model.prevPick());
    else if (hit.pickType == PickType::Point && request.keepPrevious)
        model.setPick(hit, model.currentPick());
    else
        model.setPick(hit);
    return false;
}
