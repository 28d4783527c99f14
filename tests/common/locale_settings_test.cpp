// Language and locale: numbers and dates read and written the same whatever
// the locale the program is started under, the "Langue" switch and the tab
// captions that follow it, and the keyboard layout of Arabic fields.

#include "common/date_text.h"
#include "common/locale_formats.h"
#include "common/montant.h"
#include "dossier/fdb.h"
#include "common/ui/locale_settings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

// Run by the test below in a child process started under French and Arabic
// locales; run here too, under the locale of the test run.
TEST(LocaleFormats, SameTextsWhateverTheSystemLocale)
{
    // The child is told which locale it runs under, so that it can check the
    // environment really took hold before it checks anything else.
    const QString expected = qEnvironmentVariable("TOLVANE_EXPECTED_LOCALE");
    // Empty when the test runs directly, so this check applies only in a child process started by
    // the next test.
    if (!expected.isEmpty()) {
        ASSERT_EQ(QLocale::system().name(), expected);
    }

    // The widget and snprintf checks below expect this call to have set both the Qt default locale
    // and the C library's number format to the program's own rules.
    ApplyLocaleSettings();
    // Thousands are grouped by spaces, and the point is kept as the decimal separator: 1234567.891
    // rounds to 1 234 567.89.
    EXPECT_EQ(FormatMontant(1234567.891), "1 234 567.89");
    EXPECT_EQ(FormatMontant(-0.5), "-0.50");
    // The SQL form drops the grouping but keeps two decimals, so 1234567.891 gives 1234567.89.
    EXPECT_EQ(FormatMontantSql(1234567.891), "1234567.89");
    bool ok = false;
    EXPECT_DOUBLE_EQ(ParseMontant("1 234.50", &ok), 1234.5);
    EXPECT_TRUE(ok);
    // A comma is refused as a decimal separator, even under the French locale, so ok turns false.
    ParseMontant("1234,50", &ok);
    EXPECT_FALSE(ok);
    // Dates are read and written day first, so 05/03/2021 is 5 March 2021, and each part of a time
    // is padded to two digits.
    EXPECT_EQ(TextToDate("05/03/2021"), QDate(2021, 3, 5));
    EXPECT_EQ(DateToText(QDate(2021, 3, 5)), "05/03/2021");
    EXPECT_EQ(TimeToText(QTime(7, 5, 9)), "07:05:09");
    // What widgets and stray conversions see.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1234.50");
    EXPECT_DOUBLE_EQ(QLocale().toDouble("2.25"), 2.25);
    char buffer[32];
    // snprintf follows the C library's numeric locale, so this shows that locale also uses a
    // point.
    std::snprintf(buffer, sizeof buffer, "%.2f", 2.25);
    EXPECT_STREQ(buffer, "2.25");
}

TEST(LocaleFormats, TheProgramStartedUnderFrenchOrArabicLocalesFormatsTheSame)
{
    // The child reads these variables when it starts, so each locale needs its own process; LANG,
    // LC_ALL and LC_NUMERIC are all set so that none of them points elsewhere.
    for (const char* locale : {"fr_FR", "ar_DZ"}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString full = QString::fromLatin1(locale) + ".UTF-8";
        env.insert("LANG", full);
        env.insert("LC_ALL", full);
        env.insert("LC_NUMERIC", full);
        env.insert("TOLVANE_EXPECTED_LOCALE", locale);
        // The offscreen platform lets the child start without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The child is this same test binary, filtered down to the single test above.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=LocaleFormats.SameTextsWhateverTheSystemLocale"});
        // Waits up to 60 seconds; on a timeout the assertion ends the whole test, and the
        // remaining locale is not tried.
        ASSERT_TRUE(child.waitForFinished(60000)) << locale;
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << locale;
        EXPECT_EQ(child.exitCode(), 0) << locale << "\n" << output.toStdString();
        // A filter that matched no test would also exit with 0, so the output must show that
        // exactly one test passed.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << locale << "\n" << output.toStdString();
    }
}

TEST(Langue, TogglesBetweenFrenchAndArabicStartingFromFrenchForAnyOtherValue)
{
    // Only an exact "FR" turns into "AR"; any other value, including lower-case "fr" and the empty
    // string, becomes "FR", so two toggles from "XX" end at "AR".
    struct Case {
        QString start, first, second;
    } cases[] = {
        {"FR", "AR", "FR"}, {"AR", "FR", "AR"}, {"XX", "FR", "AR"}, {"", "FR", "AR"}, {"fr", "FR", "AR"},
    };
    for (const auto& c : cases) {
        Tfdb db;
        db.Langue = c.start;
        ToggleLangue(db);
        EXPECT_EQ(db.Langue, c.first) << c.start.toStdString();
        ToggleLangue(db);
        EXPECT_EQ(db.Langue, c.second) << c.start.toStdString();
    }
}

TEST(Langue, TabCaptionsAreArabicForAnyValueButFrenchExceptTheHistoryTab)
{
    const QString fr0 = "Matériels par rubrique", fr1 = "Enregistrement des objets", history = "Historique des mvts";
    const QString ar0 = "أثــاث بالتصنيـف", ar1 = "تسجيل الأشياء المجرودة";
    struct Case {
        QString langue, page0, page1;
    } cases[] = {{"FR", fr0, fr1}, {"AR", ar0, ar1}, {"XX", ar0, ar1}, {"fr", ar0, ar1}, {"", ar0, ar1}};
    for (const auto& c : cases) {
        EXPECT_EQ(TabCaption(0, c.langue), c.page0) << c.langue.toStdString();
        EXPECT_EQ(TabCaption(1, c.langue), c.page1) << c.langue.toStdString();
        EXPECT_EQ(TabCaption(2, c.langue), history) << c.langue.toStdString();
        EXPECT_EQ(TabCaption(3, c.langue), "") << c.langue.toStdString();
    }
    // Pressing "Langue" twice brings every caption back.
    Tfdb db;
    // Whatever Langue a fresh Tfdb holds, the first toggle must change caption 0 and the second
    // must restore all three captions.
    const QStringList before{TabCaption(0, db.Langue), TabCaption(1, db.Langue), TabCaption(2, db.Langue)};
    ToggleLangue(db);
    EXPECT_NE(TabCaption(0, db.Langue), before[0]);
    ToggleLangue(db);
    EXPECT_EQ((QStringList{TabCaption(0, db.Langue), TabCaption(1, db.Langue), TabCaption(2, db.Langue)}), before);
}

TEST(KeyboardLayout, NamesMapToLayoutIdentifiersAnyOtherTextIsItsOwn)
{
    // Known names map to eight-digit identifiers in any case; other text comes back upper-cased,
    // so "0000040c" gives "0000040C", and empty stays empty.
    const std::pair<QString, QString> cases[] = {
        {"FR", "0000040c"}, {"fr", "0000040c"}, {"Ar", "00000401"}, {"EN", "00000409"},
        {"de", "DE"},       {"0000040c", "0000040C"}, {"", ""},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(KeyboardLayoutId(name), id) << name.toStdString();
}

TEST(KeyboardLayout, AnArabicFieldSelectsArabicWhileItHasTheFocusAndReadsRightToLeft)
{
    QWidget window;
    auto* french = new QLineEdit(&window);
    auto* arabic = new QLineEdit(&window);
    auto* accept = new QPushButton("Accepter", &window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(french), static_cast<QWidget*>(arabic), static_cast<QWidget*>(accept)})
        layout->addWidget(w);
    SetArabicField(arabic);
    SetArabicField(arabic);  // twice is harmless
    window.resize(400, 120);
    window.show();
    window.activateWindow();
    // Focus changes, and the layout switches tied to them, only take place in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    french->setFocus();
    // Starting from French makes the switch to Arabic on focus visible.
    SetKeyboardLayout("FR");
    arabic->setFocus();
    EXPECT_EQ(CurrentKeyboardLayout(), "00000401");
    // The event carries its text directly with Key_unknown, so the text arrives whatever key
    // mapping the machine has.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "نص");
    QCoreApplication::sendEvent(arabic, &typed);
    EXPECT_EQ(arabic->text(), "نص");
    QTest::keyClick(arabic, Qt::Key_Tab);  // on to "Accepter"
    EXPECT_TRUE(accept->hasFocus());
    // Leaving the Arabic field brings back the French layout.
    EXPECT_EQ(CurrentKeyboardLayout(), "0000040c");

    EXPECT_EQ(arabic->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(french->layoutDirection(), Qt::LeftToRight);
    // The text is drawn against the right edge of the field.
    arabic->setText("نص عربي");
    const QImage picture = arabic->grab().toImage();
    const QColor background = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    int leftmostInk = picture.width();
    // Scans the middle half of the height, 4 pixels in from each side to skip the frame, for the
    // leftmost pixel whose lightness differs from the centre pixel by more than 60.
    for (int x = 4; x < picture.width() - 4; ++x)
        for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y)
            if (qAbs(picture.pixelColor(x, y).lightness() - background.lightness()) > 60)
                leftmostInk = qMin(leftmostInk, x);
    // Short right-aligned text leaves the left half blank, so the first ink must lie past the
    // middle.
    EXPECT_GT(leftmostInk, picture.width() / 2);
}
