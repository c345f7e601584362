/*
 * Runs the tests inside a QApplication, which those that open a window system surface need.
 */
#include <QApplication>

#include <gmock/gmock.h>

#include <clocale>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // As the program does.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    const QApplication application(argc, argv);
    // QApplication may adopt the user's locale, so this must follow it.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
