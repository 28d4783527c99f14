// Adding, modifying and deleting assignments, states and provenances with a
// scripted editor: the table and the cache stay in step, new codes follow the
// largest, and whatever is cancelled or refused leaves both as they were.

#include "dossier/connection.h"
#include "dossier/fdb.h"
#include "reflists/list_info.h"
#include "dossier/reference_commands.h"
#include "support/open_dossier.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Ties each reference kind to its table and code column, which the fixture splices into its SQL.
struct TVariantCase {
    TReferenceKind kind;
    const char* table;
    const char* code;
};

const TVariantCase kVariants[] = {
    {TReferenceKind::Affectation, "affectations", "code_affectation"},
    {TReferenceKind::Etat, "etats", "code_etat"},
    {TReferenceKind::Provenance, "provenances", "code_provenance"},
};

// An editor that records its heading and, when given labels, types them
// into the pending row and accepts.
struct TScriptedEditor {
    // The table whose pending row the editor writes into; it must be the table of the kind being
    // edited.
    TTable* table = nullptr;
    // Left empty, the editor returns false, as a cancelled dialog would.
    std::optional<std::pair<QString, QString>> labels;  // nothing: "Annuler"
    // Every heading the editor was opened with. An empty list shows the command never opened it.
    QStringList headings;

    // The lambda captures this, so the TScriptedEditor must outlive the command call. Its labels
    // are written into the pending row before it returns true, so they are what the command then
    // posts.
    TReferenceEditor operator()()
    {
        return [this](const QString& heading) {
            headings << heading;
            if (!labels) return false;
            table->SetValue(QStringLiteral("lib_fr"), labels->first);
            table->SetValue(QStringLiteral("lib_ar"), labels->second);
            return true;
        };
    }
};

class ReferenceCommandsTest : public ::testing::Test {
protected:
    TOpenDossier d;
    // A non-zero result means the dossier did not open, and every test would be checking a closed
    // database.
    void SetUp() override { ASSERT_EQ(d.result, 0); }

    // ReferenceVariant gives a pointer to a Tfdb member; it is applied here to this dossier's db.
    TTable& tableOf(TReferenceKind kind) { return d.db.*ReferenceVariant(kind).table; }
    qint64 count(const TVariantCase& v) { return d.scalar(QStringLiteral("select count(*) from ") + v.table); }
    qint64 maxCode(const TVariantCase& v)
    {
        // For example, it builds "select max(code_etat) from etats".
        return d.scalar(QStringLiteral("select max(%1) from %2").arg(QLatin1String(v.code), QLatin1String(v.table)));
    }
    QString stored(const TVariantCase& v, int code, const char* column)
    {
        auto c = d.db.Database1.Engine().query(
            QStringLiteral("select %1 from %2 where %3=?").arg(QLatin1String(column), QLatin1String(v.table),
                                                              QLatin1String(v.code)),
            {code});
        return c->next() ? c->value(0).toString() : QStringLiteral("<none>");
    }
    // Until a test sets labels, this editor cancels.
    TScriptedEditor editorFor(TReferenceKind kind) { return TScriptedEditor{&tableOf(kind), {}, {}}; }
};

}  // namespace

TEST_F(ReferenceCommandsTest, AddStoresTheNextCodeAndAppendsItToTheCache)
{
    for (const auto& v : kVariants) {
        SCOPED_TRACE(v.table);
        // The code is worked out before the add. If the cache lists N entries beforehand, it must
        // list N+1 after, with the new one last.
        const qint64 next = maxCode(v) + 1;
        const int cached = ReferenceEntries(d.db, v.kind).size();
        TScriptedEditor editor = editorFor(v.kind);
        // The spaces around the French label check that no trimming happens on the way to the
        // table or the cache.
        editor.labels = {{QStringLiteral(" SALLE 12 "), QStringLiteral("قاعة 12")}};

        TCodeLabel* added = AddReferenceRow(d.db, v.kind, editor());

        ASSERT_NE(added, nullptr);
        EXPECT_EQ(editor.headings, QStringList{ReferenceVariant(v.kind).addHeading + QString::number(next)});
        EXPECT_EQ(added->code, next);
        // Kept as typed, in the table and in the cache alike.
        EXPECT_EQ(added->lib_fr, QStringLiteral(" SALLE 12 "));
        EXPECT_EQ(stored(v, int(next), "lib_fr"), QStringLiteral(" SALLE 12 "));
        EXPECT_EQ(stored(v, int(next), "lib_ar"), QStringLiteral("قاعة 12"));
        // The cache lookup must return the very element the command returned, not a copy.
        EXPECT_EQ(FindReference(d.db, v.kind, int(next)), added);
        const QList<TListEntry> entries = ReferenceEntries(d.db, v.kind);
        ASSERT_EQ(entries.size(), cached + 1);
        EXPECT_EQ(entries.last().code, next);
        EXPECT_EQ(tableOf(v.kind).State(), TDataSetState::Browse);
    }
}

// Deleting codes 2 and 3 leaves the largest state in place, so the next is 7, the largest plus
// one. Affectation 40 leads to 41. An empty provenance table has no largest, so it starts at 1.
TEST_F(ReferenceCommandsTest, TheNewCodeFollowsTheLargestEvenAfterAGap)
{
    d.exec(QStringLiteral("delete from etats where code_etat in (2, 3)"));
    d.exec(QStringLiteral("insert into affectations values (40, 'GARAGE', '')"));
    d.exec(QStringLiteral("delete from provenances"));
    const struct {
        TReferenceKind kind;
        int expected;
    } cases[] = {{TReferenceKind::Etat, 7}, {TReferenceKind::Affectation, 41}, {TReferenceKind::Provenance, 1}};
    for (const auto& c : cases) {
        TScriptedEditor editor = editorFor(c.kind);
        editor.labels = {{QStringLiteral("X"), QString()}};
        const TCodeLabel* added = AddReferenceRow(d.db, c.kind, editor());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->code, c.expected);
    }
}

// With no labels the editor cancels. Add then returns null, Modify returns false, and neither row
// counts, labels nor the cache change, and no message is shown.
TEST_F(ReferenceCommandsTest, CancellingChangesNeitherTableNorCache)
{
    for (const auto& v : kVariants) {
        SCOPED_TRACE(v.table);
        const qint64 rows = count(v);
        const int cached = ReferenceEntries(d.db, v.kind).size();
        TScriptedEditor editor = editorFor(v.kind);

        EXPECT_EQ(AddReferenceRow(d.db, v.kind, editor()), nullptr);
        EXPECT_EQ(count(v), rows);
        EXPECT_EQ(ReferenceEntries(d.db, v.kind).size(), cached);

        TCodeLabel* item = FindReference(d.db, v.kind, 2);
        ASSERT_NE(item, nullptr);
        const QString before = item->lib_fr;
        EXPECT_FALSE(ModifyReferenceRow(d.db, v.kind, *item, editor()));
        EXPECT_EQ(item->lib_fr, before);
        EXPECT_EQ(stored(v, 2, "lib_fr"), before);
        EXPECT_EQ(tableOf(v.kind).State(), TDataSetState::Browse);
        EXPECT_TRUE(d.rec->messages.isEmpty());
    }
}

// Modify keeps the cached element itself (same pointer, same code 3) and rewrites both labels in
// it and in the row. The trailing space in the Arabic label must survive.
TEST_F(ReferenceCommandsTest, ModifyRewritesTheRowAndTheCachedLabels)
{
    for (const auto& v : kVariants) {
        SCOPED_TRACE(v.table);
        TCodeLabel* item = FindReference(d.db, v.kind, 3);
        ASSERT_NE(item, nullptr);
        const qint64 rows = count(v);
        TScriptedEditor editor = editorFor(v.kind);
        editor.labels = {{QStringLiteral("NOUVEAU"), QStringLiteral("جديد ")}};

        ASSERT_TRUE(ModifyReferenceRow(d.db, v.kind, *item, editor()));

        EXPECT_EQ(editor.headings, QStringList{ReferenceVariant(v.kind).modifyHeading + QStringLiteral("3")});
        EXPECT_EQ(item->code, 3);
        EXPECT_EQ(item->lib_fr, QStringLiteral("NOUVEAU"));
        EXPECT_EQ(item->lib_ar, QStringLiteral("جديد "));
        EXPECT_EQ(stored(v, 3, "lib_fr"), QStringLiteral("NOUVEAU"));
        EXPECT_EQ(stored(v, 3, "lib_ar"), QStringLiteral("جديد "));
        EXPECT_EQ(count(v), rows);
        EXPECT_EQ(FindReference(d.db, v.kind, 3), item);
    }
}

// The row is deleted behind the table and the table is refreshed, while the cache still lists code
// 4. Modify must then stop before the editor opens and say nothing.
TEST_F(ReferenceCommandsTest, ModifyOfACodeWithoutRowOpensNothing)
{
    d.exec(QStringLiteral("delete from provenances where code_provenance=4"));
    d.db.db_provenances.Refresh();
    TCodeLabel* item = FindReference(d.db, TReferenceKind::Provenance, 4);  // still cached
    ASSERT_NE(item, nullptr);
    TScriptedEditor editor = editorFor(TReferenceKind::Provenance);
    editor.labels = {{QStringLiteral("X"), QString()}};
    EXPECT_FALSE(ModifyReferenceRow(d.db, TReferenceKind::Provenance, *item, editor()));
    EXPECT_TRUE(editor.headings.isEmpty());
    EXPECT_TRUE(d.rec->messages.isEmpty());
}

TEST_F(ReferenceCommandsTest, ARefusedPostShowsTheEngineMessageAndKeepsTableAndCache)
{
    // A French label of 101 characters, which the engine refuses, so both the add and the modify
    // post fail.
    const QString tooLong(101, u'A');
    for (const auto& v : kVariants) {
        SCOPED_TRACE(v.table);
        // Cleared on each pass because exactly two messages are expected per kind, one from the
        // add and one from the modify.
        d.rec->messages.clear();
        const qint64 rows = count(v);
        const int cached = ReferenceEntries(d.db, v.kind).size();
        TScriptedEditor editor = editorFor(v.kind);
        editor.labels = {{tooLong, QStringLiteral("عربي")}};

        EXPECT_EQ(AddReferenceRow(d.db, v.kind, editor()), nullptr);
        TCodeLabel* item = FindReference(d.db, v.kind, 1);
        const QString before = item->lib_fr;
        EXPECT_FALSE(ModifyReferenceRow(d.db, v.kind, *item, editor()));

        ASSERT_EQ(d.rec->messages.size(), 2);
        for (const auto& m : d.rec->messages) {
            // Each refusal is shown as the " --- :" prefix followed by the engine's own text,
            // hence the length above 6.
            EXPECT_TRUE(m.text.startsWith(QStringLiteral(" --- :"))) << m.text.toStdString();
            EXPECT_GT(m.text.size(), 6);
        }
        EXPECT_EQ(count(v), rows);
        EXPECT_EQ(ReferenceEntries(d.db, v.kind).size(), cached);
        EXPECT_EQ(item->lib_fr, before);
        EXPECT_EQ(stored(v, 1, "lib_fr"), before);
        EXPECT_EQ(stored(v, 1, "lib_ar"), item->lib_ar);
        EXPECT_EQ(tableOf(v.kind).State(), TDataSetState::Browse);
    }
}

// With 255 stored the next code would be 256. The editor still opens with that number, but the row
// is then refused with one message, and nothing above 255 reaches the table or the cache.
TEST_F(ReferenceCommandsTest, StatesStopAtCode255)
{
    d.exec(QStringLiteral("insert into etats values (255, 'DERNIER', '')"));
    TScriptedEditor editor = editorFor(TReferenceKind::Etat);
    editor.labels = {{QStringLiteral("DE TROP"), QString()}};
    EXPECT_EQ(AddReferenceRow(d.db, TReferenceKind::Etat, editor()), nullptr);
    EXPECT_EQ(editor.headings, QStringList{QStringLiteral("Ajouter le nouveau état matériel n°256")});
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from etats where code_etat>255")), 0);
    EXPECT_EQ(FindReference(d.db, TReferenceKind::Etat, 256), nullptr);
}

TEST_F(ReferenceCommandsTest, AFailedAppendIsShownAndOpensNoEditor)
{
    // A closed table cannot begin a row, so Append fails before any editor is opened.
    d.db.db_affectations.Close();
    TScriptedEditor editor = editorFor(TReferenceKind::Affectation);
    editor.labels = {{QStringLiteral("X"), QString()}};
    const int cached = ReferenceEntries(d.db, TReferenceKind::Affectation).size();

    EXPECT_EQ(AddReferenceRow(d.db, TReferenceKind::Affectation, editor()), nullptr);

    EXPECT_TRUE(editor.headings.isEmpty());
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_FALSE(d.rec->messages[0].text.isEmpty());
    // Nothing was added to the cache in place of the row that could not be begun.
    EXPECT_EQ(ReferenceEntries(d.db, TReferenceKind::Affectation).size(), cached);
}

TEST_F(ReferenceCommandsTest, DeleteRemovesTheRowAndTheItemEvenWhenObjectsUseIt)
{
    // Object 1 uses affectation 4, state 2 and provenance 3, which are the codes deleted below.
    d.exec(QStringLiteral("insert into inventaire (num_inv, code_art, code_rub, code_affectation, code_etat, "
                          "code_provenance) values (1, 1, 10, 4, 2, 3)"));
    d.db.db_inventaire.Refresh();
    ASSERT_TRUE(d.db.db_inventaire.FindKey({1}));
    // Checks that the lookup label is filled beforehand, so the emptiness checked at the end means
    // something.
    ASSERT_FALSE(d.db.db_inventaire.AsString(QStringLiteral("affectation")).isEmpty());

    for (const auto& v : kVariants) {
        SCOPED_TRACE(v.table);
        const int code = v.kind == TReferenceKind::Affectation ? 4 : v.kind == TReferenceKind::Etat ? 2 : 3;
        const qint64 rows = count(v);
        EXPECT_TRUE(DeleteReferenceRow(d.db, v.kind, code));
        EXPECT_EQ(count(v), rows - 1);
        EXPECT_EQ(stored(v, code, "lib_fr"), QStringLiteral("<none>"));
        EXPECT_EQ(FindReference(d.db, v.kind, code), nullptr);
        // A code that is no longer cached: nothing more happens.
        EXPECT_FALSE(DeleteReferenceRow(d.db, v.kind, code));
        EXPECT_EQ(count(v), rows - 1);
    }
    // The object keeps its codes and shows empty labels.
    EXPECT_EQ(d.scalar(QStringLiteral("select code_affectation from inventaire where num_inv=1")), 4);
    for (const char* column : {"affectation", "lib_etat", "lib_provenance"})
        EXPECT_TRUE(d.db.db_inventaire.AsString(QLatin1String(column)).isEmpty()) << column;
    EXPECT_TRUE(d.rec->messages.isEmpty());
}

TEST_F(ReferenceCommandsTest, ARefusedDeleteIsShownAndKeepsTheItem)
{
    // The trigger aborts every delete on etats with its own text, which must reach the user's
    // message.
    d.file.native(QStringLiteral("create trigger keep_etats before delete on etats "
                          "begin select raise(abort, 'suppression interdite'); end"));
    EXPECT_FALSE(DeleteReferenceRow(d.db, TReferenceKind::Etat, 5));
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_TRUE(d.rec->messages[0].text.contains(QStringLiteral("suppression interdite")));
    EXPECT_NE(FindReference(d.db, TReferenceKind::Etat, 5), nullptr);
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from etats where code_etat=5")), 1);
}

// The row is gone from the table but still cached: the delete still succeeds, drops the cached
// item and shows nothing.
TEST_F(ReferenceCommandsTest, ACachedCodeWhoseRowIsGoneLosesItsItem)
{
    d.exec(QStringLiteral("delete from affectations where code_affectation=9"));
    d.db.db_affectations.Refresh();
    EXPECT_TRUE(DeleteReferenceRow(d.db, TReferenceKind::Affectation, 9));
    EXPECT_EQ(FindReference(d.db, TReferenceKind::Affectation, 9), nullptr);
    EXPECT_TRUE(d.rec->messages.isEmpty());
}

TEST(ReferenceCommands, OnAReadOnlyDossierNothingIsKeptAndTheUserIsTold)
{
    TTempDossier file;
    Tfdb db;
    TRecordingGuard rec;
    // Set before connecting, so the whole dossier opens read-only.
    db.Database1.ReadOnly = true;
    ASSERT_EQ(ConnectDossier(&db, kAlias, file.path(), kAcceptedVersion, false, false), CONNECT_OK);
    // Cleared so that only the messages of the commands below are counted.
    rec->messages.clear();
    TScriptedEditor editor{&db.db_etats, {{QStringLiteral("NEUF"), QString()}}, {}};

    // The editor is opened once and accepted, yet nothing is kept. The state list keeps its 6
    // entries, and the refused delete leaves code 6 cached.
    EXPECT_EQ(AddReferenceRow(db, TReferenceKind::Etat, editor()), nullptr);
    EXPECT_EQ(editor.headings.size(), 1);
    EXPECT_EQ(db.db_etats.State(), TDataSetState::Browse);
    EXPECT_EQ(db.ListInfo->ListEtat->Count(), 6);
    EXPECT_FALSE(DeleteReferenceRow(db, TReferenceKind::Etat, 6));
    EXPECT_NE(db.ListInfo->ListEtat->FindCode(6), nullptr);
    ASSERT_EQ(rec->messages.size(), 2);
    for (const auto& m : rec->messages) EXPECT_TRUE(m.text.contains(QStringLiteral("lecture seule"))) << m.text.toStdString();
    DisconnectDossier(db);
}

TEST(ReferenceCommands, WithoutADossierNothingIsDone)
{
    Tfdb db;
    TRecordingGuard rec;
    int calls = 0;
    // The comma expression counts each call and accepts, so any opening of the editor would show
    // up in calls.
    const TReferenceEditor editor = [&calls](const QString&) { return ++calls, true; };
    for (const auto& v : kVariants) {
        EXPECT_EQ(AddReferenceRow(db, v.kind, editor), nullptr);
        EXPECT_FALSE(DeleteReferenceRow(db, v.kind, 1));
        EXPECT_TRUE(ReferenceEntries(db, v.kind).isEmpty());
    }
    EXPECT_EQ(calls, 0);
}

TEST(ReferenceCommands, DeleteQuestionsNameTheRow)
{
    // The article before the label changes with the kind, and the trailing spaces belong to the
    // expected text.
    EXPECT_EQ(DeleteQuestion(TReferenceKind::Affectation, QStringLiteral("BUREAU / مكتب")),
              QStringLiteral("Voulez-vous confirmer la suppression de l'affectation BUREAU / مكتب ?    "));
    EXPECT_EQ(DeleteQuestion(TReferenceKind::Etat, QStringLiteral("NEUF")),
              QStringLiteral("Voulez-vous confirmer la suppression de l'etat NEUF ?    "));
    EXPECT_EQ(DeleteQuestion(TReferenceKind::Provenance, QStringLiteral("DON")),
              QStringLiteral("Voulez-vous confirmer la suppression de la provenance DON ?    "));
}

// The selection keeps the deleted row's index unless that index is now past the end: deleting
// index 5 with 5 left selects 4, and deleting the only row gives -1.
TEST(ReferenceCommands, AfterADeleteTheRowInItsPlaceOrTheNewLastIsSelected)
{
    const struct {
        int deleted, left, selected;
    } cases[] = {
        {0, 5, 0},   // first: the next one moves up
        {2, 5, 2},   // middle
        {5, 5, 4},   // was last: the new last
        {0, 0, -1},  // was the only one
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowAfterDelete(c.deleted, c.left), c.selected) << c.deleted << " of " << c.left + 1;
}
