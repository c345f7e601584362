/*
 * Gives the tests of tools their models and their input. Models are built in memory and handed to
 * the view by add(), after which the active model is the one that the other helpers work on. Picks
 * become mouse clicks at the place where the view shows a point, and the panel helpers look up
 * their widgets in the panel named by use(), which must therefore be called first.
 */
#include "app/support/ToolTest.h"

#include <QListWidget>

ModelClass& ToolTest::add(const QString& name, std::unique_ptr<ModelClass> added)
{
    added->setName(name);
    // The model is placed while it is still owned here; the next call gives the ownership away.
    view().placeNewModel(*added);
    view().addModel(std::move(added), GLWidget::Centering::Center);
    settle();
    // Returns the view's active model, so this relies on the added model having become active.
    return model();
}

ModelClass& ToolTest::addSlab(const QString& name)
{
    std::vector<int> materials;
    // Cells are numbered column by column, 4 to a column, so the numbers 0 to 7 fill the two
    // columns left of x = 2.
    for (int cell = 0; cell < 16; ++cell)
        materials.push_back(cell < 8 ? 1 : 2);
    auto mesh = withField(makeHexahedra(4, 4, 1), [](const _DREAL3& p) { return slabValue(p.x); });
    return add(name,
               makeShownModel(withMaterials(withCellNumbers(std::move(mesh), 100), materials)));
}

ModelClass& ToolTest::addGrid(const QString& name)
{
    return add(name,
               makeShownModel(withField(makeGrid(5, 5, 5), [](const _DREAL3& p) { return p.x; })));
}

void ToolTest::pickPoint(const _DREAL3& point)
{
    click(view(), positionOf(point), Qt::ShiftModifier);
}

void ToolTest::pickCell(const _DREAL3& point, Qt::MouseButton button)
{
    click(view(), positionOf(point), Qt::ControlModifier, button);
}

std::vector<int> ToolTest::selectedCells() const
{
    std::vector<int> numbers;
    // The flags are optional, and a mesh without them yields an empty list. Numbers come out in
    // ascending order, whatever the order of the clicks.
    if (const std::optional<CellFlags>& flags = model().meshes.front()->cellSelected)
        for (int cell = 0; cell < countOf((*flags)[cellHexahedron]); ++cell)
            if ((*flags)[cellHexahedron][cell])
                numbers.push_back(cell);
    return numbers;
}

int ToolTest::visibleCellCount() const
{
    int count = 0;
    for (const auto& mesh : model().meshes)
        mesh->forEachCell(
            [&](CellKind kind, int cell) { count += mesh->isCellVisible(kind, cell); });
    return count;
}

void ToolTest::enter(const QString& name, const QString& text)
{
    typeInto(input(name), text, Qt::Key_Return);
}

QStringList ToolTest::rows()
{
    // No name is given, so this is a list widget found by its type alone.
    const auto& list = input<QListWidget>({});
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text() + (list.item(row)->isSelected() ? "*" : "");
    return texts;
}

void ToolTest::chooseRow(int row)
{
    auto& list = input<QListWidget>({});
    // A plain click without modifiers replaces the former selection; the button then applies it.
    clickItem(list, list.model()->index(row, 0));
    press("pushButton_apply");
}
