#include "Measure.h"
#include "app/support/ModelFiles.h"
#include "app/support/WindowDriver.h"

namespace {

/// A list of that many entries as they come: files, nine in ten of them there, in lists of twenty
/// that one list names, the last of which names the first again.
QString writeListOf(const TempFiles& files, int entries)
{
    constexpr int kPerList = 20;
    const QString prefix = QString("set%1_").arg(entries);
    QString top;
    QString part;
    int parts = 0;
    const auto endPart = [&] {
        const QString name = prefix + QString("part%1.hx").arg(parts++);
        top += "[ load ${SCRIPTDIR}/" + name + " ] setLabel part.surf\n";
        files.write(name, part.toStdString());
        part.clear();
    };
    for (int entry = 0; entry < entries; ++entry) {
        const QString name = prefix + QString("%1.off").arg(entry);
        if (entry % 10 != 9)
            files.write(name, kTriangleOff);
        part += "[ load ${SCRIPTDIR}/" + name + " ] setLabel part.surf\n";
        if (entry % kPerList == kPerList - 1)
            endPart();
    }
    part += "[ load ${SCRIPTDIR}/" + prefix + "list.hx ] setLabel part.surf\n";
    endPart();
    return files.write(prefix + "list.hx", top.toStdString());
}

/// From opening the list until the box of its failures is answered and the window has settled, in
/// a new window each round.
double secondsToLoad(const QString& list)
{
    std::unique_ptr<WindowDriver> driver;
    return bestSeconds(
        [&] {
            driver->dialogs.answerMessage();
            driver->open(list);
        },
        [&] {
            driver.reset();
            driver = std::make_unique<WindowDriver>();
            driver->start();
        });
}

/// Each listed file once asked the file system about every file opened before it.
void listOfFiveThousandAgainstOneThousand(benchmark::State& state)
{
    const TempFiles files;
    const double small = secondsToLoad(writeListOf(files, 1000));
    const double large = secondsToLoad(writeListOf(files, 5000));
    state.counters["1000 s"] = small;
    state.counters["5000 s"] = large;
    reportRatio(state, large, "5000/1000", small, 7);
}

RATIO_BENCHMARK(listOfFiveThousandAgainstOneThousand);

} // namespace
