#include "reports/row_source.h"

#include "reports/band_painter.h"
#include "reports/recording_device.h"
#include "reports/register_like.h"
#include "reports/report_generator.h"
#include "dossier/connection.h"
#include "support/open_dossier.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace rl = register_like;

// A report over a query of the dossier: rows in the query's order, dates
// as dd/mm/yyyy, amounts through their mask, a null remark left empty.
TEST(RowSource, ReportOverAQueryOfTheDossier)
{
    TOpenDossier d(QStringLiteral(
        "insert into inventaire (num_inv,code_art,code_rub,date_entree,code_provenance,valeur,code_affectation,code_etat,obs) "
        "values (2,57,4,'2020-01-02',1,1500.5,1,1,'A REPARER'),(1,64,4,'2019-12-31',1,100,1,1,null),(3,29,14,'2020-01-03',1,300,2,1,null);"));
    ASSERT_EQ(d.result, CONNECT_OK);
    TReportDefinition def = rl::Definition();
    TPageSet pages;
    TReportGenerator(def,
                     OpenRowSource(d.db.Database1, QStringLiteral("select num_inv, date_entree as article, valeur, obs from inventaire "
                                                                 "where code_affectation=1 order by num_inv")),
                     pages)
        .GenerateAll();
    const TRecordedPage page = RecordPage(pages, 1);
    EXPECT_EQ(page.Under(QStringLiteral("No INV")), (QStringList{QStringLiteral("0000001"), QStringLiteral("0000002")}));
    EXPECT_EQ(page.Under(QStringLiteral("Désignation de l'Article")), (QStringList{QStringLiteral("31/12/2019"), QStringLiteral("02/01/2020")}));
    EXPECT_EQ(page.Under(QStringLiteral("valeur")), (QStringList{QStringLiteral("100.00"), QStringLiteral("1 500.50")}));
    EXPECT_EQ(page.Under(QStringLiteral("Observation")), QStringList{QStringLiteral("A REPARER")});

    EXPECT_THROW(OpenRowSource(d.db.Database1, QStringLiteral("select nothing from nowhere")), SqlError);
}

// Forms are printed in "Arial"; a machine without it prints with a font of
// the same metrics, so a row holds the same text everywhere.
TEST(RowSource, ArialResolvesToAFontOfTheSameMetrics)
{
    const QFontInfo info(ElementFont(TFontStyle{}, TPageSetup{}));
    EXPECT_TRUE(info.family() == QStringLiteral("Arial") || info.family() == QStringLiteral("Liberation Sans")) << info.family().toStdString();
}
