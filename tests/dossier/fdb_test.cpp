// The data module's shared operations: SaveDataSet, queries, drop-down codes,
// the rubrique copy, the highest number and the dossier options.

#include "common/code_items.h"
#include "common/ui/combo_codes.h"
#include "dossier/connection.h"
#include "nomenclature/nomenclature.h"
#include "data/sqlite_engine.h"
#include "support/open_dossier.h"

#include <QComboBox>

#include <gtest/gtest.h>

// SaveDataSet(table, accept) posts a pending change when accept is true and drops it when accept
// is false. It returns whether the change is now stored, and it returns true when nothing is
// pending. A refusal by the database also cancels the row and shows one message.
TEST(SaveDataSet, PostsCancelsAndReportsAsTheEditorsExpect)
{
    TOpenDossier d("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);"
                   "insert into inventaire values(2,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);");
    TTable& inv = d.db.db_inventaire;

    // Accepting with nothing pending is a success.
    EXPECT_TRUE(d.db.SaveDataSet(inv, true));

    // Declined: the change is dropped.
    ASSERT_TRUE(inv.FindKey({1}));
    inv.Edit();
    inv.SetValue("obs", "DROPPED");
    EXPECT_FALSE(d.db.SaveDataSet(inv, false));
    EXPECT_EQ(inv.State(), TDataSetState::Browse);
    EXPECT_EQ(d.scalar("select count(*) from inventaire where obs='DROPPED'"), 0);

    // Accepted and stored.
    inv.Edit();
    inv.SetValue("obs", "STORED");
    EXPECT_TRUE(d.db.SaveDataSet(inv, true));
    EXPECT_EQ(d.scalar("select count(*) from inventaire where obs='STORED'"), 1);
    EXPECT_TRUE(d.rec->messages.isEmpty());

    // Refused by the database: " --- :" and the engine's message, row cancelled.
    inv.Append();
    // Number 2 already exists, so posting this row breaks the key's uniqueness.
    inv.SetValue("num_inv", 2);
    EXPECT_FALSE(d.db.SaveDataSet(inv, true));
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_TRUE(d.rec->messages[0].text.startsWith(" --- :"));
    EXPECT_TRUE(d.rec->messages[0].text.contains("UNIQUE"));
    EXPECT_EQ(inv.State(), TDataSetState::Browse);
    EXPECT_EQ(d.scalar("select count(*) from inventaire"), 2);
}

TEST(SaveDataSet, OnAReadOnlyConnectionTouchesNothing)
{
    TTempDossier file;
    TRecordingGuard rec;
    Tfdb db;
    // Set before connecting, this flag opens the dossier read-only, and the connection warns with
    // lecture seule.
    db.Database1.ReadOnly = true;
    ASSERT_EQ(ConnectDossier(&db, kAlias, file.path(), kAcceptedVersion, false, false), CONNECT_OK);
    EXPECT_TRUE(db.Database1.IsReadOnly());
    EXPECT_TRUE(rec->allText().contains("lecture seule"));
    TTable& etats = db.db_etats;
    etats.First();
    etats.Edit();
    etats.SetValue("lib_fr", "CHANGE");
    // Unlike a database refusal, this leaves the table in Edit, so the caller has to Cancel it.
    EXPECT_FALSE(db.SaveDataSet(etats, true));
    EXPECT_EQ(etats.State(), TDataSetState::Edit);
    etats.Cancel();
    DisconnectDossier(db);
}

TEST(DataModule, GetQueryGivesNothingForABadQueryWithoutAMessage)
{
    TOpenDossier d;
    // A bad statement gives nullptr and no message, so callers must test the pointer.
    auto bad = d.db.GetQuery("select * from nowhere");
    EXPECT_EQ(bad, nullptr);
    EXPECT_TRUE(d.rec->messages.isEmpty());
    auto good = d.db.GetQuery("select count(*) as nbr from etats");
    ASSERT_NE(good, nullptr);
    EXPECT_GT(good->AsInteger("nbr"), 0);
    // FreeQuery takes the pointer by reference and nulls it, so a second call finds nothing to
    // free.
    Tfdb::FreeQuery(good);
    EXPECT_EQ(good, nullptr);
    Tfdb::FreeQuery(good);  // harmless when already freed
}

TEST(DropDownCodes, TranslateBetweenCodesAndItems)
{
    // Codes are read from the digits before the first '-': "0012-A-B" gives 12, "0007" with no
    // dash gives 7, and "ABCD-NO CODE" gives 0. Code 0 and codes missing from the list find index
    // -1, and a code listed twice finds its first item.
    const QStringList items = {"0001-NEUF", "0012-BON ETAT", "0003-USAGE", "0012-DOUBLE", "ABCD-NO CODE", "0007"};
    struct Case {
        int code;
        int index;
    } cases[] = {{1, 0}, {12, 1}, {3, 2}, {7, 5}, {0, -1}, {-3, -1}, {99, -1}};
    for (const auto& c : cases) EXPECT_EQ(FindCodeItem(items, c.code), c.index) << c.code;
    EXPECT_EQ(CodeOfItem("ABCD-NO CODE"), 0);
    EXPECT_EQ(CodeOfItem("0012-A-B"), 12);

    QComboBox combo;
    combo.addItems(items);
    EXPECT_TRUE(ComboBoxGoToCode(&combo, 12));
    EXPECT_EQ(combo.currentIndex(), 1);  // the first of two items with that code
    EXPECT_EQ(ComboBoxGetCode(&combo), 12);
    // Code 0 never matches. The failed search clears the selection, so ComboBoxGetCode then gives
    // 0.
    EXPECT_FALSE(ComboBoxGoToCode(&combo, 0));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(ComboBoxGetCode(&combo), 0);
    combo.setCurrentIndex(4);
    EXPECT_EQ(ComboBoxGetCode(&combo), 0);
}

TEST(DataModule, CopiesArticlesRubriquesIntoTheirObjects)
{
    TOpenDossier d("insert into inventaire values(1,1,99,'2010-01-05',NULL,1,1,1,'','',1);"
                   "insert into inventaire values(2,2,99,'2010-01-05',NULL,1,1,1,'','',1);");
    // Both objects start with rubrique 99; the results show that object 1 belongs to article 1 and
    // object 2 to article 2.
    const qint64 rub1 = d.scalar("select code_rub from articles where code_art=1");
    const qint64 rub2 = d.scalar("select code_rub from articles where code_art=2");
    // With article 2, only that article's object takes its rubrique. Passing 0 afterwards reaches
    // object 1 as well.
    d.db.Update_code_rub_of_inventaire(2);
    EXPECT_EQ(d.scalar("select code_rub from inventaire where num_inv=1"), 99);
    EXPECT_EQ(d.scalar("select code_rub from inventaire where num_inv=2"), rub2);
    d.db.Update_code_rub_of_inventaire(0);
    EXPECT_EQ(d.scalar("select code_rub from inventaire where num_inv=1"), rub1);
    EXPECT_TRUE(d.rec->messages.isEmpty());
}

TEST(DataModule, HighestInventoryNumberOfTheWholeRegister)
{
    TOpenDossier d;
    EXPECT_EQ(d.db.refresh_dernier_num_invent(), 0);
    d.exec("insert into inventaire values(1,1,10,'05/01/2010',NULL,1,1,1,'','',1)");
    d.exec("insert into inventaire values(7,1,10,'05/01/2010',NULL,1,1,1,'','',1)");
    // The filter would hide number 7, yet the highest number still comes from the whole table and
    // is kept in DernierNumInv.
    d.db.db_inventaire.SetFilter("num_inv<5");
    d.db.db_inventaire.SetFiltered(true);
    EXPECT_EQ(d.db.refresh_dernier_num_invent(), 7);
    EXPECT_EQ(d.db.DernierNumInv, 7);
}

namespace {

struct TOptionsRow {
    QString langue;
    qint64 historique;
};

// Reads the options row straight from the file. An empty table gives "<no row>" and -1.
TOptionsRow optionsOf(const QString& file)
{
    TSqliteEngine e;
    e.open(file, true);
    auto c = e.query("select langue, enabled_historique from options");
    if (!c->next()) return {"<no row>", -1};
    return {c->value(0).toString(), c->intValue(1)};
}

}  // namespace

TEST(DossierOptions, LoadAndSaveWithTheirDefaults)
{
    {
        // A stored 2 loads as history disabled. Disconnecting leaves the 2 alone, because the
        // program changed nothing.
        TOpenDossier d("update options set langue='AR', enabled_historique=2");
        EXPECT_EQ(d.db.Langue, "AR");
        EXPECT_FALSE(d.db.HistoriqueEnabled);
        DisconnectDossier(d.db);
        // Nothing was changed by the program: the row keeps what it held.
        EXPECT_EQ(optionsOf(d.file.path()).historique, 2);
    }
    {
        // With no options table, the connection still returns 0, and the defaults FR and history
        // on apply.
        TOpenDossier d("drop table options");
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.db.Langue, "FR");
        EXPECT_TRUE(d.db.HistoriqueEnabled);
        d.db.Langue = "AR";
        d.db.Saveoptions();  // fails silently
        EXPECT_TRUE(d.rec->messages.isEmpty());
    }
    {
        // An empty table falls back to the same defaults.
        TOpenDossier d("delete from options");
        EXPECT_EQ(d.db.Langue, "FR");
        EXPECT_TRUE(d.db.HistoriqueEnabled);
    }
}

// Another program (the command-line tool, a second window) may change the
// row while the dossier is open; disconnecting writes back only what this
// program changed itself, and writes it quoted.
TEST(DossierOptions, DisconnectWritesOnlyWhatTheProgramChanged)
{
    struct Case {
        const char* name;
        const char* outside;  // SQL run by another connection while the dossier is open
        const char* langue;   // set by the program, nullptr for no change
        int historique;       // set by the program, -1 for no change
        TOptionsRow expected;
    } cases[] = {
        {"outside change only", "update options set langue='AR', enabled_historique=0", nullptr, -1, {"AR", 0}},
        {"program language, outside history", "update options set enabled_historique=0", "AR", -1, {"AR", 0}},
        {"program history, outside language", "update options set langue='AR'", nullptr, 0, {"AR", 0}},
        {"program history back on", "", nullptr, 1, {"FR", 1}},
        {"language with an apostrophe", "", "A'", -1, {"A'", 1}},
        {"no change at all", "", nullptr, -1, {"FR", 1}},
    };
    for (const auto& c : cases) {
        TOpenDossier d("update options set langue='FR', enabled_historique=1");
        ASSERT_EQ(d.result, 0) << c.name;
        // History is first saved as off, so the later true differs from the stored 0 and counts as
        // the program's own change.
        if (c.historique == 1) d.db.HistoriqueEnabled = false, d.db.Saveoptions();
        // The second connection closes at the end of this block, before the program disconnects.
        if (*c.outside) {
            TSqliteEngine other;
            other.open(d.file.path());
            other.executeNative(QString::fromLatin1(c.outside));
        }
        if (c.langue) d.db.Langue = QString::fromLatin1(c.langue);
        if (c.historique >= 0) d.db.HistoriqueEnabled = c.historique == 1;
        DisconnectDossier(d.db);
        const TOptionsRow row = optionsOf(d.file.path());
        EXPECT_EQ(row.langue, c.expected.langue) << c.name;
        EXPECT_EQ(row.historique, c.expected.historique) << c.name;
    }
}

// The desktop opens the articles and the register already filtered as its
// tree's root filters them (reading the register's keys once); other callers
// still get the whole register at connection.
TEST(DataModule, OpensTheRegisterAsTheTreesRootShowsIt)
{
    // The three objects sit on rubriques 10, 99 and NULL. Filtering by the root's rubriques keeps
    // one of them, while the whole register holds three.
    const QString objects = "insert into inventaire values(1,1,10,'2010-01-05',NULL,1,1,1,'','',1);"
                            "insert into inventaire values(2,1,99,'2010-01-05',NULL,1,1,1,'','',1);"
                            "insert into inventaire values(3,1,NULL,'2010-01-05',NULL,1,1,1,'','',1);";
    for (bool atRoot : {false, true}) {
        SCOPED_TRACE(atRoot ? "at the tree's root" : "whole register");
        TTempDossier file;
        file.native(objects);
        TRecordingGuard rec;
        Tfdb db;
        db.OpenAtTreeRoot = atRoot;
        ASSERT_EQ(ConnectDossier(&db, kAlias, file.path(), kAcceptedVersion, true, false), CONNECT_OK);
        EXPECT_EQ(db.db_inventaire.RecordCount(), atRoot ? 1 : 3) << "only object 1 has a rubrique of the tree";
        // FinishOpening sets RubriqueFilter to the root's filter and filters the articles by it
        // only when opening at the root. Otherwise RubriqueFilter stays empty and the articles
        // stay unfiltered.
        FinishOpening(db, file.path(), {});
        const QString root = db.Nomenclature->GetFilter(db.Nomenclature->Root());
        ASSERT_FALSE(root.isEmpty());
        EXPECT_EQ(db.RubriqueFilter, atRoot ? root : QString());
        EXPECT_EQ(db.db_articles.Filtered(), atRoot);
        if (atRoot) EXPECT_EQ(db.db_articles.Filter(), root);
        EXPECT_TRUE(rec->messages.isEmpty());
        DisconnectDossier(db);
    }
}
