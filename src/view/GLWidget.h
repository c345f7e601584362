#pragma once

#include "base/ColorScaleTexture.h"
#include "model/DerivedModel.h"
#include "model/SceneDrawing.h"
#include "view/Light.h"
#include "view/RubberBand.h"
#include "view/ViewHost.h"

#include <QGLWidget>
#include <QPointer>
#include <QTimer>
#include <QWindow>

/// What a frame is drawn for: the screen, a picture or a page.
struct FrameTarget {
    QSize pixels;
    const DrawSettings& settings;
    TextRenderer& textRenderer;
    bool withoutTexture = false; ///< See BlockStyle.
    bool allowStereo = false;
    /// The target holds the rows of the frame from this one up, counted from the bottom.
    int firstRow = 0;
};

/// The view. It owns the open models and the settings, draws the frames and takes the mouse.
///
/// Its commands are free functions: see Navigation.h, DisplayCommands.h, ModelCommands.h,
/// SelectionCommands.h and Pictures.h. A command that changes the picture ends with `update`, so
/// however much it changes, one frame is drawn.
class GLWidget : public QGLWidget {
    Q_OBJECT

public:
    GLWidget(QWidget* parent, ViewHost& host);
    ~GLWidget() override;

    ViewHost& host() const { return m_host; }
    bool hasStereoBuffers() const { return format().stereo(); }

    bool hasModels() const { return modelList.count() > 1; }
    /// False while the scene is active.
    bool hasActiveModel() const { return modelList.currentIndex() > 0; }
    ModelClass& activeModel() const { return modelList.current(); }
    /// The active model or, while the scene is active, every model.
    std::vector<ModelClass*> targetModels() const;

    /// Reads a file and adds its model. After a failure nothing has changed.
    errors loadModel(const QString& fileName);
    /// Scales a loaded or joined model, or gives it the active model's matrix, as the settings say.
    void placeNewModel(ModelClass& model) const;
    enum class Centering { Keep, Center };
    // A model that the renderer has not the memory to draw is refused with errNoMemory, or null,
    // and the models that are listed stay as they are.

    /// Lists a prepared model below the scene and makes it active.
    errors addModel(std::unique_ptr<ModelClass> model, Centering centering);
    /// Lists a prepared model below its source, which it hides. `setCurrent` of the list follows.
    ModelClass* addResult(std::unique_ptr<ModelClass> result, ModelClass& source);
    /// Lists it likewise and makes it active.
    errors showResult(std::unique_ptr<ModelClass> result, ModelClass& source);
    /// Deletes the model with its results. `setCurrent` of the list follows.
    void removeModel(int index);

    /// Brings the colour scale and every model in line with `drawSettings`.
    void applySettings();
    /// Call it after changing the fields of `colorScale`.
    void rebuildColorScale();

    QSize pixelSize() const { return size() * devicePixelRatioF(); }
    /// `drawSettings` with the thicknesses in the screen's pixels.
    DrawSettings screenSettings(double enlargement = 1) const;
    /// Draws the models into whatever target is bound. The context must be current. Gives the
    /// models of which a block was left out for lack of memory.
    std::vector<const ModelClass*> drawFrame(const FrameTarget& target);

    ModelListClass modelList;
    DrawSettings drawSettings;
    ColorScaleTexture colorScale;
    Light light;
    bool massSelectMode = false; ///< A drag draws a rubber band instead of moving the models.

protected:
    void initializeGL() override;
    void paintGL() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// Brings a new model in line with the settings. False when it could not be drawn.
    bool readyToList(ModelClass& model);
    ModelClass* listModel(std::unique_ptr<ModelClass> model, ModelClass* parent);
    /// Lists a model that is ready, as its check has found.
    ModelClass& appendModel(std::unique_ptr<ModelClass> model, ModelClass* parent);
    void makeActive(ModelClass& listed, Centering centering);
    void discard(std::unique_ptr<ModelClass> model);

    QPoint toPixels(const QPoint& position) const { return position * devicePixelRatioF(); }
    std::vector<const ModelClass*> drawScreenFrame();
    void reportUndrawn(const std::vector<const ModelClass*>& undrawn);
    void redrawWhereMemoryAllows();

    void navigate(Qt::MouseButtons buttons, const QPoint& position);
    void spinAboutCenter(const QPoint& position);
    void pickAt(const QPoint& position, Qt::KeyboardModifiers modifiers);
    void selectUnder(const RubberBand& band);

    ViewHost& m_host;
    bool m_colorScaleUploaded = false;
    // The models left out of the last frame for lack of memory, and the wait until memory is
    // looked at again for them.
    std::vector<QPointer<const ModelClass>> m_undrawn;
    QTimer m_undrawnRetry;
    // The native window, watched for the expose that follows its shrinking; the size of the last
    // frame drawn on the screen.
    QPointer<QWindow> m_window;
    QSize m_shownSize;
    bool m_justShrunk = false;
    std::optional<RubberBand> m_band;
    QPoint m_lastPos;
    bool m_moved = false;
    bool m_leftButtonOnly = false;
};
