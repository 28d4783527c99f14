/*
 * Checks the small shared helpers against fixed tables: SQL quoting, token cutting and padding;
 * amount formatting and parsing; day/month/year dates and times; the save confirmation; and moving
 * between editor fields with the keyboard. The amount and date tests switch the default locale
 * under a TLocaleGuard, to show that output and parsing do not follow it. Messages and answers go
 * through TRecordingGuard, which lets a test see each message raised and supply the answer to a
 * question. Each focus test gets a fresh window from the fixture's SetUp, so every case starts
 * from the same enabled and hidden states.
 */
#include "common/confirm_save.h"
#include "common/date_text.h"
#include "common/ui/focus_next_field.h"
#include "common/montant.h"
#include "common/sql_text.h"
#include "support/recording_interaction.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// ---------------------------------------------------------------- SQL text

TEST(SqlQuote, DoublesEveryApostropheAndWraps)
{
    // Each apostrophe is doubled and the result is wrapped in one more pair. For example, "''x'"
    // has three apostrophes; doubled they become six, and the outer pair brings the total to
    // eight: "'''''x'''". Text in other scripts passes through unchanged.
    const struct {
        QString text, quoted;
    } cases[] = {
        {"", "''"},
        {"BUREAU", "'BUREAU'"},
        {"salle d'attente", "'salle d''attente'"},
        {"'", "''''"},
        {"''x'", "'''''x'''"},
        {"مكتب المدير", "'مكتب المدير'"},
    };
    for (const auto& c : cases) EXPECT_EQ(SqlQuote(c.text), c.quoted) << c.text.toStdString();
}

TEST(CutToken, SplitsAtFirstSeparator)
{
    // CutToken returns the text before the first separator and leaves in its argument what follows
    // it, trimmed. "A-B-C" returns "A" and leaves "B-C"; a leading separator gives an empty head.
    const struct {
        QString text;
        QChar separator;
        QString head, rest;
    } cases[] = {
        {"0012-BUREAU DU CHEF", u'-', "0012", "BUREAU DU CHEF"},
        // The head keeps its blanks, the rest is trimmed.
        {" 12 -  salle 3  ", u'-', " 12 ", "salle 3"},
        {"A-B-C", u'-', "A", "B-C"},
        {"-tail", u'-', "", "tail"},
        {"head-", u'-', "head", ""},
        // Without the separator the whole text is the head, untouched.
        {" no separator ", u'-', " no separator ", ""},
        {"", u'-', "", ""},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(CutToken(text, c.separator), c.head) << c.text.toStdString();
        EXPECT_EQ(text, c.rest) << c.text.toStdString();
    }
}

TEST(CutToken, LoopConsumesEveryToken)
{
    // Trace: the first cut returns "1" and leaves "2 ;3", because the rest is trimmed. The second
    // returns "2 " with its blank and leaves "3". The third finds no separator, so it returns "3"
    // and empties the text, which ends the loop.
    QString text = "1; 2 ;3";
    QStringList heads;
    while (!text.isEmpty()) heads << CutToken(text, u';');
    EXPECT_EQ(heads, QStringList({"1", "2 ", "3"}));
}

TEST(PadLeftRight, TrimCutAndFill)
{
    // Both functions trim the text first, cut it to the width keeping its leading characters, then
    // add the fill on one side. For example, "  42 " trims to "42" and gains four zeros. A width
    // of zero or less gives an empty string.
    const struct {
        QString text;
        int width;
        QString fill, left, right;
    } cases[] = {
        {"5", 3, "0", "005", "500"},
        {"  42 ", 6, "0", "000042", "420000"},
        {"1234567", 3, "0", "123", "123"},  // cut keeps the first characters
        {"A11", 4, "", " A11", "A11 "},  // empty fill is a blank
        {"", 2, "0", "00", "00"},
        {"abc", 0, "0", "", ""},
        {"abc", -1, "0", "", ""},
        {"abc", 3, "0", "abc", "abc"},
        // A fill longer than one character is repeated until the width is
        // reached, possibly going past it.
        {"x", 5, "ab", "ababx", "xabab"},
        {"xy", 5, "ab", "ababxy", "xyabab"},
    };
    for (const auto& c : cases) {
        const std::string id = c.text.toStdString() + "/" + std::to_string(c.width) + "/" + c.fill.toStdString();
        EXPECT_EQ(PadLeft(c.text, c.width, c.fill), c.left) << id;
        EXPECT_EQ(PadRight(c.text, c.width, c.fill), c.right) << id;
    }
}

// ------------------------------------------------------------------ amounts

struct TMontantCase {
    // The display form groups the integer part by threes with a blank. The SQL form has no
    // grouping. Both always carry two decimals.
    double value;
    const char* shown;
    const char* sql;
};

// Rounding to two decimals goes half away from zero: 0.005 becomes 0.01 and -0.005 becomes -0.01.
// A negative value that rounds to nothing shows as "0.00" with no sign. 999.995 carries into a
// fourth digit and gains a group blank.
const TMontantCase kMontants[] = {
    {0.0, "0.00", "0.00"},
    {-0.0, "0.00", "0.00"},
    {0.005, "0.01", "0.01"},
    {0.004, "0.00", "0.00"},
    {-0.004, "0.00", "0.00"},  // rounds to nothing: no "-0.00"
    {-0.005, "-0.01", "-0.01"},
    {1.005, "1.01", "1.01"},  // stored as 1.00499999...: half-up on what the user typed
    {2.675, "2.68", "2.68"},
    {0.1 + 0.2, "0.30", "0.30"},
    {75.0, "75.00", "75.00"},
    {999.0, "999.00", "999.00"},
    {999.995, "1 000.00", "1000.00"},  // the carry adds a digit and a group
    {1000.0, "1 000.00", "1000.00"},
    {123456.0, "123 456.00", "123456.00"},
    {1234567.891, "1 234 567.89", "1234567.89"},
    {-1234567.891, "-1 234 567.89", "-1234567.89"},
    {-5.0, "-5.00", "-5.00"},
    {-999.999, "-1 000.00", "-1000.00"},
    {123456789012.34, "123 456 789 012.34", "123456789012.34"},
    {999999999999999.0, "999 999 999 999 999.00", "999999999999999.00"},
    {1e15, "1 000 000 000 000 000.00", "1000000000000000.00"},
    {1e-300, "0.00", "0.00"},
};

// The table check is shared so that the locale test can run the same table under each default
// locale.
void expectMontantTable()
{
    for (const auto& c : kMontants) {
        EXPECT_EQ(FormatMontant(c.value), QString::fromUtf8(c.shown)) << c.value;
        EXPECT_EQ(FormatMontantSql(c.value), QString::fromUtf8(c.sql)) << c.value;
    }
}

TEST(Montant, FormatsTable) { expectMontantTable(); }

// Restores the default locale however the test ends.
class TLocaleGuard {
public:
    // The default locale is copied at construction. The destructor restores it even when an ASSERT
    // returns from the test early, so a French or Arabic default cannot leak into later tests.
    TLocaleGuard() : m_saved(QLocale()) {}
    ~TLocaleGuard() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST(Montant, IgnoresTheDefaultLocale)
{
    TLocaleGuard guard;
    // French uses a comma and a (narrow) non-breaking blank, Arabic its own
    // digits and separators: none of them may leak into amounts or SQL.
    for (const QLocale& locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Arabic, QLocale::Algeria),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        expectMontantTable();
        bool ok = false;
        // Parsing is also locale-free: the grouping blank and the point are read the same way
        // under every default locale.
        EXPECT_DOUBLE_EQ(ParseMontant("1 234.50", &ok), 1234.5);
        EXPECT_TRUE(ok);
    }
}

TEST(Montant, UnformattableValues)
{
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    // For NaN and both infinities, FormatMontantSql returns an empty string and raises exactly one
    // message. That message has some text before the fixed " --> erreur fformatR" suffix.
    for (const double v : bad) {
        TRecordingGuard rec;
        EXPECT_EQ(FormatMontantSql(v), QString()) << v;
        ASSERT_EQ(rec->messages.size(), 1) << v;
        EXPECT_TRUE(rec->messages[0].text.endsWith(" --> erreur fformatR")) << rec->messages[0].text.toStdString();
        EXPECT_GT(rec->messages[0].text.size(), QString(" --> erreur fformatR").size());

        // The display form shows nothing and asks nothing.
        EXPECT_EQ(FormatMontant(v), QString()) << v;
        EXPECT_EQ(rec->messages.size(), 1);
    }
}

TEST(Montant, ParseReadsBackBothForms)
{
    // Both forms of every table amount parse to the same double. Formatting that double for SQL
    // gives back the table's SQL text, so format, parse, format is stable.
    for (const auto& c : kMontants) {
        bool okShown = false, okSql = false;
        const double shown = ParseMontant(QString::fromUtf8(c.shown), &okShown);
        const double sql = ParseMontant(QString::fromUtf8(c.sql), &okSql);
        EXPECT_TRUE(okShown) << c.shown;
        EXPECT_TRUE(okSql) << c.sql;
        EXPECT_EQ(shown, sql) << c.shown;
        EXPECT_EQ(FormatMontantSql(shown), QString::fromUtf8(c.sql)) << c.shown;
    }
    EXPECT_DOUBLE_EQ(ParseMontant("-1 234 567.89"), -1234567.89);
    EXPECT_DOUBLE_EQ(ParseMontant("1000000000000000.00"), 1e15);
}

TEST(Montant, ParseAcceptsTypedForms)
{
    // Accepted forms: an optional sign, a point with no digits before or after it, and blanks of
    // three kinds (ordinary, non-breaking, narrow non-breaking) anywhere between digits, as in "1
    // 2 3" read as 123.
    const struct {
        QString text;
        double value;
    } accepted[] = {
        {"12", 12.0},
        {" 12.5 ", 12.5},
        {"+3", 3.0},
        {"-0.75", -0.75},
        {".5", 0.5},
        {"5.", 5.0},
        {QString::fromUtf8("1\u00A0234\u00A0567.10"), 1234567.10},  // non-breaking blanks
        {QString::fromUtf8("1\u202F234.00"), 1234.0},               // narrow one, as Qt's French locale writes
        {"1 2 3", 123.0},
    };
    for (const auto& c : accepted) {
        bool ok = false;
        EXPECT_DOUBLE_EQ(ParseMontant(c.text, &ok), c.value) << c.text.toStdString();
        EXPECT_TRUE(ok) << c.text.toStdString();
    }

    // Refused forms: commas, exponents, more than one point, a lone or doubled sign or point, a
    // trailing sign, "nan" and "inf", and digits that are not ASCII. Each returns 0 and sets ok to
    // false, which is why ok starts out true.
    const QString refused[] = {"", "   ", "12,50", "1,234.00", "abc", "12a", "1.2.3", "1e5", "-", "+", ".",
                               "--1", "1-", "nan", "inf", QString::fromUtf8("١٢٣")};
    for (const QString& text : refused) {
        bool ok = true;
        EXPECT_EQ(ParseMontant(text, &ok), 0.0) << text.toStdString();
        EXPECT_FALSE(ok) << text.toStdString();
    }
    EXPECT_EQ(ParseMontant("oops"), 0.0);  // ok may be left out
}

// -------------------------------------------------------------------- dates

TEST(DateText, WritesDayMonthYear)
{
    // The day and month are padded to two digits and the year to four: 999 becomes "0999". A null
    // date gives an empty string, and so does an invalid one such as 29 February 2019.
    EXPECT_EQ(DateToText(QDate(2010, 6, 25)), "25/06/2010");
    EXPECT_EQ(DateToText(QDate(2020, 1, 5)), "05/01/2020");
    EXPECT_EQ(DateToText(QDate(1899, 12, 30)), "30/12/1899");
    EXPECT_EQ(DateToText(QDate(999, 3, 1)), "01/03/0999");
    EXPECT_EQ(DateToText(QDate()), "");
    EXPECT_EQ(DateToText(QDate(2019, 2, 29)), "");  // invalid
}

TEST(DateText, ReadsValidTexts)
{
    // The day and month may have one or two digits, the year must have four, and blanks around the
    // whole text are ignored. Leap years follow the Gregorian rule: 2020 and 2000 have a 29
    // February.
    const struct {
        QString text;
        QDate date;
    } cases[] = {
        {"25/06/2010", QDate(2010, 6, 25)},
        {"5/1/2020", QDate(2020, 1, 5)},
        {"05/1/2020", QDate(2020, 1, 5)},
        {"  31/12/1999 ", QDate(1999, 12, 31)},
        {"29/02/2020", QDate(2020, 2, 29)},
        {"29/02/2000", QDate(2000, 2, 29)},
        {"01/01/0001", QDate(1, 1, 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToDate(c.text), c.date) << c.text.toStdString();
}

TEST(DateText, RefusesInvalidTexts)
{
    // Refused: any order other than day/month/year, any separator other than a slash, a year of
    // two, three or five digits, a three-digit day, a sign or blank inside a part, an extra part,
    // out-of-range parts, non-existent days such as 29/02/1900, and non-ASCII digits. A refusal
    // gives a null QDate.
    const QString invalid[] = {
        "",           "   ",          "32/13/2020", "32/01/2020", "01/13/2020", "00/01/2020", "01/00/2020",
        "31/04/2020", "29/02/2019",   "29/02/1900", "aa/bb/cccc", "1a/01/2020", "05/01",      "05/01/20",
        "05/01/020",  "05/01/20200",  "05-01-2020", "2020-01-05", "001/01/2020", "1/1/2020/1", "+1/01/2020",
        "-1/01/2020", "1 /01/2020",   "01/ 1/2020", "//",         QString::fromUtf8("٠٥/٠١/٢٠٢٠"),
    };
    for (const QString& text : invalid) EXPECT_TRUE(TextToDate(text).isNull()) << text.toStdString();
}

TEST(DateText, RoundTripsAndIgnoresLocale)
{
    TLocaleGuard guard;
    const QDate dates[] = {QDate(2010, 6, 25), QDate(2000, 2, 29), QDate(1999, 12, 31), QDate(2024, 1, 1),
                           QDate(1899, 12, 30)};
    for (const QLocale& locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        for (const QDate& d : dates) {
            // Under French and Arabic default locales, every date still writes as 10 ASCII
            // characters, and the text reads back to the same date.
            const QString text = DateToText(d);
            EXPECT_EQ(text.size(), 10);
            EXPECT_EQ(TextToDate(text), d) << text.toStdString();
        }
        EXPECT_EQ(DateToText(QDate(2010, 6, 25)), "25/06/2010");
        EXPECT_EQ(TimeToText(QTime(9, 5, 3)), "09:05:03");
    }
}

TEST(DateText, WritesTime)
{
    EXPECT_EQ(TimeToText(QTime(0, 0, 0)), "00:00:00");
    // Milliseconds are dropped, not rounded: 23:59:59.999 stays 23:59:59. A null time gives an
    // empty string.
    EXPECT_EQ(TimeToText(QTime(23, 59, 59, 999)), "23:59:59");
    EXPECT_EQ(TimeToText(QTime(9, 5, 3)), "09:05:03");
    EXPECT_EQ(TimeToText(QTime()), "");
}

// ------------------------------------------------------------- ConfirmSave

TEST(ConfirmSave, AsksEnregistrerAndTrueOnlyOnYes)
{
    const struct {
        TAnswer answer;
        bool result;
    } cases[] = {{TAnswer::Yes, true}, {TAnswer::No, false}};
    // ConfirmSave raises exactly one Question, titled "Enregistrer", with that fixed text, and
    // returns true only for Yes. The queued answer is used up, so each case supplies its own
    // answer.
    for (const auto& c : cases) {
        TRecordingGuard rec;
        rec->answers.push_back(c.answer);
        EXPECT_EQ(ConfirmSave(), c.result);
        ASSERT_EQ(rec->messages.size(), 1);
        EXPECT_EQ(rec->messages[0].text, " Voulez-vous confirmer l'enregistrement des modifications    ?     ");
        EXPECT_EQ(rec->messages[0].caption, "Enregistrer");
        EXPECT_EQ(rec->messages[0].icon, TMsgIcon::Question);
        EXPECT_TRUE(rec->answers.empty());  // asked once, as a Yes/No question
    }
}

// ----------------------------------------------------------- FocusNextField

// A small editor: a, b (disabled), c (hidden), d inside a hidden frame,
// e inside a disabled frame, an editable combo, f, and the confirm button last.
class FocusNextFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list holds d and e, which sit inside the frames, but not the frames themselves. It
        // ends with the button, so b, c, d and e are each skipped for a different reason:
        // disabled, hidden, in a hidden frame, in a disabled frame.
        auto* layout = new QVBoxLayout(&window);
        a = new QLineEdit(&window);
        b = new QLineEdit(&window);
        c = new QLineEdit(&window);
        auto* hiddenFrame = new QFrame(&window);
        d = new QLineEdit(hiddenFrame);
        auto* disabledFrame = new QFrame(&window);
        e = new QLineEdit(disabledFrame);
        combo = new QComboBox(&window);
        combo->setEditable(true);
        f = new QLineEdit(&window);
        ok = new QPushButton("Accepter", &window);
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                           static_cast<QWidget*>(hiddenFrame), static_cast<QWidget*>(disabledFrame),
                           static_cast<QWidget*>(combo), static_cast<QWidget*>(f), static_cast<QWidget*>(ok)})
            layout->addWidget(w);
        b->setEnabled(false);
        c->hide();
        hiddenFrame->hide();
        disabledFrame->setEnabled(false);
        fields = {a, b, c, d, e, combo, f, ok};
        // Before the window is shown, isVisible is false for every child, so the fields that are
        // not hidden on purpose only become visible here.
        window.show();
    }

    // The window's own record of its focus; it holds even when the offscreen
    // window is not the active one.
    QWidget* focused() const { return window.focusWidget(); }

    void focus(QWidget* w) { w->setFocus(); }

    QWidget window;
    QLineEdit *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr, *f = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* ok = nullptr;
    QList<QWidget*> fields;
};

TEST_F(FocusNextFieldTest, ForwardSkipsDisabledAndHiddenAndWraps)
{
    // From a, Down, Return and keypad Enter all jump over b, c, d and e to the combo. From ok, the
    // last in the list, Down wraps round to a.
    const struct {
        QWidget* from;
        int key;
        QWidget* to;
    } cases[] = {
        {a, Qt::Key_Down, combo},    // over the disabled, the hidden, and those inside a hidden or disabled frame
        {a, Qt::Key_Return, combo},
        {a, Qt::Key_Enter, combo},  // keypad Enter
        {combo, Qt::Key_Down, f},
        {f, Qt::Key_Return, ok},
        {ok, Qt::Key_Down, a},  // wraps from the last to the first
    };
    for (const auto& k : cases) {
        focus(k.from);
        ASSERT_EQ(focused(), k.from);
        EXPECT_TRUE(FocusNextField(k.from, k.key, fields));
        EXPECT_EQ(focused(), k.to) << k.key;
    }
}

TEST_F(FocusNextFieldTest, UpGoesBackWithoutWrapping)
{
    // Up walks back over the same skipped fields, ok to f to combo to a.
    focus(ok);
    EXPECT_TRUE(FocusNextField(ok, Qt::Key_Up, fields));
    EXPECT_EQ(focused(), f);
    EXPECT_TRUE(FocusNextField(f, Qt::Key_Up, fields));
    EXPECT_EQ(focused(), combo);
    EXPECT_TRUE(FocusNextField(combo, Qt::Key_Up, fields));
    EXPECT_EQ(focused(), a);

    // At the first field, Up does not wrap: it returns false and the focus stays on a.
    EXPECT_FALSE(FocusNextField(a, Qt::Key_Up, fields));
    EXPECT_EQ(focused(), a);
}

TEST_F(FocusNextFieldTest, OtherKeysAndStrangersDoNothing)
{
    focus(a);
    // Tab, Left, Right, a letter, Escape and PageDown are not handled: each returns false and
    // moves nothing.
    for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Left), int(Qt::Key_Right), int(Qt::Key_A), int(Qt::Key_Escape),
                          int(Qt::Key_PageDown)}) {
        EXPECT_FALSE(FocusNextField(a, key, fields)) << key;
        EXPECT_EQ(focused(), a) << key;
    }
    // A control outside the list moves nothing.
    QLineEdit stranger(&window);
    // A widget that is not in the list, and a null pointer, both return false.
    EXPECT_FALSE(FocusNextField(&stranger, Qt::Key_Down, fields));
    EXPECT_FALSE(FocusNextField(nullptr, Qt::Key_Down, fields));
    EXPECT_EQ(focused(), a);
}

TEST_F(FocusNextFieldTest, KeyFromInsideAFieldCountsAsThatField)
{
    // An editable combo box passes on the keys of its own line edit.
    combo->setFocus();
    // The combo's line edit is not in the list, but the combo that holds it is, so its keys move
    // from the combo's place: down to f, up to a.
    EXPECT_TRUE(FocusNextField(combo->lineEdit(), Qt::Key_Down, fields));
    EXPECT_EQ(focused(), f);
    EXPECT_TRUE(FocusNextField(combo->lineEdit(), Qt::Key_Up, fields));
    EXPECT_EQ(focused(), a);
}

TEST_F(FocusNextFieldTest, FieldsFollowTheirStateOfTheMoment)
{
    // A field enabled or shown later is no longer skipped, and one hidden
    // later is.
    b->setEnabled(true);
    c->show();
    combo->hide();
    focus(a);
    EXPECT_TRUE(FocusNextField(a, Qt::Key_Down, fields));
    EXPECT_EQ(focused(), b);
    EXPECT_TRUE(FocusNextField(b, Qt::Key_Down, fields));
    EXPECT_EQ(focused(), c);
    EXPECT_TRUE(FocusNextField(c, Qt::Key_Down, fields));
    EXPECT_EQ(focused(), f);
}

TEST_F(FocusNextFieldTest, AloneInTheListTheFocusDoesNotMove)
{
    // With the combo, f and the button disabled, a is the only field that can take focus. Down and
    // Return then return false instead of wrapping back onto a.
    for (QWidget* w : {static_cast<QWidget*>(combo), static_cast<QWidget*>(f), static_cast<QWidget*>(ok)})
        w->setEnabled(false);
    focus(a);
    EXPECT_FALSE(FocusNextField(a, Qt::Key_Down, fields));
    EXPECT_FALSE(FocusNextField(a, Qt::Key_Return, fields));
    EXPECT_EQ(focused(), a);
}

}  // namespace
