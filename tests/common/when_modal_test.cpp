// The tests' wait for a modal dialog: it acts on the dialog it waits for, and
// when that dialog never comes the test fails within the wait instead of
// hanging, whether another dialog blocks or no dialog opens at all.

#include "support/when_modal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

using namespace std::chrono_literals;

TEST(WhenModal, ActsOnTheDialogItWaitsFor)
{
    QString shown;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->done(42);
    });
    QMessageBox box(QMessageBox::Information, QStringLiteral("Titre"), QStringLiteral("Texte"));
    EXPECT_EQ(box.exec(), 42);
    EXPECT_EQ(shown, QStringLiteral("Texte"));
}

TEST(WhenModal, AnotherDialogFailsTheTestAfterTheWaitAndIsClosed)
{
    QInputDialog other;
    // Should the wait not close it, this ends the dialog anyway, late enough
    // for the time check below to fail.
    QTimer::singleShot(10s, &other, &QDialog::reject);
    bool acted = false;
    QElapsedTimer clock;
    clock.start();
    int result = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            WhenModal<QMessageBox>([&](QMessageBox*) { acted = true; }, 300ms);
            result = other.exec();
        },
        "no modal QMessageBox appeared within 300 ms; modal window up: a QInputDialog, closed");
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(acted);
}

TEST(WhenModal, AWaitNoDialogAnsweredFailsAsTheTestEndsAndActsNoMore)
{
    bool acted = false;
    EXPECT_NONFATAL_FAILURE(
        {
            WhenModal<QMessageBox>([&](QMessageBox*) { acted = true; });
            FinishModalWaits();
        },
        "no modal QMessageBox appeared before the end of the test");
    // A dialog opened afterwards is none of the finished wait's business.
    QMessageBox later;
    QTimer::singleShot(200, &later, &QDialog::reject);
    later.exec();
    EXPECT_FALSE(acted);
}
