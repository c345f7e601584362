/*
 * Checks that guarded() turns exceptions of several types into status codes, and that an unknown
 * one also writes a line naming the step.
 */
#include "base/Errors.h"

#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Errors, GuardedTurnsWhatIsThrownIntoAStatusAndALine)
{
    EXPECT_EQ(guarded("step", [] { throw errNoPoints; }), errNoPoints);
    EXPECT_EQ(guarded("step", [] { throw std::bad_alloc(); }), errNoMemory);
    // 65536 * 65536 is 2^32, too large for an int; 65536 * 32767 is 2147418112, just below the
    // limit of 2147483647.
    EXPECT_EQ(guarded("step", [] { checkedCount(65536, 65536); }), errNoMemory);
    EXPECT_EQ(guarded("step", [] { checkedCount(65536, 32767); }), errNone);

    // Static, because a message handler is a plain function pointer and its lambda can capture
    // nothing.
    static QString line;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { line = text; });
    EXPECT_EQ(guarded("step", [] { throw std::runtime_error("other"); }), errUnknown);
    qInstallMessageHandler(previous);
    EXPECT_EQ(line, "Error in function: step");
}
