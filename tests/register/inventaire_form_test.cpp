// The object editor's rules without its window: "Accepter", the code
// fields, "Nombre de fois" and the duplication range, and what the typed
// texts may write into the edited row.

#include "register/inventaire_form.h"

#include "register/register_rows.h"

#include <gtest/gtest.h>

using F = TInventaireForm;

namespace {

F::TTexts filledTexts()
{
    F::TTexts t;
    t[F::NumInv] = "120";
    t[F::DateEntree] = "01/03/2020";
    t[F::CodeArt] = "1";
    t[F::CodeProvenance] = "2";
    t[F::Valeur] = "0.00";
    t[F::CodeAffectation] = "3";
    t[F::CodeEtat] = "1";
    return t;
}

}  // namespace

TEST(InventaireForm, AccepterNeedsTheRequiredTextsAndALineInEachList)
{
    const F::TSelected all = {true, true, true, true};
    EXPECT_TRUE(F::CanAccept(filledTexts(), all));
    // Exit date, serial number and remark are optional.
    for (F::TField optional : {F::DateSortie, F::NumSerie, F::Obs}) {
        F::TTexts t = filledTexts();
        t[optional] = "";
        EXPECT_TRUE(F::CanAccept(t, all)) << optional;
    }
    for (F::TField required : {F::NumInv, F::DateEntree, F::CodeArt, F::CodeProvenance, F::Valeur, F::CodeAffectation,
                               F::CodeEtat}) {
        F::TTexts t = filledTexts();
        t[required] = "";
        EXPECT_FALSE(F::CanAccept(t, all)) << required;
        t[required] = "   ";
        EXPECT_FALSE(F::CanAccept(t, all)) << "blank " << required;
    }
    for (int list = 0; list < F::kListCount; ++list) {
        F::TSelected s = all;
        s[size_t(list)] = false;
        EXPECT_FALSE(F::CanAccept(filledTexts(), s)) << list;
    }
}

TEST(InventaireForm, CodesCountsAndRangeReadAsNumbers)
{
    struct {
        const char* text;
        int code, nombre;
    } cases[] = {{"7", 7, 7}, {" 0012 ", 12, 12}, {"", 0, 1}, {"ABC", 0, 1}, {"5X", 0, 1}, {"0", 0, 0}, {"-2", -2, -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(F::CodeOfText(c.text), c.code) << c.text;
        EXPECT_EQ(F::Nombre(c.text), c.nombre) << c.text;
    }
    struct {
        const char *num, *nombre;
        qint64 first, last;
    } ranges[] = {{"120", "5", 120, 124}, {"120", "1", 120, 120}, {"120", "", 120, 120},
                  {"120", "0", 120, 120}, {"", "5", 0, 4},        {"2147483647", "3", 2147483647, 2147483649}};
    for (const auto& r : ranges)
        EXPECT_EQ(F::Range(r.num, r.nombre), std::make_pair(r.first, r.last)) << r.num << " " << r.nombre;
}

class InventaireFormStoreTest : public ::testing::Test {
protected:
    TOpenDossier d{QStringLiteral(
        "INSERT INTO inventaire VALUES (100, 1, 10, '2020-03-01', NULL, 1, 10.005, 2, 'SN', '', 1);"
        "INSERT INTO inventaire VALUES (101, 2, 10, '2020-03-02', NULL, 1, 20, 2, '', '', 1);")};
    TTable& t = d.db.db_inventaire;

    void SetUp() override
    {
        ASSERT_EQ(d.result, 0);
        ASSERT_TRUE(t.FindKey({100}));
        t.Edit();
    }
};

TEST_F(InventaireFormStoreTest, ShowsTheRowAsItIsTyped)
{
    F form(d.db);
    EXPECT_EQ(form.Loaded()[F::NumInv], "100");
    EXPECT_EQ(form.Loaded()[F::DateEntree], "01/03/2020");
    EXPECT_EQ(form.Loaded()[F::DateSortie], "");
    EXPECT_EQ(form.Loaded()[F::Valeur], "10.01");
    EXPECT_EQ(form.Loaded()[F::NumSerie], "SN");
    EXPECT_EQ(form.OwnNumber(), 100);
    EXPECT_EQ(form.MaxLength(F::NumSerie), 25);
    EXPECT_EQ(form.MaxLength(F::Obs), 50);
}

TEST_F(InventaireFormStoreTest, RefusesWhatTheRowCannotHoldAndNamesTheField)
{
    struct {
        F::TField field;
        const char* text;
        const char* inMessage;
    } cases[] = {
        {F::DateEntree, "32/13/2020", "32/13/2020"},
        {F::DateEntree, "ABC", "ABC"},
        {F::DateSortie, "31/04/2021", "31/04/2021"},
        {F::Valeur, "12,50", "12,50"},
        {F::Valeur, "DIX", "DIX"},
        {F::NumInv, "12A", "12A"},
        {F::NumInv, "0", "de 1 à 2147483647"},
        {F::NumInv, "-4", "de 1 à 2147483647"},
        {F::NumInv, "2147483648", "de 1 à 2147483647"},
        {F::NumInv, "101", "101 est déjà attribué"},
    };
    for (const auto& c : cases) {
        F form(d.db);
        F::TTexts texts = form.Loaded();
        texts[c.field] = QString::fromUtf8(c.text);
        const auto refusal = form.Store(texts);
        ASSERT_TRUE(refusal.has_value()) << c.text;
        EXPECT_EQ(refusal->field, c.field) << c.text;
        EXPECT_TRUE(refusal->message.contains(QString::fromUtf8(c.inMessage))) << refusal->message.toStdString();
    }
    // Nothing reached the dossier: the row is still pending.
    EXPECT_EQ(t.State(), TDataSetState::Edit);
    t.Cancel();
    EXPECT_EQ(objectRow(d, 100), "1|10|2020-03-01|NULL|1|10.005|2|SN||1");
}

TEST_F(InventaireFormStoreTest, WritesOnlyWhatWasTyped)
{
    F form(d.db);
    F::TTexts texts = form.Loaded();
    texts[F::DateSortie] = "15/06/2023";
    texts[F::Obs] = "CASSE";
    texts[F::CodeEtat] = "5";
    ASSERT_FALSE(form.Store(texts).has_value());
    t.Post();
    // The value shown rounded to cents was not typed over: its stored digits stay.
    EXPECT_EQ(objectRow(d, 100), "1|10|2020-03-01|2023-06-15|1|10.005|2|SN|CASSE|5");
}

TEST_F(InventaireFormStoreTest, ANewObjectMayTakeAFreeNumberButNotItsNeighbours)
{
    t.Cancel();
    t.Append();
    F form(d.db);
    EXPECT_EQ(form.OwnNumber(), 0);
    F::TTexts texts = form.Loaded();
    EXPECT_EQ(texts[F::NumInv], "102");
    texts[F::NumInv] = "100";
    EXPECT_TRUE(form.Store(texts).has_value());
    texts[F::NumInv] = "90";
    EXPECT_FALSE(form.Store(texts).has_value());
    // Copies onto 91 to 100 would meet object 100: refused before anything is stored.
    const auto refusal = form.Store(texts, 11);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->nombre);
    EXPECT_TRUE(refusal->message.contains("91 à 100"));
    EXPECT_FALSE(form.Store(texts, 10).has_value());
    t.Post();
    EXPECT_FALSE(objectRow(d, 90).isEmpty());
}
