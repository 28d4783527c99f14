// Edit fields bound to a table's current row: widths from the declared
// columns, what is written when, and what a refusing row reports.

#include "common/ui/field_binder.h"
#include "data/declared_width.h"
#include "support/open_dossier.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Two inventory rows, keyed 1 and 2, with distinct serials (S1, S2), values and obs texts
// ('premier', 'second'), so a check can tell which row a field shows or which row was written.
const char* kObjects =
    "insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'S1','premier',1);"
    "insert into inventaire values(2,1,10,'2010-06-19',NULL,1,100.0,2,'S2','second',1);";

}  // namespace

// The column name is matched without regard to case: LIB_FR finds lib_fr. Only a Text column gives
// its declared size. A float column declared 15, a text column declared 0 and an unknown name all
// give 0.
TEST(DeclaredWidth, IsTheWidthOfATextColumnOnly)
{
    const QList<TFieldDef> fields = {
        {"lib_fr", 150, TFieldType::Text},
        {"code_art", 0, TFieldType::Integer},
        {"valeur", 15, TFieldType::Float},
        {"obs", 0, TFieldType::Text},
    };
    const struct {
        const char* column;
        int width;
    } cases[] = {{"lib_fr", 150}, {"LIB_FR", 150}, {"code_art", 0}, {"valeur", 0}, {"obs", 0}, {"absent", 0}};
    for (const auto& c : cases) EXPECT_EQ(DeclaredWidth(fields, c.column), c.width) << c.column;
}

TEST(FieldBinder, LiveFieldsWriteAsTypedAndFollowTheCurrentRow)
{
    TOpenDossier d(kObjects);
    ASSERT_EQ(d.result, 0);
    TTable& inv = d.db.db_inventaire;
    ASSERT_TRUE(inv.FindKey({1}));
    // In Live mode, Bind sets the line edit's maxLength from the declared width of obs (50), but
    // it fills the field with nothing until Load is called.
    TFieldBinder binder(inv, TFieldBinder::TWrite::Live);
    QLineEdit obs;
    binder.Bind(&obs, "obs");
    EXPECT_EQ(obs.maxLength(), 50);
    EXPECT_TRUE(obs.text().isEmpty());  // nothing shown before Load
    binder.Load();
    EXPECT_EQ(obs.text(), "premier");

    // Browsing: the row takes nothing, and the field follows the row it shows.
    obs.setText("ignored");
    // Moving to row 2 reloads the field from the new row, which replaces "ignored". That text was
    // typed while the row was not in edit mode, and row 1 never received it.
    ASSERT_TRUE(inv.FindKey({2}));
    EXPECT_EQ(obs.text(), "second");
    inv.Edit();
    // Once Edit has been called, each change to the line edit goes straight into the row's buffer.
    // Post then writes only row 2, and the last query shows that row 1 still holds 'premier'.
    obs.setText("corrigé");
    EXPECT_EQ(inv.AsString("obs"), "corrigé");
    inv.Post();
    EXPECT_EQ(d.scalar("select count(*) from inventaire where num_inv=2 and obs='corrigé'"), 1);
    EXPECT_EQ(d.scalar("select count(*) from inventaire where num_inv=1 and obs='premier'"), 1);
}

TEST(FieldBinder, OnStoreFieldsReachTheRowOnlyWhenStored)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    ASSERT_TRUE(inv.FindKey({1}));
    inv.Edit();
    // In OnStore mode, edits stay in the widgets until Store is called. Before that, the row still
    // holds S1, and Text reads a widget's content by its column name without regard to case.
    TFieldBinder binder(inv, TFieldBinder::TWrite::OnStore);
    QLineEdit serie, number;
    QPlainTextEdit obs;
    binder.Bind(&serie, "num_serie");
    binder.Bind(&obs, "obs");
    number.setReadOnly(true);
    binder.Bind(&number, "num_inv");
    binder.Load();
    EXPECT_EQ(number.text(), "1");

    serie.setText("X-9");
    obs.setPlainText(QString(60, u'a'));  // the memo stops at the column's 50 characters
    number.setText("99");                 // shown only: a read-only field is never written
    EXPECT_EQ(obs.toPlainText().size(), 50);
    EXPECT_EQ(inv.AsString("num_serie"), "S1");
    EXPECT_EQ(binder.Text("NUM_SERIE"), "X-9");

    // An empty optional means the row took every field. After Store, the row holds the new serial
    // and the 50-character memo, and the read-only num_inv still holds 1.
    EXPECT_FALSE(binder.Store().has_value());
    EXPECT_EQ(inv.AsString("num_serie"), "X-9");
    EXPECT_EQ(inv.AsString("obs"), QString(50, u'a'));
    EXPECT_EQ(inv.AsInteger("num_inv"), 1);
}

// The row refuses "beaucoup" for the valeur column. Store then returns the widget that caused the
// refusal and a non-empty message. Cancel drops the edit, and the stored 50.5 stays as it was.
TEST(FieldBinder, StoreNamesTheFieldTheRowRefuses)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    ASSERT_TRUE(inv.FindKey({1}));
    inv.Edit();
    TFieldBinder binder(inv, TFieldBinder::TWrite::OnStore);
    QLineEdit value;
    binder.Bind(&value, "valeur");
    value.setText("beaucoup");
    const auto refusal = binder.Store();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->field, &value);
    EXPECT_FALSE(refusal->message.isEmpty());
    inv.Cancel();
    EXPECT_EQ(d.scalar("select count(*) from inventaire where num_inv=1 and valeur=50.5"), 1);
}
