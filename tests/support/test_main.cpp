#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// CTest lists the cases by running each program with --gtest_list_tests before
// the tests' own environment applies, so the offscreen platform is the default
// here too: listing must work without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
