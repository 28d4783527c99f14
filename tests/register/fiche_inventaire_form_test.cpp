// The inventory sheet's rules without its window: "Accepter", the panel,
// the texts it refuses, the overlap with other sheets, and the deletion.

#include "register/fiche_inventaire_delete.h"
#include "register/fiche_inventaire_form.h"

#include "register/register_rows.h"

#include <gtest/gtest.h>

using F = TFicheInventaireForm;

namespace {

// A complete set of texts that passes every check, for a run of 10 objects from 500 to 509.
F::TTexts filledTexts()
{
    F::TTexts t;
    t[F::DateEntree] = "25/06/2010";
    t[F::NumInvInitial] = "500";
    t[F::Nombre] = "10";
    t[F::Caract] = "";
    t[F::CodeProvenance] = "2";
    t[F::Valeur] = "75.00";
    t[F::CodeAffectation] = "3";
    return t;
}

// A sheet with the given article, number, first number and count; its other columns are the same
// in every call.
QString sheetRow(int code_art, int fiche, qint64 first, qint64 nombre)
{
    return QStringLiteral("INSERT INTO articles_fiche_inventaire VALUES (%1, %2, '2010-01-01', %3, %4, '', 1, 5, 1);")
        .arg(code_art)
        .arg(fiche)
        .arg(first)
        .arg(nombre);
}

// An object with the given number; its other values are the same in every call.
QString objectAt(int num)
{
    return QStringLiteral("INSERT INTO inventaire VALUES (%1, 9, 11, '2021-01-01', NULL, 1, 9, 1, '', '', 1);").arg(num);
}

qint64 sheetCount(TOpenDossier& d) { return d.scalar(QStringLiteral("select count(*) from articles_fiche_inventaire")); }

bool sheetExists(TOpenDossier& d, int code_art, int fiche)
{
    return d.scalar(QStringLiteral("select count(*) from articles_fiche_inventaire where code_art=%1 and num_ficheinv=%2")
                        .arg(code_art)
                        .arg(fiche)) == 1;
}

// A new sheet of article 1, as the article window's "Ajouter" starts it.
void appendSheet(TOpenDossier& d)
{
    ASSERT_TRUE(d.db.db_articles.FindKey({1}));
    // Appending while article 1 is current gives the form a new sheet under that article.
    d.db.db_articles_fiche_inventaire.Append();
}

}  // namespace

TEST(FicheInventaireForm, AccepterNeedsDateNumbersPriceAndBothLists)
{
    EXPECT_TRUE(F::CanAccept(filledTexts(), true, true));
    F::TTexts noCaract = filledTexts();
    // Caract is already empty in filledTexts, so this shows the characteristics are not required.
    EXPECT_TRUE(F::CanAccept(noCaract, true, true));
    for (F::TField required : {F::DateEntree, F::NumInvInitial, F::Nombre, F::Valeur}) {
        F::TTexts t = filledTexts();
        // A single space counts as empty, so each required text is trimmed before it is checked.
        t[required] = " ";
        EXPECT_FALSE(F::CanAccept(t, true, true)) << required;
    }
    // Accepter also needs a choice in each of the two lists, passed here as the two booleans.
    EXPECT_FALSE(F::CanAccept(filledTexts(), false, true));
    EXPECT_FALSE(F::CanAccept(filledTexts(), true, false));
}

TEST(FicheInventaireForm, ThePanelWritesTheRunOnSixDigits)
{
    struct {
        const char* first;
        const char* nombre;
        const char* says;
    } cases[] = {
        {"121", "40", "fait référence à 40 objet(s), numérotés du 000121 au 000160."},
        {"1234567", "2", "fait référence à 2 objet(s), numérotés du 1234567 au 1234568."},
        {"12A", "B", "fait référence à 0 objet(s), numérotés du 000000 au -00001."},
    };
    for (const auto& c : cases) {
        F::TTexts t = filledTexts();
        t[F::NumInvInitial] = QLatin1String(c.first);
        t[F::Nombre] = QLatin1String(c.nombre);
        EXPECT_TRUE(F::PanelText(t).contains(QString::fromUtf8(c.says))) << F::PanelText(t).toStdString();
    }
}

TEST(FicheInventaireForm, ANewSheetTakesTheNextNumbersAndIsStoredAsTyped)
{
    // Sheet 1 of article 1 already exists and object 7 is the highest, so the new sheet is number
    // 2 and starts at 8.
    TOpenDossier d(sheetRow(1, 1, 1, 5) + objectAt(7));
    appendSheet(d);
    F form(d.db);
    EXPECT_EQ(form.NumFiche(), 2);
    EXPECT_EQ(form.Heading(true), QStringLiteral("Ajouter la fiche d'inventaire n°2"));
    EXPECT_EQ(form.Heading(false), QStringLiteral("Modifier la fiche d'inventaire n°2"));
    EXPECT_EQ(form.Loaded()[F::NumInvInitial], QStringLiteral("8"));
    EXPECT_EQ(form.Loaded()[F::Nombre], QStringLiteral("1"));
    EXPECT_EQ(form.MaxLength(F::Caract), 250);
    EXPECT_TRUE(form.ArticleText().startsWith(QStringLiteral("BUREAU DE DIRECTION")));

    F::TTexts t = filledTexts();
    t[F::Caract] = "L'ARMOIRE « 2 portes »";
    // Save returns no refusal when the sheet is stored.
    EXPECT_FALSE(form.Save(t));

    // The date typed as 25/06/2010 is stored as 2010-06-25, and the characteristics keep their
    // apostrophe and guillemets unchanged.
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from articles_fiche_inventaire where code_art=1 and "
                                      "num_ficheinv=2 and num_inv_initial=500 and nombre=10 and valeur=75 and "
                                      "code_provenance=2 and code_affectation=3 and date_entree='2010-06-25' and "
                                      "Caract='L''ARMOIRE « 2 portes »'")),
              1);
}

TEST(FicheInventaireForm, BadTextsAreRefusedNamingTheFieldAndChangeNothing)
{
    struct {
        F::TField field;
        QString text;
        const char* says;
    } cases[] = {
        {F::NumInvInitial, "5OO", "Numéro dinventaire Initial"},
        {F::Nombre, "1O", "Nombre d'Objet entrée"},
        {F::Valeur, "75 DA", "Prix unitaire par défaut"},
        {F::Nombre, "0", "au moins 1"},
        {F::Nombre, "-3", "au moins 1"},
        {F::NumInvInitial, "0", "de 1 à 2147483647"},
        {F::Nombre, "2147483647", "dépassent le plus grand numéro"},
        {F::DateEntree, "31/02/2020", "Date d'entrée"},
        {F::Caract, QString(300, u'X'), "au plus 250 caractères"},
    };
    for (const auto& c : cases) {
        // An empty sheet overlapping the run must survive every refusal.
        TOpenDossier d(sheetRow(2, 1, 495, 10));
        appendSheet(d);
        F form(d.db);
        F::TTexts t = filledTexts();
        t[c.field] = c.text;

        const auto refusal = form.Save(t);

        ASSERT_TRUE(refusal) << c.says;
        EXPECT_EQ(refusal->field, c.field) << c.says;
        EXPECT_TRUE(refusal->message.contains(QString::fromUtf8(c.says))) << refusal->message.toStdString();
        EXPECT_EQ(sheetCount(d), 1) << c.says;
        EXPECT_TRUE(sheetExists(d, 2, 1)) << c.says;
        // The dataset stays in insert, so the typed sheet can still be corrected and saved.
        EXPECT_EQ(d.db.db_articles_fiche_inventaire.State(), TDataSetState::Insert) << c.says;
    }
}

TEST(FicheInventaireForm, OverlappingSheetsGiveWayOnlyWhenTheirRunHoldsNoObject)
{
    // The sheet typed runs from 500 to 509.
    struct {
        const char* name;
        qint64 first, nombre;
        QList<int> objects;
        bool overlaps, refused;
    } cases[] = {
        {"495-504 with objects", 495, 10, {496}, true, true},
        {"495-504 without objects", 495, 10, {}, true, false},
        {"ends at the first number", 490, 11, {}, true, false},
        {"starts at the last number, with an object", 509, 5, {513}, true, true},
        {"covers the run", 400, 200, {}, true, false},
        {"inside the run", 502, 2, {}, true, false},
        {"just before", 490, 10, {495}, false, false},
        {"just after", 510, 3, {511}, false, false},
    };
    for (const auto& c : cases) {
        QString prepare = sheetRow(2, 1, c.first, c.nombre);
        for (int n : c.objects) prepare += objectAt(n);
        TOpenDossier d(prepare);
        appendSheet(d);
        F form(d.db);

        const QList<F::TOverlap> overlaps = form.Overlaps(filledTexts());
        ASSERT_EQ(overlaps.size(), c.overlaps ? 1 : 0) << c.name;
        // An overlap gives the other sheet's article, number, first number and count, plus the
        // number of objects found in its run.
        if (c.overlaps) EXPECT_EQ(overlaps[0], (F::TOverlap{2, 1, c.first, c.nombre, int(c.objects.size())})) << c.name;
        // Overlaps only reports; it removes nothing.
        EXPECT_TRUE(sheetExists(d, 2, 1)) << c.name << ": looking deletes nothing";

        const auto refusal = form.Save(filledTexts());

        EXPECT_EQ(bool(refusal), c.refused) << c.name;
        if (refusal) {
            EXPECT_TRUE(refusal->conflict) << c.name;
            EXPECT_EQ(refusal->message, kFicheConflictMessage) << c.name;
        }
        // The overlapped sheet is gone only when it overlapped and the save went ahead.
        EXPECT_EQ(sheetExists(d, 2, 1), c.refused || !c.overlaps) << c.name;
        EXPECT_EQ(sheetExists(d, 1, 1), !c.refused) << c.name;
        // The object count stays at what was inserted, so Save neither adds nor removes objects.
        EXPECT_EQ(objectCount(d), c.objects.size()) << c.name;
    }
}

TEST(FicheInventaireForm, AnAbandonedSheetLeavesTheSheetsItMetInPlace)
{
    TOpenDossier d(sheetRow(2, 1, 495, 10));
    appendSheet(d);
    F form(d.db);
    EXPECT_EQ(form.Overlaps(filledTexts()).size(), 1);
    // The overlap was looked at, then the sheet is left through SaveDataSet with false; the sheet
    // it met must still be there.
    EXPECT_TRUE(d.db.SaveDataSet(d.db.db_articles_fiche_inventaire, false) == false);
    EXPECT_TRUE(sheetExists(d, 2, 1));
    EXPECT_EQ(sheetCount(d), 1);
}

TEST(FicheInventaireForm, AStoreTheDossierRefusesKeepsTheSheetsItWouldHaveReplaced)
{
    TOpenDossier d(sheetRow(2, 1, 495, 10) +
                   QStringLiteral("CREATE TRIGGER nonew BEFORE INSERT ON articles_fiche_inventaire "
                                  "BEGIN SELECT RAISE(ABORT, 'fiche refusee'); END;"));
    appendSheet(d);
    F form(d.db);

    // The trigger aborts every insert of a sheet, so the save fails after the overlap check
    // passed.
    const auto refusal = form.Save(filledTexts());

    ASSERT_TRUE(refusal);
    // A refusal from the dossier is not a conflict, and it carries the trigger's text.
    EXPECT_FALSE(refusal->conflict);
    EXPECT_TRUE(refusal->message.contains(QStringLiteral("fiche refusee")));
    EXPECT_TRUE(sheetExists(d, 2, 1));
    // The overlapped sheet survives and the dataset is still in insert.
    EXPECT_EQ(d.db.db_articles_fiche_inventaire.State(), TDataSetState::Insert);
}

TEST(FicheInventaireForm, ChangingOnlyTheCharacteristicsNeverMeetsItsOwnRun)
{
    TOpenDossier d(sheetRow(1, 1, 500, 10) + objectAt(500) + objectAt(505));
    TTable& sheets = d.db.db_articles_fiche_inventaire;
    // Sheet 1 of article 1 runs from 500 to 509 and holds objects 500 and 505; it is opened for
    // editing, not appended.
    ASSERT_TRUE(sheets.FindKey({1, 1}));
    sheets.Edit();
    F form(d.db);
    F::TTexts t = form.Loaded();
    // A sheet's own run, objects included, never counts as an overlap with itself.
    EXPECT_TRUE(form.Overlaps(t).isEmpty());
    t[F::Caract] = "TABLES D'ELEVES";

    EXPECT_FALSE(form.Save(t));

    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from articles_fiche_inventaire where Caract='TABLES D''ELEVES'")), 1);
}

TEST(SupprimerFiche, TheAnswerSaysWhetherTheObjectsOfTheRunGoToo)
{
    // Sheet 1 of article 1 runs from 10 to 12; object 11 belongs to another
    // article and 13 lies outside the run.
    struct {
        int answer;
        bool sheetKept;
        qint64 objectsLeft;
    } cases[] = {{DeleteFicheNo, true, 4}, {DeleteFicheOnly, false, 4}, {DeleteFicheCascade, false, 1}};
    for (const auto& c : cases) {
        TOpenDossier d(sheetRow(1, 1, 10, 3) + objectAt(10) + objectAt(11) + objectAt(12) + objectAt(13));
        ASSERT_TRUE(d.db.db_articles_fiche_inventaire.FindKey({1, 1}));
        EXPECT_EQ(AskDeleteFicheText(d.db.db_articles_fiche_inventaire),
                  QStringLiteral("Voulez-vous confirmer la suppression de la fiche d'inventaire N° 1  ?  "));

        // SupprimerFiche returns true for every answer except DeleteFicheNo.
        EXPECT_EQ(SupprimerFiche(d.db, c.answer), c.answer != DeleteFicheNo) << c.answer;

        EXPECT_EQ(sheetExists(d, 1, 1), c.sheetKept) << c.answer;
        EXPECT_EQ(objectCount(d), c.objectsLeft) << c.answer;
        // The dataset's record count follows the removal.
        EXPECT_EQ(d.db.db_articles_fiche_inventaire.RecordCount(), c.sheetKept ? 1 : 0) << c.answer;
    }
}

TEST(SupprimerFiche, ARefusedDeletionLeavesTheObjectsAndTheSheet)
{
    // The trigger aborts every deletion of a sheet, even though a cascade is asked for.
    TOpenDossier d(sheetRow(1, 1, 10, 3) + objectAt(10) +
                   QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON articles_fiche_inventaire "
                                  "BEGIN SELECT RAISE(ABORT, 'fiche gardee'); END;"));
    ASSERT_TRUE(d.db.db_articles_fiche_inventaire.FindKey({1, 1}));

    EXPECT_FALSE(SupprimerFiche(d.db, DeleteFicheCascade));

    EXPECT_TRUE(sheetExists(d, 1, 1));
    EXPECT_EQ(objectCount(d), 1);
    ASSERT_EQ(d.rec->messages.size(), 1);
    // The single message carries the trigger's text.
    EXPECT_TRUE(d.rec->messages[0].text.contains(QStringLiteral("fiche gardee")));
}
