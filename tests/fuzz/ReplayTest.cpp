#include "fuzz/FuzzInput.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

QFileInfoList inputsIn(const QString& folder)
{
    return QDir(NORVEXA_SOURCE_DIR "/tests/fuzz/" + folder).entryInfoList(QDir::Files);
}

errors replay(const QFileInfo& input)
{
    QFile file(input.filePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return runFuzzInput(input.suffix(), file.readAll().toStdString());
}

} // namespace

// A finding is an input that once crashed, hung or tripped a sanitizer: any status will do.
TEST(FuzzInputs, SeedsLoadAndFindingsDoNoHarm)
{
    const QFileInfoList seeds = inputsIn("seeds");
    ASSERT_FALSE(seeds.isEmpty());
    for (const QFileInfo& seed : seeds)
        EXPECT_EQ(replay(seed), errNone) << qPrintable(seed.fileName());
    for (const QFileInfo& finding : inputsIn("findings"))
        replay(finding);
}
