#include "support/when_modal.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// A test that waited for a dialog the code never opened fails as it ends,
// and its wait does not reach into the next test.
class TModalWaitCheck final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { FinishModalWaits(); }
};

}  // namespace

// CTest lists the cases by running each program with --gtest_list_tests before
// the tests' own environment applies, so the offscreen platform is the default
// here too: listing must work without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Appended after the result printer, so it sees the end of each test first
    // (listeners hear of an end in reverse order) and its failure is printed.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TModalWaitCheck);
    return RUN_ALL_TESTS();
}
