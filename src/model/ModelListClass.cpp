/*
 * Keeps a flat list of models beside the tree that owns them. The scene is the root and stays at
 * index 0, so the list is never empty and the current index can be clamped to it. Adding and
 * removing must change tree, list and selection together, because the list and the selection hold
 * plain pointers.
 */
#include "model/ModelListClass.h"

#include "base/Log.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

/// A projection holds twice this depth, which must still fit a float.
constexpr float kLargestRadius = 1e37F;

// Climbs the parent links. A model counts as part of its own subtree, and a null model belongs to
// none.
bool isInSubtree(const ModelClass* model, const ModelClass* root)
{
    while (model && model != root)
        model = model->parentModel();
    return model != nullptr;
}

} // namespace

SceneClass::SceneClass()
{
    name = fileName = QCoreApplication::translate("QWidget", "Scene");
}

float SceneClass::clampedRadius() const
{
    return std::clamp(computeRadius(), 1.0F, kLargestRadius);
}

// `m_models` reads `m_scene`, which works because `m_scene` is declared first and so initialised
// first.
ModelListClass::ModelListClass() : m_scene(std::make_unique<SceneClass>()), m_models{m_scene.get()}
{
}

ModelClass* ModelListClass::at(int index) const
{
    return index >= 0 && index < count() ? m_models[index] : nullptr;
}

int ModelListClass::indexOf(const ModelClass* model) const
{
    const auto position = std::ranges::find(m_models, model);
    return position == m_models.end() ? -1 : static_cast<int>(position - m_models.begin());
}

void ModelListClass::setCurrent(int index)
{
    m_currentIndex = std::clamp(index, 0, count() - 1);
    emit updateList();
}

// An unlisted or null model has index -1, which `setCurrent` clamps to 0, the scene.
void ModelListClass::setCurrentModel(const ModelClass* model)
{
    setCurrent(indexOf(model));
}

ModelClass& ModelListClass::append(std::unique_ptr<ModelClass> model, ModelClass* parent)
{
    ModelClass& listed = (parent ? *parent : *m_scene).adoptChild(std::move(model));
    m_models.push_back(&listed);
    // The scene is not connected here; appended models are. A parent appended earlier thus causes
    // a `_repaint` when it is hidden below.
    connect(&listed, &ModelClass::changeVisible, this, &ModelListClass::_repaint);
    if (parent)
        parent->setVisible(false);
    qCDebug(progressLog) << "ModelListClass::append";
    emit updateList();
    return listed;
}

void ModelListClass::remove(int index)
{
    const ModelClass* removed = at(index);
    if (!removed || removed == m_scene.get())
        return;
    // The lists are purged before the deletion, as `isInSubtree` follows parent pointers through
    // the models that go. With five models and the last current, removing one that has a single
    // child leaves three and moves the index from 4 to 2.
    const auto goes = [removed](const ModelClass* model) { return isInSubtree(model, removed); };
    std::erase_if(m_models, goes);
    std::erase_if(m_selection, goes);
    m_currentIndex = std::min(m_currentIndex, count() - 1);
    removed->parentModel()->deleteChild(*removed);
}

void ModelListClass::setSelection(std::vector<const ModelClass*> models)
{
    // Null pointers go too, since `indexOf` finds none in the list.
    std::erase_if(models, [this](const ModelClass* model) { return indexOf(model) < 0; });
    m_selection = std::move(models);
}

bool ModelListClass::isSelected(int index) const
{
    // An index outside the list gives a null model and so false. Selecting the scene selects all
    // models.
    return std::ranges::any_of(m_selection, [model = at(index)](const ModelClass* selected) {
        return isInSubtree(model, selected);
    });
}

std::vector<TransformClass*> ModelListClass::selectedTransforms() const
{
    std::vector<TransformClass*> transforms;
    for (int index = 0; index < count(); ++index) {
        TransformClass* transform = m_models[index]->transform.get();
        // Sections share the transform of their source; listed twice, it would receive one
        // movement twice.
        if (isSelected(index) && std::ranges::find(transforms, transform) == transforms.end())
            transforms.push_back(transform);
    }
    return transforms;
}
