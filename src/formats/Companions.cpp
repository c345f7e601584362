/*
 * Finds files beside a given one by trying spellings of the ending, whose number doubles with each
 * letter that has two cases.
 */
#include "formats/Companions.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// The ending in every mix of letter case, the ending as given first.
QStringList caseVariants(const QString& ending)
{
    QStringList variants{ending};
    for (int at = 0; at < ending.size(); ++at) {
        const QChar upper = ending[at].toUpper();
        const QChar lower = ending[at].toLower();
        if (upper == lower)
            continue;
        // The count is fixed before the loop appends, so each known variant is flipped once: ".bb"
        // gives ".bb", ".Bb" and then also ".bB", ".BB".
        for (int known = 0, count = variants.size(); known < count; ++known) {
            QString variant = variants[known];
            variant[at] = variant[at] == upper ? lower : upper;
            variants << variant;
        }
    }
    return variants;
}

QString exactCompanion(const QString& path, const QString& ending)
{
    const QFileInfo file(path);
    // Only the last suffix goes: "run.1.dat" with ".bb" becomes "run.1.bb".
    return file.dir().filePath(file.completeBaseName() + ending);
}

} // namespace

bool isRegularFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

QStringList existingCompanions(const QString& path, const QString& ending)
{
    QStringList paths;
    for (const QString& variant : caseVariants(ending))
        if (const QString companion = exactCompanion(path, variant); isRegularFile(companion))
            paths << companion;
    paths.sort();
    return paths;
}

QString companionPath(const QString& path, const QString& ending)
{
    const QString exact = exactCompanion(path, ending);
    // The other spellings are tried only when the exact one fails. If none exists either, the
    // exact path is returned all the same, so the result may name no file.
    return isRegularFile(exact) ? exact : existingCompanions(path, ending).value(0, exact);
}
