#include "app/support/ToolTest.h"
#include "base/OpenGL.h"

#include <QComboBox>

#include <map>

namespace {

/// How often each buffer was filled, and how many display lists were begun.
std::map<GLuint, int> buffersFilled;
std::map<GLuint, int> listsBegun;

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
    ++listsBegun[list];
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

class Redrawing : public ToolTest {
protected:
    /// Returns how many buffers were filled and lists built. Nothing may be built twice in one
    /// step; a list is begun twice when it is built, as the first time empties it.
    int buildsBy(int mostFrames, const std::function<void()>& step)
    {
        buffersFilled.clear();
        listsBegun.clear();
        const int frames = framesDrawnBy(step);
        int built = 0;
        for (const auto& [name, times] : buffersFilled) {
            EXPECT_EQ(times, 1) << "buffer " << name;
            built += times;
        }
        for (const auto& [name, times] : listsBegun) {
            EXPECT_EQ(times, 2) << "list " << name;
            built += times / 2;
        }
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, mostFrames);
        return built;
    }

    void expectWork(int mostFrames, int built, const std::function<void()>& step)
    {
        EXPECT_EQ(buildsBy(mostFrames, step), built);
    }
};

TEST_F(Redrawing, ALoadBuildsWhatItShowsOnceAndDrawsOneFrame)
{
    // A mesh's smooth faces: positions, normals and triangles; a grid's flat faces: positions and
    // normals of their vertices, and triangles.
    expectWork(1, 3, [&] { open("cube.off", kCubeOff); });
    expectWork(1, 3, [&] { open("grid.dat", kGridDat); });
    expectWork(1, 3, [&] { dropFiles(view(), {files.path("cube.off")}); });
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

/// Two blocks of hexahedra side by side, of materials 1 and 2, with the functions x and y.
std::unique_ptr<ModelClass> twoBlocks()
{
    std::unique_ptr<MeshClass> blocks[] = {makeHexahedra(2, 2, 1),
                                           shifted(makeHexahedra(2, 2, 1), {2, 0, 0})};
    for (int block = 0; block < 2; ++block) {
        setMaterials(*blocks[block], cellHexahedron, {block + 1, block + 1, block + 1, block + 1});
        addVertexField(*blocks[block], [](const _DREAL3& p) { return p.x; });
        addVertexField(*blocks[block], [](const _DREAL3& p) { return p.y; });
        blocks[block]->zoneNumber = block + 1;
    }
    return makeShownModel(std::move(blocks[0]), std::move(blocks[1]));
}

TEST_F(Redrawing, OneInputRebuildsWhatItChangesOnceAlsoWithIsolines)
{
    const auto once = [this](const char* panel, const char* field,
                             const std::function<void()>& step) {
        SCOPED_TRACE(std::string(panel) + " " + field);
        use(panel);
        buildsBy(1, step);
    };
    add("blocks", twoBlocks());
    trigger("actionViewFacesFunction");
    trigger("actionViewColorLines");
    once("FunctionControl", "comboBox", [&] { input<QComboBox>("comboBox").setCurrentIndex(1); });
    model().rebuildFaces({1});
    once("ZonesControl", "pushButton_apply", [&] { press("pushButton_apply"); });

    addSlab();
    trigger("actionViewFacesFunction");
    trigger("actionViewColorLines");
    once("FunctionControl", "checkBox_inCells", [&] { press("checkBox_inCells"); });

    addGrid();
    trigger("actionViewFacesFunction");
    trigger("actionViewColorLines");
    once("FunctionControl", "pushButton", [&] { press("pushButton"); });
    once("IntersectControl", "pushButton_OK", [&] { press("pushButton_OK"); });
}

} // namespace
