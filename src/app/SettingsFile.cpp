/*
 * Moves DrawSettings to and from an INI file. A single table, forEachSetting(), pairs each key
 * with its field, and both reading and writing walk it with a visitor of their own, so the two
 * directions cannot drift apart. A new setting needs one line there.
 */
#include "app/SettingsFile.h"

#include <QDir>
#include <QSettings>

namespace {

/// Calls `visit(key, field)` for every setting.
template <typename Settings, typename Visit>
void forEachSetting(Settings& settings, Visit visit)
{
    // The part before the slash becomes the section of the INI file. A key that is renamed no
    // longer finds the value saved under its old name, and the setting falls back to its default.
    visit("Config/pointThickness", settings.pointThickness);
    visit("Config/selPointThickness", settings.selPointThickness);
    visit("Config/lineThickness", settings.lineThickness);
    visit("Config/boundLineThickness", settings.boundLineThickness);
    visit("Config/axisThickness", settings.axisThickness);
    visit("Config/printingQuality", settings.printingQuality);
    visit("Config/selActiveMat", settings.selActiveMat);
    visit("Config/selAllPoints", settings.selAllPoints);
    visit("Config/selVisiblePrims", settings.selVisiblePrims);
    visit("Config/saveColorAsMat", settings.saveColorAsMat);
    visit("Config/isBSPenable", settings.isBSPenable);
    visit("Config/visOnlyOneModel", settings.visOnlyOneModel);
    visit("Config/drawAllPoints", settings.drawAllPoints);
    visit("Config/shade_type", settings.shade_type);
    visit("Config/saveMatInOFF", settings.saveMatInOFF);
    visit("Config/scaleToScreen", settings.scaleToScreen);
    visit("Config/language", settings.language);
    visit("Config/autocenter", settings.autocenter);
    visit("Config/tmatrix", settings.tmatrix);
    visit("Config/neighOnFly", settings.neighOnFly);
    visit("Config/loadAsCellFunc", settings.loadAsCellFunc);
    visit("Config/onlyIntersectPlane", settings.onlyIntersectPlane);
    visit("Config/useCurVisArr", settings.useCurVisArr);
    visit("Config/join", settings.join);
    visit("Config/func_isolines", settings.func_isolines);
    visit("Config/isoline_V", settings.isoline_V);
    visit("Config/isoline_width", settings.isoline_width);
    visit("Config/grayScaleTexture", settings.grayScaleTexture);

    // These fields sit in the nested colors object but are visited like the rest.
    visit("Colors/axis", settings.colors.axis);
    visit("Colors/backFaces", settings.colors.backFaces);
    visit("Colors/background", settings.colors.background);
    visit("Colors/boundaryEdges", settings.colors.boundaryEdges);
    visit("Colors/clipPlane", settings.colors.clipPlane);
    visit("Colors/frontFaces", settings.colors.frontFaces);
    visit("Colors/edges", settings.colors.edges);
    visit("Colors/points", settings.colors.points);
    visit("Colors/selection", settings.colors.selection);
    visit("Colors/selectionEdges", settings.colors.selectionEdges);
    visit("Colors/pointCell", settings.colors.pointCell);
    visit("Colors/isolines", settings.colors.isolines);
}

} // namespace

QString settingsPath()
{
    return QDir::homePath() + "/.Norvexa/config.ini";
}

DrawSettings readDrawSettings(const QSettings& file)
{
    // Starts with the defaults, which the loop below replaces one by one.
    DrawSettings settings;
    forEachSetting(settings, [&]<typename T>(const char* key, T& field) {
        // The field's present value is the fallback for a missing key. An entry that exists but
        // does not convert gives the empty value of T instead: "abc" for an int reads as 0.
        field = qvariant_cast<T>(file.value(key, field));
    });
    return settings;
}

void writeDrawSettings(QSettings& file, const DrawSettings& settings)
{
    // Here the settings are const, so the same table hands out const fields. Every key is written,
    // including those still at their defaults.
    forEachSetting(settings,
                   [&](const char* key, const auto& field) { file.setValue(key, field); });
}
