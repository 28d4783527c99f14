// The register page's data operations: the delete question and its sheet,
// deleting the listed objects, the rubrique of a number, days with movements,
// and the history columns.

#include "register/register_commands.h"
#include "support/open_dossier.h"

#include <gtest/gtest.h>

TEST(RegisterCommands, DeleteQuestionNamesTheSheetThatCoversTheNumber)
{
    // The sheet row sets article 12, sheet 3, first number 100 and a count of 25, so the sheet
    // covers numbers 100 to 124, as the expected text shows.
    TOpenDossier d("insert into articles_fiche_inventaire values(12,3,'2010-01-01',100,25,'',1,10.0,1);");
    const QString base = "Voulez-vous confirmer la suppression de l'Objet inventorié n° %1 ?    ";
    // The article label appears in the question only when ListInfo is set on the dossier;
    // otherwise that part of the text is expected to be empty.
    const QString article = d.db.ListInfo ? "12-TABLE D'ELEVE MONOPLACE" : "";
    // These are the sheet's first, a middle and its last number; each one must get the sheet
    // paragraph after the base question.
    for (int n : {100, 112, 124}) {
        EXPECT_EQ(DeleteObjectQuestion(d.db, n),
                  base.arg(n) + "\r\n\r\nA titre d'information l'objet inventorié concerne la fiche d'inventaire n°3"
                                " renferment les objets ayant les numéros d'inventaire du 000100 au 000124 de classe "
                                "l'article n°" + article);
    }
    // 125 is 100 + 25, the first number past the sheet, so only the base question is expected,
    // with no sheet paragraph.
    EXPECT_EQ(DeleteObjectQuestion(d.db, 125), base.arg(125));  // just after the sheet's last number
    EXPECT_EQ(DeleteObjectQuestion(d.db, 99), base.arg(99));
}

TEST(RegisterCommands, DeleteListedObjectsFollowsTheRegistersFilter)
{
    // Columns follow the order objectRow reads them: number, article, rubrique, entry date, exit
    // date, provenance, value, assignment, serial, observation, state.
    TOpenDossier d("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,1,1,'','',1);"
                   "insert into inventaire values(2,1,10,'2010-01-05',NULL,1,1,3,'','',1);"
                   "insert into inventaire values(3,30,14,'2010-01-05',NULL,1,1,3,'','',1);");
    TTable& inv = d.db.db_inventaire;
    // No filter at all: the statement has no condition, is refused, and deletes nothing.
    inv.SetFiltered(false);
    DeleteListedObjects(d.db);
    EXPECT_EQ(d.scalar("select count(*) from inventaire"), 3);
    // The section of code 10 with the user's assignment 3: exactly object 2.
    inv.SetFilter("(code_affectation=3)and((code_rub=10))");
    inv.SetFiltered(true);
    DeleteListedObjects(d.db);
    EXPECT_EQ(d.scalar("select count(*) from inventaire"), 2);
    EXPECT_EQ(d.scalar("select count(*) from inventaire where num_inv=2"), 0);
    // After the delete, the filtered table is expected to be empty, and DernierNumInv is expected
    // to be 3, the largest number left.
    EXPECT_EQ(inv.RecordCount(), 0);
    EXPECT_EQ(d.db.DernierNumInv, 3);
    // RubriqueOfObject gives the object's code_rub, and 0 for a number that has no object.
    EXPECT_EQ(RubriqueOfObject(d.db, 3), 14);
    EXPECT_EQ(RubriqueOfObject(d.db, 2), 0);
}

TEST(RegisterCommands, DaysWithMovementsAndTheHistoryColumns)
{
    TOpenDossier d("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,1,1,'','',1);"
                   "insert into inventaire_hist values(1,'2010-06-19',2,1,5,1);"
                   "insert into inventaire_hist values(1,'2010-06-25',5,1,5,3);"
                   "insert into inventaire_hist values(1,'2011-02-01',5,3,NULL,NULL);");
    struct Case {
        QDate from;
        int step;
        QDate expected;
    } cases[] = {
        {QDate(2010, 6, 19), 1, QDate(2010, 6, 25)},  {QDate(2010, 6, 20), -1, QDate(2010, 6, 19)},
        {QDate(2011, 2, 1), 1, QDate()},              {QDate(2010, 6, 19), -1, QDate()},
        {QDate(2012, 1, 1), -1, QDate(2011, 2, 1)},   {QDate(2000, 1, 1), 1, QDate(2010, 6, 19)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovementDay(d.db, c.from, c.step), c.expected) << c.from.toString().toStdString() << c.step;

    TQuery& q = d.db.Query1;
    // The x-prefixed columns are not selected by this SQL, yet the test reads them from the
    // query's records as labels.
    q.SetSql(" select v.*,h.date_mvt,h.code_affectation as code_affectation_old,h.code_etat as code_etat_old,"
             "h.code_affectation_new,h.code_etat_new from inventaire_hist h,inventaire v where h.num_inv=v.num_inv "
             "order by h.date_mvt");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.AsString("xarticle"), "A11.1-BUREAU DE DIRECTION");
    // The first row moves assignment 2 to 5 and keeps state 1 on both sides, so only the
    // assignment text carries an arrow.
    EXPECT_EQ(q.AsString("xaffectation"), "SECRETARIAT-->BIBLIOTHEQUE");  // assignment changed
    EXPECT_EQ(q.AsString("xetat"), "NEUF");                                       // state did not
    q.Next();
    EXPECT_EQ(q.AsString("xaffectation"), "BIBLIOTHEQUE");
    EXPECT_EQ(q.AsString("xetat"), "NEUF-->USAGE");
    q.Next();  // a row written before the newer columns existed
    // The new state is NULL here, so the text keeps the old label followed by an arrow with
    // nothing after it.
    EXPECT_EQ(q.AsString("xetat"), "USAGE-->");
}
