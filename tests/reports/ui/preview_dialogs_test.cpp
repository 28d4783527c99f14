// The zoom and print dialogs on their own: what they open on and how their
// choices behave.

#include "reports/ui/fdlg_print.h"
#include "reports/ui/fzoom.h"

#include "support/recording_interaction.h"
#include "support/when_modal.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// Each case opens the dialog on one zoom and joins the text of every checked line from both
// groups, so a single checked line yields its own label, while 125 matches no preset line and
// yields the empty string.
TEST(ZoomDialog, OpensOnTheLineOfTheZoom)
{
    const std::pair<int, const char*> cases[] = {{200, "200 %"}, {100, "100 %"}, {75, "75 %"}, {50, "50 %"}, {125, ""}};
    for (auto [zoom, line] : cases) {
        TFZoom d(zoom);
        QString checked;
        for (QRadioButton* r : {d.R200, d.R100, d.RPersonnalise, d.R75, d.R50, d.RLargeur, d.REntiere})
            if (r->isChecked()) checked += r->text();
        EXPECT_EQ(checked, QString::fromUtf8(line)) << zoom;
        // For every zoom tried here the percentage field holds "75 " and stays disabled, because
        // it is only typed into once "Personnalisé" is chosen.
        EXPECT_EQ(d.EPourcent->text(), QStringLiteral("75 "));
        EXPECT_FALSE(d.EPourcent->isEnabled());
    }
}

// The lines sit in two groups, yet a click in one clears the checked line of the other, and Choice
// reports the line clicked last.
TEST(ZoomDialog, ALineChosenInOneGroupClearsTheOther)
{
    TFZoom d(100);
    d.show();
    d.RLargeur->click();
    EXPECT_FALSE(d.R100->isChecked());
    EXPECT_EQ(d.Choice(), TZoomChoice::PageWidth);
    d.RPersonnalise->click();
    EXPECT_FALSE(d.RLargeur->isChecked());
    EXPECT_TRUE(d.EPourcent->isEnabled()) << "the percentage is typed only for \"Personnalisé\"";
    d.R50->click();
    EXPECT_FALSE(d.EPourcent->isEnabled());
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d.BOk->isDefault());
}

namespace {

// The printer is declared before the dialog so it is constructed first, since the dialog is built
// from it; rec records the message boxes the dialog raises.
class PrintDialog : public ::testing::Test {
protected:
    TRecordingGuard rec;
    QPrinter printer;
    TFDLGPrint d{printer};
    void SetUp() override
    {
        // With these arguments the current page is 4 (the "current" choice asks for 4 to 4), the
        // From and To fields open on 1 and 12, and copies on 1; a To of 99 is cut back to 12
        // later.
        d.Setup(4, 1, 12, 12, 1);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    }
};

}  // namespace

TEST_F(PrintDialog, OpensOnAllPagesAndOneCopy)
{
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Print"));
    EXPECT_TRUE(d.RAll->isChecked());
    EXPECT_EQ(d.RPages->text(), QStringLiteral("Page(s)  From                 To  "));
    EXPECT_EQ(d.EFrom->text(), QStringLiteral("1"));
    EXPECT_EQ(d.ETo->text(), QStringLiteral("12"));
    EXPECT_EQ(d.ECopies->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.BOk->isDefault());
    // The page fields sit on the range line, "From" before the first, "To" between them.
    EXPECT_EQ(d.EFrom->parentWidget(), d.RPages);
    EXPECT_LT(d.EFrom->geometry().right(), d.ETo->x());
}

TEST_F(PrintDialog, TypingAPageChoosesTheRange)
{
    // Typing a single key into the To field is enough to switch the choice to the page range.
    QTest::keyClicks(d.ETo, QStringLiteral("0"));
    EXPECT_TRUE(d.RPages->isChecked());
}

// OK accepts a To past the last page by cutting it to 12, but refuses a From above a To, a From
// past the last page, or a From that is not a number.
TEST_F(PrintDialog, OkAcceptsOnlyPagesThatExist)
{
    d.RCurrent->click();
    d.BOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Request(), (TPrintRequest{4, 4, 1}));

    // The first accepted click closed the dialog, so it is set up and shown again before the next
    // choice.
    d.Setup(4, 1, 12, 12, 1);
    d.show();
    d.RPages->click();
    d.EFrom->setText(QStringLiteral("5"));
    d.ETo->setText(QStringLiteral("99"));
    d.BOk->click();
    EXPECT_EQ(d.Request(), (TPrintRequest{5, 12, 1}));

    for (auto [from, to] : {std::pair{"7", "3"}, {"13", "20"}, {"abc", "3"}}) {
        d.Setup(4, 1, 12, 12, 1);
        // The result is reset so the accepted result of the earlier run cannot carry over into a
        // refused case.
        d.setResult(QDialog::Rejected);
        d.show();
        // Messages are cleared so each refused case counts only its own single "Print" warning.
        rec->messages.clear();
        d.RPages->click();
        d.EFrom->setText(QString::fromUtf8(from));
        d.ETo->setText(QString::fromUtf8(to));
        d.BOk->click();
        // A refused range keeps the dialog open and leaves no request.
        EXPECT_TRUE(d.isVisible()) << from << "-" << to;
        EXPECT_FALSE(d.Request().has_value());
        ASSERT_EQ(rec->messages.size(), 1);
        EXPECT_EQ(rec->messages[0].caption, QStringLiteral("Print"));
    }
}

TEST_F(PrintDialog, CancelPrintsNothing)
{
    d.BCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.Request().has_value());
}

TEST_F(PrintDialog, PropertiesOpensThePrinterSetup)
{
    // The handler is registered before the click because the click blocks in the printer setup's
    // modal loop until the handler rejects it.
    WhenModal<QPrintDialog>([](QPrintDialog* setup) { setup->reject(); });
    d.BProperties->click();
    EXPECT_FALSE(d.PrinterChosen()) << "a cancelled setup chooses nothing";
    EXPECT_TRUE(d.isVisible());
}
