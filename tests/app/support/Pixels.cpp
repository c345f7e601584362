/*
 * Compares pictures pixel by pixel with a tolerance. Both counting functions hand a condition to
 * countWhere(), which visits the positions of a rectangle.
 */
#include "app/support/Pixels.h"

namespace {

template <typename Predicate>
int countWhere(const QRect& area, Predicate applies)
{
    int count = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            count += applies(QPoint(x, y));
    return count;
}

} // namespace

int countPixels(const QImage& picture, const QColor& color, int tolerance)
{
    return countWhere(picture.rect(),
                      [&](QPoint at) { return isNear(picture.pixel(at), color, tolerance); });
}

int countDifferences(const QImage& a, const QImage& b, int tolerance)
{
    // The union covers both pictures: 4 x 2 against 3 x 5 gives 4 x 5, so 20 differences.
    return countWhere(a.rect() | b.rect(), [&](QPoint at) {
        // The sizes are compared first, so that pixel() is not asked for a position outside the
        // smaller picture.
        return a.size() != b.size() || !isNear(a.pixel(at), b.pixel(at), tolerance);
    });
}

QRect drawnArea(const QImage& picture, const QColor& background)
{
    // A null rectangle adds nothing to a union, so a picture of background alone returns a null
    // one.
    QRect area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!isNear(picture.pixel(x, y), background))
                area |= QRect(x, y, 1, 1);
    return area;
}
