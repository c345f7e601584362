/*
 * Keeps the view options of a model and passes them on to its blocks. Most setters store a value
 * and call shareOptions, which copies the flags to every block. What has to be computed from them,
 * such as draw data, grid lines and isolines, is mostly left to updateView. Isolines are requested
 * first, which clears the old ones, and built by the next updateView that shows them.
 */
#include "model/ModelClass.h"

#include "base/ColorScaleTexture.h"
#include "base/Parallel.h"

#include <algorithm>

void ModelClass::updateView()
{
    // This goes before shareOptions, which reads the planes stored here and may replace the edge
    // mode that the grids were given for building their edges.
    updateGridLines();
    shareOptions();
    const ShownFunction function =
        faceMode() == FaceMode::Function ? shownFunction() : ShownFunction{};
    std::vector<BasicClass*> shown = blocks();
    std::erase_if(shown, [this](const BasicClass* block) { return !isShown(*block); });
    // What a block draws is derived from that block alone.
    forEachInParallel(shown.size(), [&](std::size_t block) {
        shown[block]->updateDrawData(function, shadeType);
    });
    // Only blocks that have no isolines get them built, so a repeated update costs nothing here;
    // requestIsolines clears them to force a new build.
    for (BasicClass* block : shown)
        if (showIsolines() && !block->hasIsolines())
            buildIsolines(*block);
    // The file takes the vertices that the loop above has just built, so it must come after it.
    writeRequestedIsolineFile();
    dropStalePicks();
}

void ModelClass::shareOptions()
{
    for (BasicClass* block : blocks()) {
        block->viewFlags = viewFlags;
        block->massSelect = m_massSelect;
        block->setOpacity(viewFlags.opacity);
    }
    for (const auto& mesh : meshes)
        mesh->combineFilters = m_useCurVisArr;
    // This has to follow the copying of viewFlags above, which would otherwise overwrite the
    // Planes mode with the model's own edge mode.
    if (m_gridLines.planes != kNoPlanes)
        for (const auto& grid : grids)
            grid->viewFlags.edgeMode = EdgeMode::Planes;
}

void ModelClass::updateGridLines()
{
    const GridLines wanted{edgeMode(), m_planeEdges ? sliceIJK() : kNoPlanes};
    // Edges are rebuilt only when the edge mode or the planes differ from those last built.
    if (wanted == m_gridLines)
        return;
    m_gridLines = wanted;
    for (const auto& grid : grids) {
        // The grid may still hold Planes from an earlier shareOptions, so it gets the real mode
        // before its edges are constructed.
        grid->viewFlags.edgeMode = wanted.edgeMode;
        grid->constructEdges();
        if (wanted.planes != kNoPlanes)
            grid->constructIntersectEdges(wanted.planes);
    }
}

void ModelClass::setShowPoints(bool shown)
{
    viewFlags.showPoints = shown;
    shareOptions();
}

void ModelClass::setFaceMode(FaceMode mode)
{
    viewFlags.faceMode = mode;
    shareOptions();
}

void ModelClass::setEdgeMode(EdgeMode mode)
{
    viewFlags.edgeMode = mode;
    shareOptions();
}

void ModelClass::setPlaneEdges(bool shown)
{
    // Only the flag changes here; updateGridLines acts on it at the next updateView.
    m_planeEdges = shown;
}

void ModelClass::setSlice(const Int3& planes, int zone)
{
    // The zone is a position among the grids. It is normalized before the comparison below, so
    // with 3 grids zone 7 equals a stored kAllZones and nothing is redone.
    if (zone < 0 || zone >= countOf(grids))
        zone = kAllZones;
    if (planes == viewFlags.chosenIJK && zone == viewFlags.chosenZone)
        return;
    viewFlags.chosenIJK = planes;
    viewFlags.chosenZone = zone;
    shareOptions();
    // isInSlice reads the zone stored above. With zone 1 of 3 grids, grids 0 and 2 lose their
    // triangles again.
    for (int position = 0; position < countOf(grids); ++position) {
        grids[position]->intersectIJK(planes);
        if (!isInSlice(position))
            grids[position]->clearTriangles();
    }
    dropStalePicks();
}

bool ModelClass::isInSlice(int gridPosition) const
{
    return viewFlags.chosenZone == kAllZones || viewFlags.chosenZone == gridPosition;
}

void ModelClass::setShowIsolines(bool shown)
{
    viewFlags.showIsolines = shown;
    shareOptions();
}

void ModelClass::setMassSelect(bool enabled)
{
    m_massSelect = enabled;
    shareOptions();
}

void ModelClass::applySettings(const DrawSettings& settings)
{
    drawAllPoints = settings.drawAllPoints;
    shadeType = settings.shade_type;
    funcIsolines = settings.func_isolines;
    m_useCurVisArr = settings.useCurVisArr;
    shareOptions();
}

QColor ModelClass::color() const
{
    return m_color.value_or(QColor(Qt::blue));
}

void ModelClass::setColor(int r, int g, int b)
{
    // Components outside 0 to 255 would make the QColor invalid, so 300 becomes 255 and -5 becomes
    // 0.
    const auto inRange = [](int component) { return std::clamp(component, 0, 255); };
    m_color = QColor(inRange(r), inRange(g), inRange(b));
    const Rgb rgb{m_color->red() / 255.0F, m_color->green() / 255.0F, m_color->blue() / 255.0F};
    for (BasicClass* block : blocks())
        block->frontFaceColor.rgb = block->backFaceColor.rgb = rgb;
}

void ModelClass::applyColors(const DrawColors& colors)
{
    for (BasicClass* block : blocks())
        block->setColors(colors, fileName);
    axisColor.rgb = colorFromName(colors.axis);
    selectionColor.rgb = colorFromName(colors.selection);
    clipPlaneColor.rgb = colorFromName(colors.clipPlane);
}

void ModelClass::setOpacity(bool transparent, double opacity)
{
    viewFlags.transparent = transparent;
    // Opacity counts only while transparent is set: 0.4 stays 0.4 with it and becomes 1 without
    // it, and 1.5 becomes 1. A negative value gives 0 in both cases.
    viewFlags.opacity = opacity < 0 ? 0 : transparent && opacity < 1 ? opacity : 1;
    shareOptions();
    // Material colours carry their alpha in the data to draw.
    if (faceMode() == FaceMode::Material)
        updateView();
}

void ModelClass::generateColorLines(const ColorScaleTexture& colorScale)
{
    requestIsolines(IsolineLevels{colorScale.size, colorScale.steps,
                                  static_cast<float>(colorScale.alpha),
                                  static_cast<float>(colorScale.isolineBrightness)});
}

void ModelClass::generateLinesAtValue(double value)
{
    requestIsolines(value);
    // Set after requestIsolines, which resets the flag.
    m_writesIsolineFile = true;
}

void ModelClass::clearIsolines()
{
    requestIsolines({});
}

void ModelClass::requestIsolines(const IsolineRequest& request)
{
    m_isolineRequest = request;
    m_writesIsolineFile = false;
    for (BasicClass* block : blocks())
        block->clearIsolines();
}

void ModelClass::buildIsolines(BasicClass& block) const
{
    // A request that holds neither levels nor a value builds nothing.
    if (const auto* levels = std::get_if<IsolineLevels>(&m_isolineRequest))
        block.generateLines(*levels);
    else if (const auto* value = std::get_if<double>(&m_isolineRequest))
        block.generateLines(*value);
}

void ModelClass::writeRequestedIsolineFile()
{
    // While isolines are hidden the request stays pending, and a later updateView that shows them
    // writes the file.
    if (!m_writesIsolineFile || !showIsolines())
        return;
    // Cleared before writing, so one request leads to one attempt even if the writing fails.
    m_writesIsolineFile = false;
    std::vector<_DREAL3> vertices;
    for (const BasicClass* block : blocks())
        if (isShown(*block))
            vertices.insert(vertices.end(), block->isolineVertices.begin(),
                            block->isolineVertices.end());
    writeIsolineFile(vertices);
}
