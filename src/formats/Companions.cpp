#include "formats/Companions.h"

#include <QDir>
#include <QFileInfo>

QStringList existingCompanions(const QString& path, const QString& ending)
{
    const QFileInfo file(path);
    const QDir folder = file.dir();
    const QString base = file.completeBaseName();
    QStringList paths;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (name.startsWith(base) &&
            name.midRef(base.size()).compare(ending, Qt::CaseInsensitive) == 0)
            paths << folder.filePath(name);
    return paths;
}

QString companionPath(const QString& path, const QString& ending)
{
    const QFileInfo file(path);
    const QString exact = file.dir().filePath(file.completeBaseName() + ending);
    return QFileInfo::exists(exact) ? exact : existingCompanions(path, ending).value(0, exact);
}
