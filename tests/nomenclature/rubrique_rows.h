#pragma once
// Dossiers whose rubriques are shaped by the test: the template's rows are
// replaced by a small tree written as SQL values
// (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar).

#include "nomenclature/nomenclature.h"
#include "support/open_dossier.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// SQLite SQL that leaves exactly these rows in rubriques.
inline QString RubriqueRows(const QString& values)
{
    return QStringLiteral("delete from rubriques;"
                          "insert into rubriques (code_rub,code_rub_parent,rub_ident,lib_fr,lib_ar) values ") +
           values + u';';
}

// An open copy of the template, prepared by SQL, with its nomenclature loaded.
struct TNomenclatureDossier {
    explicit TNomenclatureDossier(const QString& prepare = {}) : d(prepare)
    {
        EXPECT_EQ(d.result, 0) << "the fixture dossier did not open";
        n = std::make_unique<TNomenclature>(d.db.Database1, d.db.Langue);
    }

    TRubrique_Element* at(int code) const
    {
        TRubrique_Element* e = n->FindElement(code);
        EXPECT_NE(e, nullptr) << "no rubrique " << code;
        return e;
    }

    static std::vector<int> codes(const QList<TRubrique_Element*>& elements)
    {
        std::vector<int> out;
        for (const TRubrique_Element* e : elements) out.push_back(e->code_rub);
        return out;
    }
    static std::vector<int> codes(const std::vector<TRubrique_Element*>& elements)
    {
        return codes(QList<TRubrique_Element*>(elements.begin(), elements.end()));
    }

    TOpenDossier d;
    std::unique_ptr<TNomenclature> n;
};

inline std::vector<int> CodeRange(int first, int last)
{
    std::vector<int> out;
    for (int c = first; c <= last; ++c) out.push_back(c);
    return out;
}
