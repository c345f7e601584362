#include "panels/ObjectsControl.h"

#include "model/Join.h"
#include "ui_ObjectsControl.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QAction>
#include <QColorDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QPainter>
#include <QStyledItemDelegate>

#include <unordered_map>
#include <unordered_set>

namespace {

enum Column { NameColumn, VisibilityColumn, ColorColumn };

/// Where a row keeps its model's colour.
constexpr int kColorRole = Qt::UserRole;

/// Paints each model's colour in its row, with a pixel of the row around it. A widget in each row
/// made every paint of the window, even of the status bar, walk all of them with each of them: a
/// tenth of a second with a few thousand models listed.
class SwatchDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (const QVariant color = index.data(kColorRole); color.isValid())
            painter->fillRect(QRect(option.rect.topLeft() + QPoint(1, 1), QSize(16, 16)),
                              color.value<QColor>());
    }
};

} // namespace

ObjectsControl::ObjectsControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::ObjectsControl>()), m_shownIcon(":/show"),
      m_hiddenIcon(":/hide")
{
    build(*m_ui);
    setUpTree();
    addCommands();
    updateFields();
    connect(&view.modelList, &ModelListClass::updateList, this, &ObjectsControl::listChanged);
}

ObjectsControl::~ObjectsControl() = default;

void ObjectsControl::setUpTree()
{
    QTreeWidget* tree = m_ui->treeWidget_objects;
    tree->clear();
    tree->setHeaderLabels({"Name", "", ""});
    tree->setExpandsOnDoubleClick(false);
    // Rows are alike; measuring each of them again whenever one is added makes long lists slow.
    tree->setUniformRowHeights(true);
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(22);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (const Column column : {VisibilityColumn, ColorColumn}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, 22);
    }
    tree->setItemDelegateForColumn(ColorColumn, new SwatchDelegate(tree));
    connect(tree, &QTreeWidget::itemClicked, this, &ObjectsControl::itemClicked);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &ObjectsControl::itemDoubleClicked);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &ObjectsControl::publishSelection);
}

void ObjectsControl::addCommands()
{
    QTreeWidget* tree = m_ui->treeWidget_objects;
    tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto add = [&](const QString& text, void (ObjectsControl::*command)()) {
        auto* action = new QAction(text, tree);
        connect(action, &QAction::triggered, this, command);
        tree->addAction(action);
    };
    add(tr("Set active"), &ObjectsControl::contextMenuSelectElement);
    add(tr("Delete"), &ObjectsControl::contextMenuDeleteElement);
    add(tr("Join models"), &ObjectsControl::contextMenuJoinSelected);
    add(tr("Show/Hide"), &ObjectsControl::contextMenuShowhideElement);
    add(tr("Change color"), &ObjectsControl::contextMenuChangeColorElement);
    add(tr("Change name"), &ObjectsControl::contextMenuChangeNameElement);
}

void ObjectsControl::listChanged()
{
    // A new model is the only one that the mouse moves.
    if (!m_rows.contains(&model()))
        m_ui->treeWidget_objects->clearSelection();
    updateFields();
    m_ui->treeWidget_objects->scrollToItem(m_rows.at(&model()));
    host().updateInterface();
    view().update();
}

void ObjectsControl::updateFields()
{
    dropRowsOfRemovedModels();
    addRowsOfNewModels();
    for (ModelClass* listed : view().modelList.models())
        updateRow(*listed);
    QTreeWidgetItem* active = m_rows.at(&model());
    for (QTreeWidgetItem* above = active->parent(); above; above = above->parent())
        above->setExpanded(true);
    active->setSelected(true);
}

void ObjectsControl::dropRowsOfRemovedModels()
{
    const std::vector<ModelClass*>& models = view().modelList.models();
    const std::unordered_set<const ModelClass*> listed(models.begin(), models.end());
    std::vector<std::unique_ptr<QTreeWidgetItem>> dropped;
    QTreeWidget& tree = *m_ui->treeWidget_objects;
    // Each row taken out changes the selection: publishing once, many rows go in linear time.
    const QSignalBlocker oneSelectionChange(tree);
    std::erase_if(m_rows, [&](const auto& entry) {
        const auto [owner, row] = entry;
        if (listed.contains(owner))
            return false;
        dropped.emplace_back(row);
        return true;
    });
    // Taken out of its parent, a row is not deleted a second time along with it.
    for (const std::unique_ptr<QTreeWidgetItem>& row : dropped)
        row->parent()->removeChild(row.get());
    if (!dropped.empty())
        publishSelection();
}

// Every model added refreshes all rows: a row is touched only where it shows something new, so that
// adding n models costs in proportion to n rather than to n squared.
void ObjectsControl::updateRow(ModelClass& listed)
{
    QTreeWidgetItem* row = m_rows.at(&listed);
    QFont rowFont = font();
    rowFont.setBold(&listed == &model());
    row->setFont(NameColumn, rowFont);
    row->setText(NameColumn, listed.displayName());
    if (const bool visible = listed.isVisible();
        row->data(VisibilityColumn, Qt::UserRole) != visible) {
        row->setData(VisibilityColumn, Qt::UserRole, visible);
        row->setIcon(VisibilityColumn, visible ? m_shownIcon : m_hiddenIcon);
    }
    if (const QVariant color = listed.color(); row->data(ColorColumn, kColorRole) != color)
        row->setData(ColorColumn, kColorRole, color);
}

// New rows are put in a parent's worth at a time, as the tree does its work once for each
// insertion: rows of new models are first hung under each other outside the tree, then given to the
// rows already in it.
void ObjectsControl::addRowsOfNewModels()
{
    std::vector<std::pair<QTreeWidgetItem*, QList<QTreeWidgetItem*>>> newChildren;
    QList<QTreeWidgetItem*> newTopRows;
    for (const ModelClass* listed : view().modelList.models()) {
        QTreeWidgetItem*& row = m_rows[listed];
        if (row)
            continue;
        row = new QTreeWidgetItem;
        const ModelClass* parent = listed->parentModel();
        QTreeWidgetItem* above = parent ? m_rows.at(parent) : nullptr;
        if (!above)
            newTopRows.append(row);
        else if (!above->treeWidget())
            above->addChild(row);
        else if (!newChildren.empty() && newChildren.back().first == above)
            newChildren.back().second.append(row);
        else
            newChildren.push_back({above, {row}});
    }
    for (auto& [above, rows] : newChildren)
        above->addChildren(rows);
    m_ui->treeWidget_objects->addTopLevelItems(newTopRows);
    // A tree expands only the rows that it holds.
    for (QTreeWidgetItem* row : std::as_const(newTopRows))
        row->setExpanded(true);
}

ModelClass* ObjectsControl::modelOf(const QTreeWidgetItem* row) const
{
    for (ModelClass* listed : view().modelList.models())
        if (const auto entry = m_rows.find(listed); entry != m_rows.end() && entry->second == row)
            return listed;
    return nullptr;
}

std::vector<ModelClass*> ObjectsControl::selectedModels() const
{
    // Looking up each selected row among all rows would cost the square of a long list.
    std::unordered_map<const QTreeWidgetItem*, ModelClass*> owners;
    for (ModelClass* listed : view().modelList.models())
        if (const auto entry = m_rows.find(listed); entry != m_rows.end())
            owners.emplace(entry->second, listed);
    std::vector<ModelClass*> models;
    const QList<QTreeWidgetItem*> rows = m_ui->treeWidget_objects->selectedItems();
    for (const QTreeWidgetItem* row : rows)
        if (const auto owner = owners.find(row); owner != owners.end())
            models.push_back(owner->second);
    return models;
}

void ObjectsControl::publishSelection()
{
    const std::vector<ModelClass*> models = selectedModels();
    view().modelList.setSelection({models.begin(), models.end()});
}

void ObjectsControl::itemClicked(QTreeWidgetItem* row, int column)
{
    if (column == VisibilityColumn)
        contextMenuShowhideElement();
    else if (ModelClass* clicked = modelOf(row); clicked && column == ColorColumn)
        changeColor(*clicked);
}

void ObjectsControl::itemDoubleClicked(QTreeWidgetItem* row, int column)
{
    if (column == NameColumn)
        activate(modelOf(row));
}

void ObjectsControl::activate(const ModelClass* chosen)
{
    view().modelList.setCurrentModel(chosen);
}

void ObjectsControl::switchVisibility(const std::vector<ModelClass*>& models)
{
    const ModelListClass& list = view().modelList;
    for (ModelClass* switched : models) {
        switched->switchVisible();
        if (switched != &list.scene())
            continue;
        for (ModelClass* follower : list.models())
            follower->setVisible(switched->isVisible());
    }
}

void ObjectsControl::changeColor(ModelClass& colored)
{
    const QColor color = QColorDialog::getColor(colored.color(), this);
    if (!color.isValid())
        return;
    colored.setColor(color.red(), color.green(), color.blue());
    updateRow(colored);
    view().update();
}

void ObjectsControl::contextMenuSelectElement()
{
    if (const std::vector<ModelClass*> models = selectedModels(); !models.empty())
        activate(models.front());
}

void ObjectsControl::contextMenuDeleteElement()
{
    const std::vector<ModelClass*> models = selectedModels();
    if (models.empty())
        return;
    ModelListClass& list = view().modelList;
    int next = list.currentIndex();
    for (const ModelClass* doomed : models) {
        // It is the scene, or has gone with a model above it.
        const int index = list.indexOf(doomed);
        if (index <= 0)
            continue;
        next = index - 1 - doomed->countDescendants();
        view().removeModel(index);
    }
    list.setCurrent(next);
}

void ObjectsControl::contextMenuJoinSelected()
{
    const std::vector<ModelClass*> models = selectedModels();
    if (models.empty() || std::ranges::count(models, &view().modelList.scene()) > 0)
        return;
    DerivedModel joint = [&] {
        const BusyStep busy(host().statusLine(), GLWidget::tr("Building model..."));
        return joinModels(models, view().drawSettings.join);
    }();
    if (!joint.model) {
        if (joint.status != errNoPoints)
            host().reportFailure(GLWidget::tr("Joint model"), joint.status);
        return;
    }
    switchVisibility(models);
    joint.model->setName(GLWidget::tr("Joint model"));
    view().placeNewModel(*joint.model);
    if (view().addModel(std::move(joint.model), GLWidget::Centering::Center) != errNone) {
        switchVisibility(models);
        host().reportFailure(GLWidget::tr("Joint model"), errNoMemory);
    }
}

void ObjectsControl::contextMenuShowhideElement()
{
    switchVisibility(selectedModels());
    updateFields();
}

void ObjectsControl::contextMenuChangeColorElement()
{
    changeColor(model());
}

void ObjectsControl::contextMenuChangeNameElement()
{
    const QString name = QInputDialog::getText(this, tr("Rename object"), tr("Enter new name"),
                                               QLineEdit::Normal, model().displayName());
    if (name.isEmpty())
        return;
    model().setName(name);
    updateFields();
    host().updateInterface();
}
