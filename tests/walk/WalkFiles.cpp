/*
 * Supplies the paths that a walk opens and saves. Generated, damaged and list files are written
 * into one folder at the moment they are asked for, and pathToLoad also draws from that folder, so
 * later steps meet what earlier ones left there. The names are few and fixed, which lets them be
 * used again and again.
 */
#include "walk/WalkFiles.h"

#include "formats/Save.h"
#include "walk/RandomModels.h"

#include <QDir>

namespace {

QString randomFileIn(const QDir& folder, Dice& dice)
{
    // Sorted by name, because the same roll must give the same file whatever order the file system
    // has.
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    return folder.filePath(names.isEmpty() ? "missing.off" : dice.oneOf(names));
}

QString sampleFile(Dice& dice)
{
    return randomFileIn(QDir(NORVEXA_SOURCE_DIR "/tests/fuzz/seeds"), dice);
}

/// A file of every reader, and those that once did harm.
QStringList fixtureFiles()
{
    QStringList paths;
    for (const char* folder : {"/tests/fuzz/seeds", "/tests/fuzz/findings", "/samples"}) {
        const QDir dir(NORVEXA_SOURCE_DIR + QString(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            paths << dir.filePath(name);
    }
    return paths;
}

} // namespace

QString WalkFiles::pathToLoad(Dice& dice) const
{
    // Of ten equal parts, three load a file already in the folder, three a new model, two a seed
    // file, one a damaged file and one a list or, a third of the time, a missing file.
    switch (dice.below(10)) {
    case 0:
        return damagedFile(dice);
    case 1:
        return dice.oneIn(3) ? m_folder.path("missing.vtk") : listOfFiles(dice);
    case 2:
    case 3:
        return sampleFile(dice);
    case 4:
    case 5:
    case 6:
        return existingFile(dice);
    default:
        return newFile(dice);
    }
}

QString WalkFiles::pathToSave(Dice& dice) const
{
    return m_folder.path(dice.oneOf({"a", "b", "c d"}));
}

std::pair<QString, QString> WalkFiles::nextFixture(int seed, Dice& dice)
{
    static const QStringList fixtures = fixtureFiles();
    constexpr int kTurnsOfAWalk = 8;
    // Each seed starts 8 places after the one before: seed 2 takes the places 16, 17, 18 and so
    // on, and the remainder wraps them around the end of the list.
    const QString whole = fixtures[(seed * kTurnsOfAWalk + m_fixtureTurn++) % fixtures.size()];
    QFile file(whole);
    // A file that cannot be opened counts as empty, so a broken copy is written all the same.
    const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    const QString broken =
        m_folder.write("broken." + QFileInfo(whole).suffix(), damaged(bytes, dice).toStdString());
    return {whole, broken};
}

QString WalkFiles::existingFile(Dice& dice) const
{
    // Before anything has been written here, this gives the path of a file that does not exist.
    return randomFileIn(m_folder.path("."), dice);
}

QString WalkFiles::newFile(Dice& dice) const
{
    // Format and name are rolled as a pair, so that the suffix fits the contents.
    const auto [format, name] =
        dice.oneOf<std::pair<SaveFormat, const char*>>({{SaveFormat::DAT, "new.dat"},
                                                        {SaveFormat::VTK, "new.vtk"},
                                                        {SaveFormat::MESH, "new.mesh"},
                                                        {SaveFormat::OFF, "new.off"}});
    saveFile(*randomModel(dice), format, m_folder.path(name), {});
    return m_folder.path(name);
}

QString WalkFiles::damagedFile(Dice& dice) const
{
    // The folder may offer a file that was damaged before, which is then damaged further.
    QFile whole(dice.oneIn(2) ? sampleFile(dice) : existingFile(dice));
    const QByteArray bytes = whole.open(QFile::ReadOnly) ? whole.readAll() : QByteArray();
    return m_folder.write("damaged." + QFileInfo(whole).suffix(),
                          damaged(bytes, dice).toStdString());
}

QString WalkFiles::listOfFiles(Dice& dice) const
{
    QString script = "# Amira Script\n";
    // From 0 to 3 entries, so the list may be just its header. An entry may also name the list.hx
    // of an earlier call.
    for (int count = dice.below(4); count > 0; --count)
        script += "[ load ${SCRIPTDIR}/" + QFileInfo(existingFile(dice)).fileName() + " ]\n";
    return m_folder.write("list.hx", script.toStdString());
}
