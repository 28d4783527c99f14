// The object editor's rules without its window: "Accepter", the code
// fields, "Nombre de fois" and the duplication range, and what the typed
// texts may write into the edited row.

#include "register/inventaire_form.h"

#include "register/register_rows.h"

#include <gtest/gtest.h>

using F = TInventaireForm;

namespace {

// One valid text for each required field. The optional exit date, serial number and remark are
// left empty.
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
    // One flag per list, kListCount in all. Accepter needs every list to have a selected line.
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
        // A text of spaces counts as empty.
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
    // "AU" names the last copy: there is none below a count of 2, nor for a number that is no number.
    const std::optional<qint64> none;
    struct {
        const char *num, *nombre;
        F::TRange range;
    } ranges[] = {{"120", "5", {120, 124}},  {"120", "2", {120, 121}}, {"120", "1", {120, none}},
                  {"120", "", {120, none}},  {"120", "0", {120, none}}, {"120", "-3", {120, none}},
                  {"120", "X", {120, none}}, {"", "5", {0, none}},      {"2147483647", "3", {2147483647, 2147483649}}};
    for (const auto& r : ranges)
        EXPECT_TRUE(F::Range(r.num, r.nombre) == r.range) << r.num << " " << r.nombre;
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
        // The form is built on a row already in Edit, as the editor does.
        t.Edit();
    }
};

TEST_F(InventaireFormStoreTest, ShowsTheRowAsItIsTyped)
{
    F form(d.db);
    EXPECT_EQ(form.Loaded()[F::NumInv], "100");
    EXPECT_EQ(form.Loaded()[F::DateEntree], "01/03/2020");
    EXPECT_EQ(form.Loaded()[F::DateSortie], "");
    // The value is shown with two decimals, so 10.005 becomes "10.01".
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
    // Each case starts from a new form and its loaded texts, so only one field is bad. The refusal
    // must name that field and quote the text or the allowed range. Number 101 belongs to the
    // other object.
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
    // The changed texts are written, and the exit date is stored in ISO form.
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
    // A new row has no number of its own, so 0 is returned and 102 is proposed.
    EXPECT_EQ(form.OwnNumber(), 0);
    F::TTexts texts = form.Loaded();
    EXPECT_EQ(texts[F::NumInv], "102");
    // On a new object, the used number 100 is refused and the free 90 is accepted. The same form
    // can run Store again after a refusal.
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

TEST_F(InventaireFormStoreTest, RefusalsNameTheFieldByItsLabelInTheWindow)
{
    struct {
        F::TField field;
        const char* text;
        const char* says;  // besides the field's label and the text typed
    } cases[] = {
        {F::DateEntree, "31/02/2021", "jj/mm/aaaa"},
        {F::DateSortie, "HIER", "jj/mm/aaaa"},
        {F::Valeur, "12,50", "le séparateur décimal est le point « . », pas la virgule : écrivez « 12.50 »"},
        {F::Valeur, "1,2,3", "le séparateur décimal est le point « . », pas la virgule."},
        {F::Valeur, "DIX", "le point « . » comme séparateur décimal"},
        {F::NumInv, "12A", "nombre entier"},
        {F::CodeEtat, "X1", "nombre entier"},
        {F::Obs, "", "au plus 50 caractères"},
    };
    for (const auto& c : cases) {
        F form(d.db);
        F::TTexts texts = form.Loaded();
        // The remark case types 51 characters, one over the 50 allowed, so its empty case text is
        // trivially contained.
        texts[c.field] = c.field == F::Obs ? QString(51, u'X') : QString::fromUtf8(c.text);
        const auto refusal = form.Store(texts);
        ASSERT_TRUE(refusal.has_value()) << c.text;
        const QString& m = refusal->message;
        EXPECT_EQ(refusal->field, c.field) << c.text;
        // Each message quotes the field's label between « », the typed text and the case's hint,
        // and never the field's column.
        EXPECT_TRUE(m.contains(u"« " + F::Label(c.field) + u" »")) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.text))) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.says))) << m.toStdString();
        // The dossier's column names mean nothing to the user.
        EXPECT_FALSE(m.contains(F::Column(c.field))) << m.toStdString();
    }
    EXPECT_EQ(F::Label(F::DateEntree), "Date d'entrée");
    EXPECT_EQ(F::Label(F::Valeur), "Valeur de l'Objet");
}

TEST_F(InventaireFormStoreTest, AfterARefusalTheRowHoldsExactlyTheTextsShown)
{
    // A first attempt is refused for one field while others were changed;
    // the second shows the texts given, which must be what is stored.
    struct TAttempt {
        std::vector<std::pair<F::TField, const char*>> typed;
    };
    struct {
        const char* name;
        TAttempt refused, accepted;
        const char* row100;  // object 100 afterwards; empty when it no longer exists
        int otherNumber;     // a number that must hold no object afterwards, 0 for none
    } cases[] = {
        {"value typed back after a refused exit date",
         {{{F::Valeur, "999"}, {F::DateSortie, "31/02/2021"}}},
         {{{F::Valeur, "10.01"}, {F::DateSortie, ""}}},
         "1|10|2020-03-01|NULL|1|10.005|2|SN||1",
         0},
        {"number typed back after a refused entry date",
         {{{F::NumInv, "150"}, {F::DateEntree, "ABC"}}},
         {{{F::NumInv, "100"}, {F::DateEntree, "01/03/2020"}}},
         "1|10|2020-03-01|NULL|1|10.005|2|SN||1",
         150},
        {"a number in use refused after other fields were typed",
         {{{F::CodeEtat, "5"}, {F::Obs, "X"}, {F::NumInv, "101"}}},
         {{{F::CodeEtat, "1"}, {F::Obs, ""}, {F::NumInv, "100"}}},
         "1|10|2020-03-01|NULL|1|10.005|2|SN||1",
         0},
        {"a field corrected, another typed back",
         {{{F::Obs, "PORTE"}, {F::Valeur, "12,5"}}},
         {{{F::Obs, ""}, {F::Valeur, "12.5"}}},
         "1|10|2020-03-01|NULL|1|12.5|2|SN||1",
         0},
    };
    for (const auto& c : cases) {
        // Each case gets its own dossier, so rows stored by one case cannot be seen by the next.
        TOpenDossier fresh{QStringLiteral(
            "INSERT INTO inventaire VALUES (100, 1, 10, '2020-03-01', NULL, 1, 10.005, 2, 'SN', '', 1);"
            "INSERT INTO inventaire VALUES (101, 2, 10, '2020-03-02', NULL, 1, 20, 2, '', '', 1);")};
        TTable& row = fresh.db.db_inventaire;
        ASSERT_TRUE(row.FindKey({100}));
        row.Edit();
        F form(fresh.db);
        F::TTexts texts = form.Loaded();
        for (const auto& [field, text] : c.refused.typed) texts[field] = QString::fromUtf8(text);
        // The first attempt must be refused, and the row keeps its value and number.
        ASSERT_TRUE(form.Store(texts).has_value()) << c.name;
        // A refused attempt leaves the row as it was.
        EXPECT_DOUBLE_EQ(row.Value("valeur").toDouble(), 10.005) << c.name;
        EXPECT_EQ(row.AsInteger("num_inv"), 100) << c.name;
        for (const auto& [field, text] : c.accepted.typed) texts[field] = QString::fromUtf8(text);
        // Save must accept the corrected texts and bring the table back to Browse. The stored row
        // must then reflect exactly the texts given, and otherNumber must hold no object.
        ASSERT_FALSE(form.Save(texts).has_value()) << c.name;
        EXPECT_EQ(row.State(), TDataSetState::Browse) << c.name;
        EXPECT_EQ(objectRow(fresh, 100), c.row100) << c.name;
        if (c.otherNumber) {
            EXPECT_EQ(objectRow(fresh, c.otherNumber), "") << c.name;
        }
    }
}

TEST_F(InventaireFormStoreTest, SaveRefusesWhenAnotherProgramChangedTheObjectAndKeepsWhatWasTyped)
{
    struct {
        const char* name;
        const char* other;  // what the other program runs while the editor is open
        const char* says;
        const char* row100;
    } cases[] = {
        {"value changed", "update inventaire set valeur=777 where num_inv=100", "modifié par un autre programme",
         "1|10|2020-03-01|NULL|1|777|2|SN||1"},
        {"object deleted", "delete from inventaire where num_inv=100", "supprimé par un autre programme", ""},
    };
    for (const auto& c : cases) {
        TOpenDossier fresh{QStringLiteral(
            "INSERT INTO inventaire VALUES (100, 1, 10, '2020-03-01', NULL, 1, 10.005, 2, 'SN', '', 1);")};
        TTable& row = fresh.db.db_inventaire;
        ASSERT_TRUE(row.FindKey({100}));
        row.Edit();
        // The form is built before the other program acts. Save must then find the row changed or
        // deleted under it.
        F form(fresh.db);
        fresh.file.native(QString::fromUtf8(c.other));
        F::TTexts texts = form.Loaded();
        texts[F::Obs] = "CASSE";
        const auto refusal = form.Save(texts);
        ASSERT_TRUE(refusal.has_value()) << c.name;
        // The refusal names no field, since the whole row is at stake, not one text.
        EXPECT_FALSE(refusal->field.has_value()) << c.name;
        EXPECT_TRUE(refusal->message.contains(QString::fromUtf8(c.says))) << refusal->message.toStdString();
        // The row stays in Edit with the typed remark, and the dossier keeps what the other
        // program did.
        EXPECT_EQ(row.State(), TDataSetState::Edit) << c.name;
        EXPECT_EQ(row.AsString("obs"), "CASSE") << c.name;
        EXPECT_EQ(objectRow(fresh, 100), c.row100) << c.name;
    }
}
