#pragma once

#include "model/ModelClass.h"

/// The root of the model tree. It has no blocks.
class SceneClass final : public ModelClass {
public:
    SceneClass();

    /// Half the depth that holds every model; at least 1.
    float clampedRadius() const;
};

/// All open models in the order in which they came, the scene first, and the current one.
class ModelListClass : public QObject {
    Q_OBJECT

public:
    ModelListClass();

    SceneClass& scene() const { return *m_scene; }
    const std::vector<ModelClass*>& models() const { return m_models; }
    int count() const { return countOf(m_models); }
    /// Null outside the list.
    ModelClass* at(int index) const;
    /// -1 for a model that is not listed.
    int indexOf(const ModelClass* model) const;

    int currentIndex() const { return m_currentIndex; }
    ModelClass& current() const { return *m_models[m_currentIndex]; }
    /// The index is clamped to the list.
    void setCurrent(int index);
    void setCurrentModel(const ModelClass* model);

    /// The model becomes a child of the scene, or of `parent`, which it then hides.
    ModelClass& append(std::unique_ptr<ModelClass> model, ModelClass* parent = nullptr);
    /// Deletes the model with all below it; never the scene. It emits nothing and only keeps the
    /// current index inside the list: `setCurrent` follows.
    void remove(int index);

    /// The models whose rows the user has selected.
    void setSelection(std::vector<const ModelClass*> models);
    /// True for those models and for all below them.
    bool isSelected(int index) const;
    /// The transforms of such models; a shared one once.
    std::vector<TransformClass*> selectedTransforms() const;

signals:
    /// The list or the current model has changed.
    void updateList();
    /// A model was shown or hidden.
    void _repaint();

private:
    std::unique_ptr<SceneClass> m_scene;
    std::vector<ModelClass*> m_models;
    std::vector<const ModelClass*> m_selection;
    int m_currentIndex = 0;
};
