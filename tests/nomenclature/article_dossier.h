#pragma once
// An open copy of the template with a few objects and inventory sheets, and
// the tree selection the main window makes before the article commands run.

#include "nomenclature/nomenclature.h"
#include "reflists/list_info.h"
#include "support/open_dossier.h"

#include <gtest/gtest.h>

// Objects: article 1 (section 10) in states 1, 1 and 3, plus one in state 9,
// which no cached state has; article 2 (section 10) in state 2; article 11
// (section 11) in state 1. Sheets: two of article 1, one of article 3.
inline const char* kArticleObjects =
    "insert into inventaire values(1,1,10,'2010-01-10',null,1,100.5,1,'S1','',1);"
    "insert into inventaire values(2,1,10,'2010-01-10',null,1,200,2,'S2','',1);"
    "insert into inventaire values(3,1,10,'2010-02-01','2012-05-05',1,1234567.25,3,'','',3);"
    "insert into inventaire values(4,1,10,'2010-02-01',null,1,50,3,'','',9);"
    "insert into inventaire values(5,2,10,'2010-03-01',null,1,75,1,'','',2);"
    "insert into inventaire values(6,11,11,'2010-03-01',null,1,30,1,'','',1);"
    "insert into articles_fiche_inventaire values(1,1,'2010-01-01',120,5,'',1,10.0,1);"
    "insert into articles_fiche_inventaire values(1,2,'2010-02-01',200,2,'',1,10.0,1);"
    "insert into articles_fiche_inventaire values(3,1,'2010-03-01',300,1,'',1,10.0,1);";

struct TArticleDossier {
    explicit TArticleDossier(const QString& more = {}) : d(QString::fromUtf8(kArticleObjects) + more)
    {
        EXPECT_EQ(d.result, 0) << "the fixture dossier did not open";
    }

    Tfdb& db() { return d.db; }
    TNomenclature& n() { return *d.db.Nomenclature; }

    // What a click on a rubrique of the tree does to the article list.
    void select(int code_rub)
    {
        TRubrique_Element* e = n().FindElement(code_rub);
        ASSERT_NE(e, nullptr) << "no rubrique " << code_rub;
        n().Current = e;
        db().RubriqueFilter = n().GetFilter(e);
        db().db_articles.SetFilter(db().RubriqueFilter);
        db().db_articles.SetFiltered(true);
        db().db_articles.First();
    }

    // Positions the article list on an article it shows.
    void go(int code_art) { ASSERT_TRUE(db().db_articles.FindKey({code_art})) << "article " << code_art; }

    bool cached(int code_art) { return db().ListInfo->ListArticle->FindCode(code_art) != nullptr; }
    qint64 count(const QString& sql) { return d.scalar(sql); }

    TOpenDossier d;
};
