#pragma once

#include <QColor>
#include <QImage>

#include <functional>
#include <memory>

/// A real OpenGL context with a depth buffer, current for as long as the canvas lives. Declare it
/// before anything that owns display lists or textures. It needs a display.
///
/// The camera looks down the z axis. A white light shines from the camera and there is no ambient
/// light, so a face that looks at the camera shows exactly its material's colour.
class GlCanvas {
public:
    static constexpr QRgb kBackground = qRgb(64, 64, 64);

    /// Throws when there is no OpenGL.
    explicit GlCanvas(int width = 200, int height = 200);
    ~GlCanvas();

    /// Shows x and y from `low` to `high`, at first from -1 to 1, and z from -100 to 100.
    void setViewedRange(double low, double high);

    /// Clears the frame, runs `draw` and reads the picture back. An OpenGL error fails the test.
    QImage render(const std::function<void()>& draw);

    /// What the last picture shows at (x, y) of the scene.
    QColor colorAt(double x, double y) const;
    /// How many pixels of the last picture are near a colour.
    int countPixels(const QColor& color) const;

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    QImage m_picture;
    double m_low = -1;
    double m_high = 1;
};

/// True when red, green and blue each differ by at most `tolerance`.
bool isNear(const QColor& a, const QColor& b, int tolerance = 3);
