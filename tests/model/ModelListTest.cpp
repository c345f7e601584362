/*
 * Builds a small tree of models in a list and checks how adding, removing, selecting and measuring
 * act on a whole subtree. The list owns the models, and the fixture holds plain references to
 * them, so a reference is no longer valid once its model has been removed.
 */
#include "model/ModelListClass.h"
#include "model/SceneDrawing.h"

#include <QPointer>

#include <gmock/gmock.h>

using namespace testing;

namespace {

class ModelList : public Test {
protected:
    ModelClass& add(ModelClass* parent = nullptr)
    {
        return list.append(std::make_unique<ModelClass>(), parent);
    }

    // The order of these members matters: the list must exist before add fills it, and each parent
    // before its child.
    ModelListClass list;
    ModelClass& source = add();
    ModelClass& other = add();
    ModelClass& child = add(&source);
    ModelClass& grandchild = add(&child);
};

TEST_F(ModelList, AResultHidesItsParentAndAsksForARepaint)
{
    int repaints = 0;
    QObject::connect(&list, &ModelListClass::_repaint, [&] { ++repaints; });
    EXPECT_EQ(add(&other).parentModel(), &other);
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(list.scene().countDescendants(), 5);
    EXPECT_EQ(&list.current(), &list.scene());
}

TEST_F(ModelList, RemovalLeavesNoTraceOfTheSubtree)
{
    const QPointer<ModelClass> deepest = &grandchild;
    list.setSelection({&child});
    // An index past the end is brought back to the last model, which is the grandchild as the
    // newest.
    list.setCurrent(99);
    EXPECT_EQ(&list.current(), &grandchild);

    // Takes the child and the grandchild along. Index 0 is the scene itself, and removing it does
    // nothing.
    list.remove(list.indexOf(&source));
    list.remove(0);
    EXPECT_TRUE(deepest.isNull());
    EXPECT_THAT(list.models(), ElementsAre(&list.scene(), &other));
    EXPECT_EQ(list.scene().countDescendants(), 1);
    EXPECT_EQ(&list.current(), &other);
    EXPECT_THAT(list.selectedTransforms(), IsEmpty());
}

TEST_F(ModelList, SelectionReachesDescendantsAndMovesASharedTransformOnce)
{
    // Source and child now share one transform. It must be listed once, or a single drag would
    // move both twice.
    child.transform = source.transform;
    list.setSelection({&source});
    EXPECT_THAT(list.selectedTransforms(),
                ElementsAre(source.transform.get(), grandchild.transform.get()));
    // An index one past the end is answered with false.
    EXPECT_FALSE(list.isSelected(list.count()));
}

TEST_F(ModelList, TheRadiusHoldsEveryModelWhereItIsAboutTheCentre)
{
    EXPECT_EQ(list.scene().clampedRadius(), 1);
    grandchild.radius = 2;
    source.center = {2, 0, 0};
    source.radius = 1;
    source.transform->scale(0.5F);
    source.transform->moveX(3);
    source.transform->moveY(4);
    child.transform = source.transform;
    child.center = {-2, 0, 0};
    child.radius = 1;

    // The source's centre comes to (4, 4, 0) in the view, the child's to (2, 4, 0), and the
    // grandchild's own transform leaves it at the origin.
    EXPECT_FLOAT_EQ(list.scene().clampedRadius(), std::hypot(4.0F, 4.0F) + 0.5F);
    // Measured about the source's centre, the grandchild at the origin with radius 2 reaches
    // farthest. The division by 0.5 turns the length in the view into the model's own units.
    EXPECT_FLOAT_EQ(source.computeRadius(), (std::hypot(4.0F, 4.0F) + 2) / 0.5F);
    EXPECT_FLOAT_EQ(child.computeRadius(), (std::hypot(2.0F, 4.0F) + 2) / 0.5F);
}

TEST_F(ModelList, TheDepthLeavesRoomForTheEyesOfOrthographicStereo)
{
    source.radius = 1;
    source.camera.focusScale = 50;
    EXPECT_FLOAT_EQ(viewVolume(list, {200, 100}).orthoDepth, 1);
    source.viewFlags.showIn3D = true;
    // The extra depth, a quarter of focusScale, is 12.5 here. It needs both stereo and the
    // orthographic projection, so it goes away with either.
    EXPECT_FLOAT_EQ(viewVolume(list, {200, 100}).orthoDepth, 1 + 0.25F * 50);
    source.camera.orthoProjection = false;
    EXPECT_FLOAT_EQ(viewVolume(list, {200, 100}).orthoDepth, 1);
}

} // namespace
