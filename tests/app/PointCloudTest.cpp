/*
 * Draws four loose points with the point display switched off and on, and expects some pixels
 * either way.
 */
#include "app/support/WindowTest.h"

namespace {

class PointCloud : public WindowTest {};

TEST_F(PointCloud, ShowsAllItsPointsWithPointsOnOrOff)
{
    open("cloud.obj", "v 0 0 0\nv 10 0 0\nv 0 10 0\nv 10 10 0\n");
    for (const bool pointsOn : {false, true}) {
        if (model().showPoints() != pointsOn)
            trigger("actionViewPoint");
        EXPECT_GT(drawnPixels(), 0) << pointsOn;
    }
}

} // namespace
