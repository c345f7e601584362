/*
 * Runs the built program as its own process with a model path on the command line, and judges it
 * by the colours on the primary screen.
 */
#include "app/support/Pixels.h"
#include "app/support/WindowDriver.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// The share of the screen that is near a colour.
double shareOf(const QColor& color, int tolerance)
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return 1.0 * countPixels(screen, color, tolerance) / (screen.width() * screen.height());
}

TEST(Program, DrawsTheFileOfItsCommandLine)
{
    const WindowDriver firstRun; // For its empty home and working folder.
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(NORVEXA_PROGRAM, {WindowDriver::samplePath("knot.off")});
    ASSERT_TRUE(program.waitForStarted());

    const DrawColors colors;
    const auto drawn = [&] {
        return shareOf(colors.background, 3) > 0.2 && shareOf(colors.frontFaces, 40) > 0.1;
    };
    // The wait ends early if the process stops, so a crash doesn't cost the full two minutes. That
    // also satisfies the wait, which is why the state is checked again afterwards.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return program.state() != QProcess::Running || drawn(); }, 120'000));
    EXPECT_EQ(program.state(), QProcess::Running);
    program.terminate();
    program.waitForFinished();
}

} // namespace
