#pragma once

#include "base/Color.h"
#include "base/DrawSettings.h"
#include "base/Errors.h"
#include "base/Vec3.h"
#include "blocks/DisplayLists.h"
#include "blocks/DrawBuffers.h"
#include "blocks/FunctionScale.h"
#include "blocks/ValueRange.h"
#include "blocks/ViewFlags.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class ColorScaleTexture;

/// Point numbers within one block.
using Edge = std::array<int, 2>;
using Triangle = std::array<int, 3>;

/// Over the finite points of a block; all 0 when it has none. In double precision, as the points:
/// far from the origin, single precision would move the box and its middle by more than a small
/// model's size.
struct BlockSize {
    _DREAL3 min;
    _DREAL3 max;
    float viewSize = 0; ///< The distance of the middle from the origin, plus the diagonal.
    bool empty = true;
};

/// The function that colours the faces, with its range over the whole model.
struct ShownFunction {
    FunctionMode mode = FunctionMode::None;
    int index = 0;
    ValueRange range;

    bool operator==(const ShownFunction&) const = default;
};

/// One isoline at each boundary between two colours of the scale.
struct IsolineLevels {
    int levels = 0;
    int paletteSize = 2;
    float alpha = 255; ///< From 0 to 255.
    float brightness = 1;

    bool operator==(const IsolineLevels&) const = default;
};

/// What drawing a block needs from outside it.
struct BlockStyle {
    const ColorScaleTexture& colorScale;
    const DrawSettings& settings;
    bool drawAllPoints = false;  ///< Every point, not only the points to show.
    bool isolineColors = false;  ///< Isolines carry the function's colours.
    bool withoutTexture = false; ///< Give function colours per vertex, for a vector picture.
};

/// What meshes and grids share: points with their functions, colours, and the data to draw.
///
/// Whoever fills or changes the points, cells or functions calls `prepare` afterwards. The data to
/// draw is derived from them; an operation that rebuilds a piece of it marks its buffers, and the
/// next `draw` fills the marked buffers that it shows. Only drawing and destruction need the
/// OpenGL context.
class BasicClass {
public:
    virtual ~BasicClass() = default;
    BasicClass& operator=(const BasicClass&) = delete;

    /// Checks the block, computes its size and ranges, and discards all that was derived from the
    /// old points and functions but the border edges and the selection.
    virtual errors prepare() = 0;

    /// Brings the data to draw in line with `viewFlags` and the arguments, rebuilding only the
    /// pieces that a change has touched. When the faces do not show a function they have no
    /// function coordinates. Isolines are cleared whenever the triangles or the coordinates change.
    virtual errors updateDrawData(const ShownFunction& function, bool smooth) = 0;

    /// The twelve or fewer triangles, or the polygon's fan, of the cell that a drawn triangle
    /// belongs to.
    virtual std::vector<Triangle> cellTriangles(int triangle) const = 0;

    virtual int CountOfCellFunctions() const = 0;
    /// A block of points alone shows all of them, whatever the view flags say.
    virtual bool hasCells() const { return true; }
    int CountOfVertices() const { return countOf(points); }
    int CountOfFunctions() const { return countOf(vertexFunctions); }
    bool hasFunction(const ShownFunction& function) const;
    int triangleVertexCount() const { return 3 * countOf(triangles); }
    int viewPointCount() const { return countOf(viewPointIndices); }

    /// Corners are numbered three to a triangle. Flat faces compute the normal of their triangle.
    Float3 cornerNormal(std::size_t corner) const
    {
        if (m_separateTriangleNormals)
            return separateTriangleNormal(triangles[corner / 3]);
        if (m_normalsPerPoint)
            return normals[triangles[corner / 3][corner % 3]];
        return faceNormal(triangles[corner / 3]);
    }
    /// Whether the faces have normals, of their points or of their own.
    bool hasNormals() const
    {
        return m_normalsPerPoint || m_flatNormals || m_separateTriangleNormals;
    }

    /// Whether the faces show a function: each corner has a coordinate of the colour scale.
    bool hasFunctionCoordinates() const { return coordinatesPerPoint() || !funcCoords.empty(); }
    /// Whether the faces show a function of the points, so that the corners of a point agree. Not
    /// once that function is gone or no longer has a value at each point.
    bool coordinatesPerPoint() const
    {
        return m_pointFunction >= 0 && m_pointFunction < std::ssize(vertexFunctions) &&
               vertexFunctions[m_pointFunction].size() == points.size();
    }
    /// Only while `coordinatesPerPoint`. Mapped when asked, so that no array of them is kept.
    float pointCoordinate(int point) const
    {
        return m_pointScale.coordinate(vertexFunctions[m_pointFunction][point]);
    }
    /// Corners are numbered three to a triangle.
    float cornerCoordinate(std::size_t corner) const
    {
        if (coordinatesPerPoint())
            return pointCoordinate(triangles[corner / 3][corner % 3]);
        return funcCoords[corner];
    }

    /// Differs whenever `triangles` was rebuilt, so that a kept triangle number can be checked.
    unsigned triangleRevision() const { return m_triangleRevision; }

    /// `isReference` marks the function that holds the vertex references of a MESH file.
    void addVertexFunction(std::vector<_DREAL> values, bool isReference = false);

    /// The `vertexExtras` of these points; none when the block has none.
    std::vector<float> extrasAt(std::span<const int> pointNumbers) const;

    /// Copies colours, size, ranges, `massSelect`, zone number, view flags and name.
    void copyPropertiesTo(BasicClass& target) const;

    /// A model whose file name holds ".surf" keeps the face colours that its reader gave it.
    void setColors(const DrawColors& colors, const QString& fileName);
    void setOpacity(double opacity);
    errors computeSize();

    /// Isolines over `triangles`. A block without function coordinates gets none.
    void generateLines(const IsolineLevels& levels);
    /// The one isoline at a value from 0 to 1.
    void generateLines(double value);
    void clearIsolines();
    /// True from `generateLines` until the isolines are cleared, even when it found none.
    bool hasIsolines() const { return m_hasIsolines; }

    /// Leaves the OpenGL state as it found it. False when the block, or a part of it, is not drawn
    /// because the renderer or OpenGL had not the memory for it; it is drawn at a later frame once
    /// they have.
    bool draw(const BlockStyle& style);
    /// Draws the cell of a drawn triangle in the selection colour.
    void drawTriangleCell(int triangle) const;
    void clearSelectedFaces();
    unsigned listBase() const { return m_lists.listBase(); }
    unsigned bufferName(DrawBuffers::Buffer buffer) const { return m_buffers.name(buffer); }
    /// The free memory that drawing the block takes beside what it holds: what the renderer keeps
    /// of the faces in flight, where they are many. Zero where they are few.
    double drawingBytes() const;

    QString name;
    int zoneNumber = 0;
    bool massSelect = false; ///< A new selection adds to the old one.
    ViewFlags viewFlags;

    std::vector<_DREAL3> points;
    std::vector<std::vector<_DREAL>> vertexFunctions; ///< [function][point]
    std::vector<std::uint8_t> functionFlags;          ///< One a function; see addVertexFunction.
    std::vector<float> vertexExtras; ///< Further values of each point, such as an OFF colour.
    int extrasPerVertex = 0;

    BlockSize size;
    std::vector<ValueRange> vertexFunctionRanges;
    std::vector<ValueRange> cellFunctionRanges;

    Rgba pointColor{{0.125F, 0.125F, 0.125F}};
    Rgba edgeColor{{0.125F, 0.125F, 0.125F}};
    Rgba frontFaceColor{{1, 1, 0.5F}};
    Rgba backFaceColor{{0.125F, 0.75F, 0.125F}};
    Rgba faceColor{{1, 1, 1}};
    Rgba blockColor; ///< Unless it is black, it overrides every face mode.
    Rgba boundaryEdgeColor{{1, 0, 0}};
    Rgba selectionColor{{1, 0, 0}};
    Rgba isolineColor{{1, 1, 1}};

    // The data to draw. Only the block itself writes it.
    std::vector<int> viewPointIndices;
    std::vector<Edge> edges;
    std::vector<Edge> boundaryEdges;
    std::vector<Triangle> triangles;
    std::vector<Float3> normals;             ///< One a point, or none for flat faces.
    std::vector<float> funcCoords;           ///< Three a triangle for a cell function, or none.
    std::vector<ByteColor> vertexColors;     ///< Three a triangle, or none.
    std::vector<Triangle> selectedTriangles; ///< The overlay, drawn with flat normals.
    std::vector<_DREAL3> isolineVertices;    ///< Two a segment.
    std::vector<ByteColor> isolineColors;    ///< Two a segment.

protected:
    BasicClass() = default;
    BasicClass(const BasicClass&) = default;

    static std::vector<ValueRange> rangesOf(const std::vector<std::vector<_DREAL>>& functions);

    /// Empties everything to draw but the border edges and the overlay, and marks every buffer.
    void discardDrawData();

    // A subclass calls these after it has rebuilt that piece of the data to draw.
    void viewPointsChanged();
    void edgesChanged();
    void overlayChanged();
    /// Also drops the function coordinates, `vertexColors` and the isolines, which followed the
    /// old triangles.
    void trianglesChanged();
    /// For the function coordinates and `vertexColors`. Also clears the isolines.
    void faceColorsChanged();
    /// The faces show the vertex function `index`, which `scale` maps; -1 for none. Drops
    /// `funcCoords`.
    void showPointFunction(int index, const FunctionScale& scale);

    /// Flat faces keep no normals: `cornerNormal` computes them from the points. Nor do smooth
    /// faces of separate triangles, where each point takes the normal of its own triangle.
    void constructFlatNormals();
    void constructSmoothNormals();

private:
    /// Fills the buffers and compiles the lists that are shown and out of date.
    void buildDrawData(const BlockStyle& style);
    void buildFaceBuffers();
    void buildFacesByIndex(std::span<const float> coordinates);
    void normalsChanged();

    DisplayLists m_lists;
    DrawBuffers m_buffers;
    _DREAL3 m_drawOrigin; ///< What the positions in the buffers and lists are relative to.
    bool m_allPointsBuilt = false;
    unsigned m_triangleRevision = 0;
    Float3 faceNormal(const Triangle& triangle) const;
    Float3 separateTriangleNormal(const Triangle& triangle) const;

    bool m_normalsPerPoint = false;
    bool m_flatNormals = false;
    bool m_separateTriangleNormals = false;
    int m_pointFunction = -1;
    FunctionScale m_pointScale;
    bool m_hasIsolines = false;
};

/// Writes isoline segments to "iso.off" in the working folder, each as a triangle with the first
/// vertex. The file is a by-product, so a folder that cannot be written to is no failure.
void writeIsolineFile(std::span<const _DREAL3> vertices);
