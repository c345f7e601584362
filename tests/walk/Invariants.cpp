/*
 * Compares the models with what drawing and the Objects panel rely on, and reports each mismatch
 * through Google Test. Functions and draw data are checked model by model, then the OpenGL error
 * state, and last the tree of rows against the tree of models. An EXPECT records a failure and
 * goes on, while an ASSERT leaves just the function it stands in, so one bad branch does not keep
 * its siblings from being checked.
 */
#include "walk/Invariants.h"

#include "base/OpenGL.h"
#include "view/GLWidget.h"

#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

using namespace testing;

void checkCellValues(const MeshClass& mesh)
{
    for (const CellKind kind : mesh.kinds()) {
        for (const KindTable<double>& function : mesh.cellFunctions)
            EXPECT_THAT(function[kind], SizeIs(mesh.cellCount(kind)));
        // Materials are optional, but a table that is there must have an entry for each cell.
        if (mesh.cellMaterials) {
            EXPECT_THAT((*mesh.cellMaterials)[kind], SizeIs(mesh.cellCount(kind)));
        }
    }
}

void checkFunctions(const ModelClass& model)
{
    for (const BasicClass* block : model.blocks()) {
        EXPECT_EQ(block->CountOfFunctions(), model.vertexFunctionNames.size());
        EXPECT_EQ(block->CountOfCellFunctions(), model.cellFunctionNames.size());
        EXPECT_THAT(block->vertexFunctions, Each(SizeIs(block->points.size())));
    }
    for (const auto& mesh : model.meshes)
        checkCellValues(*mesh);
    for (const auto& grid : model.grids) {
        const Int3 cells = grid->cellDimensions();
        // One value per cell: 4 x 3 x 2 cells need 24 values in each function.
        EXPECT_THAT(grid->cellFunctions, Each(SizeIs(cells.x * cells.y * cells.z)));
    }
    EXPECT_THAT(model.vertexFunctionRanges, SizeIs(model.vertexFunctionNames.size()));
    EXPECT_THAT(model.cellFunctionRanges, SizeIs(model.cellFunctionNames.size()));
}

/// OpenGL reads these arrays where no sanitizer sees it.
void checkDrawData(const BasicClass& block)
{
    // With 10 vertices the indices 0 to 9 pass, while -1 and 10 fail.
    const auto isPoint = AllOf(Ge(0), Lt(block.CountOfVertices()));
    EXPECT_THAT(block.viewPointIndices, Each(isPoint));
    for (const auto* edges : {&block.edges, &block.boundaryEdges})
        EXPECT_THAT(*edges, Each(Each(isPoint)));
    for (const auto* triangles : {&block.triangles, &block.selectedTriangles})
        EXPECT_THAT(*triangles, Each(Each(isPoint)));
    const int corners = block.triangleVertexCount();
    // Each of these arrays is either empty or complete. Normals go by point, the other two by
    // triangle corner.
    EXPECT_THAT(block.normals, SizeIs(AnyOf(0U, block.points.size())));
    EXPECT_THAT(countOf(block.funcCoords), AnyOf(0, corners));
    EXPECT_THAT(countOf(block.vertexColors), AnyOf(0, corners));
}

void checkBranch(const ModelListClass& list, const ModelClass& model, const QTreeWidgetItem& row)
{
    const int index = list.indexOf(&model);
    ASSERT_GE(index, 0);
    EXPECT_EQ(row.text(0).toStdString(), model.displayName().toStdString());
    EXPECT_EQ(row.font(0).bold(), index == list.currentIndex());
    // Selecting a row selects the models beneath it as well. The parent's own state was compared
    // one call earlier, so this look at one level covers any depth.
    const bool selectedAbove = list.isSelected(list.indexOf(model.parentModel()));
    EXPECT_EQ(list.isSelected(index), row.isSelected() || selectedAbove);

    // This has to stop the function: with more rows than child models the loop would index past
    // the end.
    ASSERT_EQ(row.childCount(), countOf(model.childModels()));
    for (int position = 0; position < row.childCount(); ++position) {
        const ModelClass& child = *model.childModels()[position];
        EXPECT_EQ(child.parentModel(), &model);
        checkBranch(list, child, *row.child(position));
    }
}

} // namespace

void checkInvariants(GLWidget& view, const QTreeWidget& objects)
{
    const ModelListClass& list = view.modelList;
    for (const ModelClass* model : list.models()) {
        checkFunctions(*model);
        for (const BasicClass* block : model->blocks())
            checkDrawData(*block);
    }

    // glGetError reports on the current context, so the view's own must be current.
    view.makeCurrent();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    // The list holds the scene too, which is not its own descendant: 3 models beneath it make a
    // list of 4.
    EXPECT_EQ(list.scene().countDescendants() + 1, list.count());
    ASSERT_EQ(objects.topLevelItemCount(), 1);
    checkBranch(list, list.scene(), *objects.topLevelItem(0));
}
