/*
 * Checks which cell, point or band of cells a mouse position finds in a scene. The tests put one
 * model into the list with show, turn a place in the model's own units into a pixel with pixelAt,
 * and hand it to pick or selectInBand together with the view volume. The model keeps the outcome,
 * so the helpers read it back from there as a Pick, as text or as selection flags.
 */
#include "model/Picking.h"
#include "SceneFixture.h"

using testing::ElementsAre;

namespace {

class Picking : public SceneFixture {
protected:
    /// In a view of 400 x 200 pixels, the model's point (x, y) lies at (200 + 20 x, 100 - 20 y).
    template <typename... Blocks>
    void show(Blocks... blocks)
    {
        model = &models.append(makeShownModel(std::move(blocks)...));
        // Unscaled, a unit spans 100 pixels, as the view's 200 pixels of height show y from -1 to
        // 1. The factor 0.2 makes that the 20 pixels of pixelAt, so the two must change together.
        model->transform->scale(0.2F);
    }

    static QPoint pixelAt(double x, double y)
    {
        return QPointF(200 + 20 * x, 100 - 20 * y).toPoint();
    }
    ViewVolume wideVolume() const { return viewVolume(models, {400, 200}); }

    // Overwrites the position of the request, so callers leave it empty.
    Pick click(double x, double y, PickRequest request)
    {
        request.position = pixelAt(x, y);
        pick(*model, wideVolume(), request);
        return model->currentPick();
    }

    Pick pickPoint(double x, double y) { return click(x, y, {}); }

    std::string pickCell(double x, double y)
    {
        click(x, y, {.position = {}, .type = PickType::Cell});
        return model->pickDescription().toStdString();
    }

    const std::vector<std::uint8_t>& selected(int mesh = 0) const
    {
        return model->meshes[mesh]->cellSelected.value()[cellHexahedron];
    }

    ModelClass* model = nullptr;
};

TEST_F(Picking, FindsTheNearestCellOfTheShownZones)
{
    // Both blocks cover (2.5, 0.3), but the hexahedra end at z = 1 and the grid lies nearer, at z
    // = 2. Only the grid reaches y = 1.2, so nothing is found there once its zone is hidden.
    show(makeHexahedra(3, 1, 1), shifted(makeGrid(4, 3, 1), {0, 0, 2}));
    EXPECT_EQ(pickCell(2.5, 0.3), "; IJK=(2;0;0)");
    model->shownZones = {0};
    EXPECT_EQ(pickCell(2.5, 0.3), "; Hexahedron # 2");
    EXPECT_EQ(pickCell(2.5, 1.2), "");
}

TEST_F(Picking, FollowsTheTransformAndTheSlice)
{
    show(makeGrid(4, 4, 4), shifted(makeGrid(4, 4, 4), {10, 0, 0}));
    model->transform->rotateY(1.5707964F); // The x axis now points at the viewer.
    model->setSlice({1, -1, -1}, 0);
    model->updateView();
    // The z axis now runs to the left, so -2.5 on the screen means z = 2.5 and k = 2, while i = 1
    // comes from the slice.
    EXPECT_EQ(pickCell(-2.5, 0.3), "; Grid #0; IJK=(1;0;2)");
    EXPECT_EQ(model->pointOf(pickPoint(-2, 3)), (_DREAL3{1, 3, 2}));
}

TEST_F(Picking, ACellIsAsNearAsItsPartUnderTheCursor)
{
    // The slanted triangle rises far in front of the square, but passes behind it at (1, 1).
    show(makeMesh({{0.9, 0.9, -0.5}, {1.3, 0.9, -0.5}, {1.1, 3, 5}}, {{cellTriangle, {0, 1, 2}}}),
         makeTriangles(4, 4));
    const auto pickedMesh = [&](double x, double y) {
        return click(x, y, {.position = {}, .type = PickType::Cell}).pickBlock;
    };
    // At y = 1 the triangle has risen to z = -0.5 + 5.5 * 0.1 / 2.1, about -0.24; at y = 2.8 it is
    // at about 4.5.
    EXPECT_EQ(pickedMesh(1, 1), 1);
    EXPECT_EQ(pickedMesh(1.1, 2.8), 0);
    EXPECT_EQ(pickedMesh(2, 2), 1);
}

TEST_F(Picking, APointIsFoundWithinItsReach)
{
    show(makeTriangles(1, 1));
    // The reach counts for each axis by itself: 7 pixels off on both axes is a hit, 8 on one axis
    // is a miss. A pixel ratio of 2 widens it, so 12 pixels are a hit below.
    EXPECT_EQ(pickPoint(1.35, 1.35), (Pick{PickKind::Mesh, 0, 3, PickType::Point}));
    EXPECT_EQ(pickPoint(1.4, 1), Pick{});
    EXPECT_EQ(click(1.6, 1, {.position = {}, .pixelRatio = 2}).pickElement, 3);
}

TEST_F(Picking, TheRulerStartsOnlyFromAPoint)
{
    show(makeTriangles(1, 1));
    const PickRequest ruler{.position = {}, .keepPrevious = true};
    const Pick first = pickPoint(0, 0);
    click(1, 1, ruler);
    EXPECT_EQ(model->prevPick(), first);
    // A cell pick replaces the point, which leaves the next ruler click nothing to start from.
    pickCell(0.7, 0.2);
    click(1, 1, ruler);
    EXPECT_EQ(model->prevPick(), Pick{});
}

TEST_F(Picking, CopesWithAWholeLargeModelUnderTheCursor)
{
    auto mesh = makeTriangles(200, 200);
    // Scaled down, the 200 units of the mesh cover only 4 pixels, so every point with a valid
    // place is within reach of the click. The raised point wins because it is nearest to the
    // viewer; the one with a NaN must not upset the comparison.
    mesh->points[30000].z = 50;
    mesh->points[7].x = std::nan("");
    show(std::move(mesh));
    model->transform->scale(1e-3F);
    EXPECT_EQ(pickPoint(0, 0).pickElement, 30000);
}

TEST_F(Picking, LeavesThePictureAsItWas)
{
    show(makeTriangles(1, 1));
    const QImage before = render();
    pickCell(0.7, 0.2);
    model->clearPick();
    // Unlike render(), this sets no projection, so one left behind by picking would show.
    EXPECT_EQ(canvas.render([this] { drawModels(models, style); }), before);
}

TEST_F(Picking, SelectsAndDeselectsByClick)
{
    show(makeHexahedra(3, 1, 1));
    model->setMassSelect(true);
    PickRequest request{.position = pixelAt(1.5, 0.3), .type = PickType::Cell};
    EXPECT_TRUE(pick(*model, wideVolume(), request));
    EXPECT_THAT(selected(), ElementsAre(0, 1, 0));
    // Six faces of two triangles each, with the two faces shared with the neighbours.
    EXPECT_EQ(model->meshes[0]->selectedTriangles.size(), 12);
    EXPECT_EQ(model->currentPick(), Pick{});

    request.deselect = true;
    EXPECT_TRUE(pick(*model, wideVolume(), request));
    EXPECT_FALSE(model->hasSelectedCells());
}

TEST_F(Picking, ABandSelectsTheShownCellsUnderIt)
{
    show(makeHexahedra(3, 1, 1), makeHexahedra(3, 1, 1));
    model->shownZones = {0};
    model->setMassSelect(true);
    model->transform->rotateZ(1.5707964F); // The row now runs downwards.
    model->transform->moveX(1);
    const auto band = [&](const QPoint& from, const QPoint& to) {
        return selectInBand(*model, wideVolume(), from, to, {});
    };
    // The move by 1 is 5 of the model's units, so the row covers x from 5 to 6 and y from 0 down
    // to -3. Cell 0 sticks out above -0.7 and stays unselected. The corners come in reverse order
    // on purpose.
    EXPECT_EQ(band(pixelAt(6.3, -3.3), pixelAt(4.7, -0.7)), 12);
    EXPECT_EQ(band(pixelAt(0, 0), pixelAt(2, 2)), 0);
    // A band without area selects nothing, though it lies on the row, and keeps the earlier
    // selection.
    EXPECT_EQ(band(pixelAt(5.5, -1), pixelAt(5.5, -1)), 0);
    EXPECT_THAT(selected(), ElementsAre(0, 1, 1));
    EXPECT_FALSE(model->meshes[1]->cellSelected);
}

} // namespace
