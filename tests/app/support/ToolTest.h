#pragma once

#include "app/support/WindowTest.h"
#include "support/DerivedModels.h"

/// A window test with the models and the steps that the tests of the tools share.
class ToolTest : public WindowTest {
protected:
    /// Lists a prepared model as a load does. Its x and y are those of the view.
    ModelClass& add(const QString& name, std::unique_ptr<ModelClass> model);
    /// 4 x 4 x 1 unit hexahedra from the origin: material 1 left of x = 2, and 2 right of it. The
    /// vertex function is `slabValue`, the cell function 100 plus the number of the cell, which is
    /// 4 * column + row.
    ModelClass& addSlab(const QString& name = "slab");
    /// Both ends of its range lose digits, and move inwards, when a field shows them.
    static double slabValue(double x) { return 0.1234567 + x * 0.9999993; }
    /// The middle of the face that a cell of the slab turns to the viewer.
    static _DREAL3 faceOf(int column, int row) { return {column + 0.4, row + 0.6, 1}; }
    /// A grid of 5 x 5 x 5 points from the origin, whose vertex function is x.
    ModelClass& addGrid(const QString& name = "grid");

    void pickPoint(const _DREAL3& point);
    void pickCell(const _DREAL3& point, Qt::MouseButton button = Qt::LeftButton);
    bool showsModelAt(const _DREAL3& point) const { return !isNear(colorAt(point), background()); }
    /// The numbers of the selected hexahedra of the first mesh.
    std::vector<int> selectedCells() const;
    int visibleCellCount() const;

    // These work on the widget of that name in the panel that `use` has named.
    void use(const QString& panelName) { m_panelName = panelName; }
    template <typename Widget = QWidget>
    Widget& input(const QString& name)
    {
        return widget<Widget>(m_panelName, name);
    }
    void press(const QString& name) { click(input(name)); }
    void type(const QString& name, const QString& text) { typeInto(input(name), text); }
    void enter(const QString& name, const QString& text);
    QString textOf(const QString& name) { return input(name).property("text").toString(); }
    /// The rows of the panel's list; a selected one ends in "*".
    QStringList rows();
    /// Selects that row alone and applies the choice.
    void chooseRow(int row);

private:
    QString m_panelName;
};
