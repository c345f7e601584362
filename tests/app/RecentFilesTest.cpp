/*
 * Checks that moving files to the front of the recent list inside nested batches gives the same
 * list as moving them one at a time.
 */
#include "app/RecentFiles.h"
#include "support/TempFiles.h"

#include <QFileInfo>
#include <QMenu>

#include <gmock/gmock.h>

namespace {

struct RecentMenu {
    QMenu menu;
    QAction clear{"Clear"};
    // Declared last because it is built from the menu and the action, which must exist before it
    // and outlive it.
    RecentFiles recent{menu, clear};

    RecentMenu() { menu.addAction(&clear); }
};

/// The base names of the files, the latest first.
std::string names(const RecentMenu& menu)
{
    QStringList names;
    for (const QString& file : menu.recent.files())
        names << QFileInfo(file).baseName();
    return names.join(' ').toStdString();
}

TEST(RecentFiles, ABatchEndsWithTheListThatMovingEachFileGives)
{
    const TempFiles files;
    QStringList paths;
    for (const char* name : {"a.off", "b.off", "c.off", "d.off"})
        paths << files.write(name, "OFF\n");
    const QString gone = files.path("gone.off");
    // From "c d", the moves give "a c d", "b a c d", no change for the missing file, then "a b c
    // d", "c a b d", "b c a d" and "a b c d".
    const QStringList moves{paths[0], paths[1], gone, paths[0], paths[2], paths[1], paths[0]};

    RecentMenu single;
    RecentMenu batched;
    for (RecentMenu* menu : {&single, &batched})
        menu->recent.setFiles({paths[2], paths[3], gone});
    for (const QString& file : moves)
        single.recent.moveToFront(file);
    {
        const RecentFiles::Batch outer(batched.recent);
        {
            const RecentFiles::Batch inner(batched.recent);
            for (const QString& file : moves.mid(0, 3))
                batched.recent.moveToFront(file);
        }
        // The inner batch has ended here, but the list must wait for the outer one.
        EXPECT_EQ(names(batched), "c d") << "while a batch lives";
        for (const QString& file : moves.mid(3))
            batched.recent.moveToFront(file);
    }
    EXPECT_EQ(names(single), "a b c d");
    EXPECT_EQ(names(batched), names(single));
}

} // namespace
