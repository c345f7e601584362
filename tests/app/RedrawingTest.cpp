#include "app/support/WindowTest.h"
#include "base/OpenGL.h"

#include <map>

namespace {

/// How often each buffer was filled, and how many display lists were begun.
std::map<GLuint, int> buffersFilled;
int listsBegun = 0;

GLuint boundBuffer()
{
    GLint name = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &name);
    return static_cast<GLuint>(name);
}

} // namespace

// The linker sends the program's calls of these here.
extern "C" void __real_glNewList(GLuint list, GLenum mode);
extern "C" void __wrap_glNewList(GLuint list, GLenum mode)
{
    ++listsBegun;
    __real_glNewList(list, mode);
}

extern "C" void __real_glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
extern "C" void __wrap_glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
    if (target == GL_ARRAY_BUFFER && size > 0)
        ++buffersFilled[boundBuffer()];
    __real_glBufferData(target, size, data, usage);
}

namespace {

class Redrawing : public WindowTest {
protected:
    /// Counts the buffers filled and the lists built (each is begun twice: the first time empties
    /// it). No buffer may be filled twice in one step.
    void expectWork(int mostFrames, int built, const std::function<void()>& step)
    {
        buffersFilled.clear();
        listsBegun = 0;
        const int frames = framesDrawnBy(step);
        int filled = 0;
        for (const auto& [name, times] : buffersFilled) {
            EXPECT_EQ(times, 1) << "buffer " << name;
            filled += times;
        }
        EXPECT_EQ(filled + listsBegun / 2, built);
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, mostFrames);
    }
};

TEST_F(Redrawing, ALoadBuildsWhatItShowsOnceAndDrawsAtMostTwoFrames)
{
    // A mesh's smooth faces: positions, normals and triangles; a grid's flat faces: positions and
    // normals of the corners.
    expectWork(2, 3, [&] { open("cube.off", kCubeOff); });
    expectWork(2, 2, [&] { open("grid.dat", kGridDat); });
    expectWork(2, 3, [&] { dropFiles(view(), {files.path("cube.off")}); });
}

TEST_F(Redrawing, NavigatingRebuildsNothingAndAToggleOnlyWhatItChanges)
{
    open("grid.dat", kGridDat);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        expectWork(1, 0, [&] { drag(view(), {10, 10}, {40, 30}, button); });
    expectWork(1, 0, [&] { turnWheel(view(), 1); });

    for (const auto& [command, built] : {std::pair{"actionViewPoint", 2},
                                         {"actionViewSurfaceEdges", 1},
                                         {"actionViewFacesSurface", 0},
                                         {"actionViewFacesFunction", 1},
                                         {"actionShowAxes", 0},
                                         {"actionViewTransparent", 0},
                                         {"actionViewPoint", 0}}) {
        SCOPED_TRACE(command);
        expectWork(2, built, [&, name = command] { trigger(name); });
    }
}

} // namespace
