#include "app/support/WindowTest.h"
#include "base/OpenGL.h"

namespace {

int listsBegun = 0;

/// A list is begun twice when it is built: the first time empties it.
int listsBuiltBy(const std::function<void()>& step)
{
    listsBegun = 0;
    step();
    return listsBegun / 2;
}

} // namespace

// The linker sends the program's calls of glNewList here.
extern "C" void __real_glNewList(GLuint list, GLenum mode);
extern "C" void __wrap_glNewList(GLuint list, GLenum mode)
{
    ++listsBegun;
    __real_glNewList(list, mode);
}

namespace {

class Redrawing : public WindowTest {
protected:
    void expectWork(int mostFrames, int lists, const std::function<void()>& step)
    {
        int frames = 0;
        EXPECT_EQ(listsBuiltBy([&] { frames = framesDrawnBy(step); }), lists);
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, mostFrames);
    }
};

TEST_F(Redrawing, ALoadBuildsEachListOnceAndDrawsAtMostTwoFrames)
{
    expectWork(2, 1, [&] { open("cube.off", kCubeOff); });
    expectWork(2, 1, [&] { open("grid.dat", kGridDat); });
    expectWork(2, 1, [&] { dropFiles(view(), {files.path("cube.off")}); });
}

TEST_F(Redrawing, NavigatingRebuildsNothingAndAToggleOnlyWhatItChanges)
{
    open("grid.dat", kGridDat);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        expectWork(1, 0, [&] { drag(view(), {10, 10}, {40, 30}, button); });
    expectWork(1, 0, [&] { turnWheel(view(), 1); });

    for (const auto& [command, lists] : {std::pair{"actionViewPoint", 1},
                                         {"actionViewSurfaceEdges", 1},
                                         {"actionViewFacesSurface", 0},
                                         {"actionViewFacesFunction", 1},
                                         {"actionShowAxes", 0},
                                         {"actionViewTransparent", 0},
                                         {"actionViewPoint", 0}}) {
        SCOPED_TRACE(command);
        expectWork(2, lists, [&, name = command] { trigger(name); });
    }
}

} // namespace
