#include "walk/Invariants.h"

#include "base/OpenGL.h"
#include "view/GLWidget.h"

#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

using testing::Each;
using testing::SizeIs;

void checkCellValues(const MeshClass& mesh)
{
    for (const CellKind kind : mesh.kinds()) {
        for (const KindTable<double>& function : mesh.cellFunctions)
            EXPECT_THAT(function[kind], SizeIs(mesh.cellCount(kind)));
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
        EXPECT_THAT(grid->cellFunctions, Each(SizeIs(cells.x * cells.y * cells.z)));
    }
    EXPECT_THAT(model.vertexFunctionRanges, SizeIs(model.vertexFunctionNames.size()));
    EXPECT_THAT(model.cellFunctionRanges, SizeIs(model.cellFunctionNames.size()));
}

void checkBranch(const ModelListClass& list, const ModelClass& model, const QTreeWidgetItem& row)
{
    const int index = list.indexOf(&model);
    ASSERT_GE(index, 0);
    EXPECT_EQ(row.text(0).toStdString(), model.displayName().toStdString());
    EXPECT_EQ(row.font(0).bold(), index == list.currentIndex());
    const bool selectedAbove = list.isSelected(list.indexOf(model.parentModel()));
    EXPECT_EQ(list.isSelected(index), row.isSelected() || selectedAbove);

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
    for (const ModelClass* model : list.models())
        checkFunctions(*model);

    view.makeCurrent();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    EXPECT_EQ(list.scene().countDescendants() + 1, list.count());
    ASSERT_EQ(objects.topLevelItemCount(), 1);
    checkBranch(list, list.scene(), *objects.topLevelItem(0));
}
