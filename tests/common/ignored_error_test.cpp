/*
 * Checks that IgnoreError, called with an exception and a location or with a location alone,
 * prints nothing until the tolvane.ignored debug category is enabled, and then logs one message
 * per call that carries the location and the exception's text. TCapture collects every Qt message
 * into g_messages while it lives.
 */
#include "common/ignored_error.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

namespace {

QStringList g_messages;

void record(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages << text; }

// Captures what the program prints while it lives, and puts the rules back.
struct TCapture {
    TCapture() : previous(qInstallMessageHandler(record)) { g_messages.clear(); }
    ~TCapture()
    {
        qInstallMessageHandler(previous);
        // Resetting the filter rules stops the debug category that the test enables from staying
        // on for later tests in the same run.
        QLoggingCategory::setFilterRules(QString());
    }
    QtMessageHandler previous;
};

}  // namespace

TEST(IgnoredError, SilentUnlessItsCategoryIsEnabled)
{
    TCapture capture;
    IgnoreError(std::runtime_error("disk full"), "here.cpp:1");
    IgnoreError("here.cpp:2");
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join(u'\n').toStdString();

    QLoggingCategory::setFilterRules(QStringLiteral("tolvane.ignored.debug=true"));
    IgnoreError(std::runtime_error("disk full"), "here.cpp:3");
    IgnoreError("here.cpp:4");
    ASSERT_EQ(g_messages.size(), 2);
    EXPECT_TRUE(g_messages[0].contains(QLatin1String("here.cpp:3"))) << g_messages[0].toStdString();
    EXPECT_TRUE(g_messages[0].contains(QLatin1String("disk full"))) << g_messages[0].toStdString();
    EXPECT_TRUE(g_messages[1].contains(QLatin1String("here.cpp:4"))) << g_messages[1].toStdString();
}
