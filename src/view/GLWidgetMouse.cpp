/*
 * Turns mouse input into navigation, picks and band selection. A press records the position and
 * the buttons and, in mass select mode, freezes the frame in m_band. Moves then stretch the band
 * or go to navigate, which measures each step from m_lastPos. The release selects under the band,
 * or picks if the mouse has not moved; m_leftButtonOnly, kept from the press because the button is
 * up by then, decides whether that selects or deselects.
 */
#include "view/GLWidget.h"

#include "model/Picking.h"
#include "view/Navigation.h"

#include <QAction>
#include <QMouseEvent>

#include <numbers>

namespace {

float dragAngle(int pixels)
{
    // Half a degree for each pixel: a step of 90 pixels gives -45 degrees, in radians.
    return static_cast<float>(-pixels * std::numbers::pi / 360);
}

float dragZoom(int pixels)
{
    // Only the direction counts, so each step changes the size by 2 percent, however long it is.
    if (pixels == 0)
        return 1;
    return pixels > 0 ? 1.02F : 0.98F;
}

/// The turn about the view's Z that takes one position to the other, both from the centre.
float angleBetween(const QPoint& from, const QPoint& to)
{
    // The signed angle does not depend on the distances: from (10, 0) to (0, 10) the cross product
    // is 100 and the dot product 0, a quarter turn. A position at the centre itself gives 0.
    const int cross = from.x() * to.y() - from.y() * to.x();
    return std::atan2(static_cast<float>(cross), static_cast<float>(QPoint::dotProduct(from, to)));
}

} // namespace

void GLWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = event->pos();
    m_moved = false;
    m_leftButtonOnly = event->buttons() == Qt::LeftButton;
    if (!massSelectMode)
        return;
    makeCurrent();
    // After a buffer swap the back buffer's contents are undefined, so the frame is drawn anew
    // before it is grabbed.
    drawScreenFrame();
    m_band = RubberBand{grabFrameBuffer(), event->pos(), event->pos()};
    m_band->grabbedFrame.setDevicePixelRatio(devicePixelRatioF());
}

void GLWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_band) {
        m_band->to = event->pos();
        update();
    } else if (!massSelectMode) {
        navigate(event->buttons(), event->pos());
    }
}

void GLWidget::navigate(Qt::MouseButtons buttons, const QPoint& position)
{
    const QPoint step = position - m_lastPos;
    if (buttons == (Qt::LeftButton | Qt::RightButton)) {
        scaleSelected(*this, dragZoom(step.y()));
        m_lastPos = position;
        return;
    }
    m_moved = m_moved || !step.isNull();
    // The middle button spins the models, but while clipping it falls through to move the plane
    // instead.
    if (!(buttons & Qt::LeftButton) && (buttons & Qt::MiddleButton) && !m_host.isClipping()) {
        spinAboutCenter(position);
        return;
    }
    // The shorter side of the widget counts as 2 units: at 800 by 600, 300 pixels make 1 unit. The
    // lower bound of 1 prevents a division by zero.
    const float unitsPerPixel = 2.0F / static_cast<float>(std::max(std::min(width(), height()), 1));
    const float right = static_cast<float>(step.x()) * unitsPerPixel;
    const float up = static_cast<float>(-step.y()) * unitsPerPixel;
    if (buttons & Qt::LeftButton)
        addXYZRotation(*this, dragAngle(step.y()), dragAngle(step.x()), 0);
    else if (buttons & Qt::MiddleButton)
        movePlane(*this, {0, 0, up});
    else if (buttons & Qt::RightButton)
        addXYmove(*this, right, up);
    m_lastPos = position;
}

void GLWidget::spinAboutCenter(const QPoint& position)
{
    const QPoint center(width() / 2, height() / 2);
    // The centre has no direction. The last position is kept, so the next step turns from there.
    if (position == center)
        return;
    addZRotation(*this, angleBetween(m_lastPos - center, position - center));
    m_lastPos = position;
}

void GLWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_lastPos = event->pos();
    // The band is taken out of the member first, so that the next paintGL draws the models again
    // and not the frozen frame.
    if (std::optional<RubberBand> band = std::exchange(m_band, std::nullopt)) {
        band->to = event->pos();
        selectUnder(*band);
        update();
    } else if (!m_moved && !massSelectMode) {
        pickAt(event->pos(), event->modifiers());
    }
}

void GLWidget::pickAt(const QPoint& position, Qt::KeyboardModifiers modifiers)
{
    // The comparison is exact: Ctrl and Shift held together pick nothing.
    const bool forCell = modifiers == Qt::ControlModifier;
    const bool forPoint = modifiers == Qt::ShiftModifier;
    if (!(forCell || forPoint) || !hasActiveModel() || activeModel().viewFlags.showIn3D)
        return;
    pick(activeModel(), viewVolume(modelList, pixelSize()),
         {.position = toPixels(position),
          .type = forCell ? PickType::Cell : PickType::Point,
          .keepPrevious = forPoint && m_host.viewActions().actionRuler->isChecked(),
          .deselect = !m_leftButtonOnly,
          .pixelRatio = devicePixelRatioF()});
    m_host.updateActions();
    update();
}

void GLWidget::selectUnder(const RubberBand& band)
{
    if (!hasActiveModel())
        return;
    const PointSelectionRule rule{.allVertices = drawSettings.selAllPoints,
                                  .visibleOnly = drawSettings.selVisiblePrims,
                                  .deselect = !m_leftButtonOnly,
                                  .keepSelection = true};
    // Unless the result is above zero, the mode ends here and later drags move the models again.
    massSelectMode = selectInBand(activeModel(), viewVolume(modelList, pixelSize()),
                                  toPixels(band.from), toPixels(band.to), rule) > 0;
    m_host.updateActions();
}

void GLWidget::wheelEvent(QWheelEvent* event)
{
    // Just the sign is used: a delta of 240 gives 2 but zooms one step.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (notches > 0)
        zoomIn(*this);
    else if (notches < 0)
        zoomOut(*this);
}
