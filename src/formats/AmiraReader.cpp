/*
 * Reads a binary surface into one mesh, and collects surface names from the load lines of a text
 * script. Sections of the surface are found by scanning the bytes for a keyword, and each search
 * goes on from where the last read ended, so the points must come before the triangles. The mesh
 * joins the model only after both are read, and the model's name then picks its label and colour
 * from a table.
 */
#include "base/Log.h"
#include "formats/BinaryRecords.h"
#include "formats/Load.h"
#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdlib>

namespace {

constexpr QLatin1String kSurfaceSuffix(".surf", 5);

// The first entry whose `detected` pattern occurs in the name wins, so the order of the table
// matters: "blood_vena" takes the entry with "blood", not the later one with "vena".
struct Organ {
    const char* detected; ///< A pattern, matched in any letter case.
    const char* replaced; ///< A pattern, matched as it stands.
    const char* label;
    ByteColor color;
};

// clang-format off
constexpr Organ kOrgans[] = {
    {"opukhol|opykhol|opuhol|opykol", "[oO]p[uy]k?hol",
     QT_TRANSLATE_NOOP("ModelClass", "Obrazovanie"), {164, 5, 207}},
    {"krov|blood", "krov|KROV|blood|BLOOD",
     QT_TRANSLATE_NOOP("ModelClass", "Arteria"), {198, 30, 25}},
    {"vena|pochk|kidney", "vena|pochki|pochka|kidney",
     QT_TRANSLATE_NOOP("ModelClass", "Vena"), {108, 159, 237}},
    {"bone", "(?i)bone", QT_TRANSLATE_NOOP("ModelClass", "Bone"), {255, 255, 255}},
    {"kamni|stone", "kamni|stones?", QT_TRANSLATE_NOOP("ModelClass", "Kamni"), {255, 255, 255}},
    {"lokhanki|lohanki", "[lL]ok?hanki",
     QT_TRANSLATE_NOOP("ModelClass", "Lokhanki"), {207, 156, 48}},
    {"skin", "(?i)skin", QT_TRANSLATE_NOOP("ModelClass", "Skin"), {255, 229, 187}},
    {"bad", "(?i)bad", QT_TRANSLATE_NOOP("ModelClass", "BAD"), {0, 229, 0}},
    {"parenhima", "(?i)parenhima", QT_TRANSLATE_NOOP("ModelClass", "Parenhima"), {255, 191, 213}},
    {"piramida", "(?i)piramida", QT_TRANSLATE_NOOP("ModelClass", "Piramida"), {205, 192, 165}},
};
// clang-format on

void nameAfterOrgan(ModelClass& model)
{
    QString name = model.name;
    // Drops the last five characters without comparing them, so the name must end in the suffix.
    // When no entry matches, the model keeps its name, suffix included.
    name.chop(kSurfaceSuffix.size());
    for (const Organ& organ : kOrgans) {
        if (name.contains(
                QRegularExpression(organ.detected, QRegularExpression::CaseInsensitiveOption))) {
            // The two patterns can disagree: "Opuhol_1" has its first six letters replaced by the
            // label, while "OPUHOL_1" is detected but keeps its letters and only takes the colour.
            model.setName(name.replace(QRegularExpression(organ.replaced),
                                       QCoreApplication::translate("ModelClass", organ.label)));
            model.setColor(organ.color.r, organ.color.g, organ.color.b);
            return;
        }
    }
}

/// Moves past the next occurrence of the keyword. False when there is none. A device that never
/// ends has the size 0, so what the size allows is all that is read.
bool skipPast(QFile& file, std::string_view keyword)
{
    // How many letters of the keyword the latest bytes have matched. On success the file stands
    // right behind the last one.
    std::size_t matched = 0;
    char byte = 0;
    for (std::int64_t left = file.size() - file.pos();
         matched < keyword.size() && left > 0 && file.getChar(&byte); --left)
        matched = byte == keyword[matched] ? matched + 1 : 0;
    return matched == keyword.size();
}

/// Moves to the data of the next such section whose count is not 0, and returns that count; 0 at
/// the end of the file.
std::int64_t findSection(QFile& file, std::string_view keyword)
{
    while (skipPast(file, keyword)) {
        // For "Vertices 1234" the rest of the line is " 1234": the separator goes and 1234 is
        // parsed. Reading the whole line also puts the file at the first byte of the data. Text
        // that is no number parses as 0, so the search moves on to the next occurrence.
        const QByteArray afterSeparator = file.readLine().mid(1);
        if (const std::int64_t count = std::strtoll(afterSeparator.data(), nullptr, 10))
            return count;
    }
    return 0;
}

void readVertices(QFile& file, MeshClass& mesh)
{
    const std::int64_t count = findSection(file, "Vertices");
    if (count == 0)
        throw errNoPoints;
    // Made before the reserve, so that a count too large for the file throws before any memory is
    // asked for.
    const BinaryRecords vertices(file, count, kTripleSize);
    mesh.points.reserve(checkedCount(count));
    vertices.forEach([&](const char* vertex) {
        mesh.points.push_back(toDouble(bigEndianTriple<float>(vertex)));
    });
}

void readTriangles(QFile& file, MeshClass& mesh)
{
    // There may be several such sections, and their triangles all go into the one mesh. A negative
    // count does not end the loop: it is read as no records, and the search continues.
    while (const std::int64_t count = findSection(file, "Triangles")) {
        BinaryRecords(file, std::max<std::int64_t>(count, 0), kTripleSize)
            .forEach([&](const char* triangle) {
                const auto [a, b, c] = bigEndianTriple<qint32>(triangle);
                mesh.addCell(cellTriangle,
                             Triangle{pointIndexOf(a), pointIndexOf(b), pointIndexOf(c)});
            });
    }
}

/// A load line reads: [ load ${SCRIPTDIR}/name.surf ] setLabel ...
void readLoadLines(Scanner& in, QStringList& names)
{
    // The length of "[ load ${SCRIPTDIR}/". What follows it, up to the first " ] ", is the name
    // with its suffix; without that separator, the whole rest of the line is taken.
    constexpr int kNameColumn = 20;
    while (in.readDataLine()) {
        if (containsNoCase(in.line(), "[ load $") && containsNoCase(in.line(), ".surf"))
            names << toText(in.line()).mid(kNameColumn).section(" ] ", 0, 0);
    }
    qCDebug(progressLog, "endOfFile");
}

} // namespace

errors loadSURF(ModelClass& model, const QString& path)
{
    return readBinaryFile(path, [&](QFile& file) {
        auto mesh = std::make_unique<MeshClass>();
        readVertices(file, *mesh);
        readTriangles(file, *mesh);
        appendMesh(model, std::move(mesh));
        nameAfterOrgan(model);
    });
}

errors readHxScript(const QString& fileName, QStringList& names)
{
    return readTextFile(fileName, [&](Scanner& in) { readLoadLines(in, names); });
}
