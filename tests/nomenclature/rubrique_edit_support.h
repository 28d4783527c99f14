#pragma once
// What the tests of the rubrique commands share: an open dossier with its
// nomenclature, scripted editors, and the check that the tree in memory (and
// the one shown) is the tree a reload of the rubriques table gives.

#include "dossier/fdb.h"
#include "nomenclature/nomenclature.h"
#include "dossier/rubrique_commands.h"
#include "nomenclature/ui/rubrique_tree.h"
#include "support/open_dossier.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

// One element as a reload would give it: its place in the tree and its row.
struct TShapeRow {
    int depth = 0;
    int code = 0;
    int parent = 0;
    QString ident, fr, ar;
    bool operator==(const TShapeRow& o) const
    {
        return std::tie(depth, code, parent, ident, fr, ar) == std::tie(o.depth, o.code, o.parent, o.ident, o.fr, o.ar);
    }
};

inline std::ostream& operator<<(std::ostream& os, const TShapeRow& r)
{
    return os << QString(r.depth * 2, u' ').toStdString() << r.code << " (parent " << r.parent << ") "
              << r.ident.toStdString() << " " << r.fr.toStdString();
}

// The tree reachable from the top element in pre-order.
inline std::vector<TShapeRow> ShapeOf(const TNomenclature& n)
{
    std::vector<TShapeRow> rows;
    for (const TRubrique_Element* e : n.TreeOrder())
        rows.push_back({n.GetLevel(e), e->code_rub, e->code_rub_parent, e->rub_ident, e->lib_fr, e->lib_ar});
    return rows;
}

// The nodes of a view in pre-order: depth, code and caption.
inline std::vector<std::tuple<int, int, QString>> ShapeOf(QTreeWidget& view)
{
    std::vector<std::tuple<int, int, QString>> rows;
    std::vector<std::pair<QTreeWidgetItem*, int>> stack;
    for (int i = view.topLevelItemCount() - 1; i >= 0; --i) stack.push_back({view.topLevelItem(i), 0});
    while (!stack.empty()) {
        auto [item, depth] = stack.back();
        stack.pop_back();
        const TRubrique_Element* e = ElementOfItem(item);
        rows.emplace_back(depth, e ? e->code_rub : -1, item->text(0));
        for (int i = item->childCount() - 1; i >= 0; --i) stack.push_back({item->child(i), depth + 1});
    }
    return rows;
}

// The data module's nomenclature against a fresh one loaded from the table:
// same tree, same rows, same elements, every shown element found by its code.
inline void ExpectSameAsReload(Tfdb& db)
{
    ASSERT_TRUE(db.Nomenclature);
    const TNomenclature& shown = *db.Nomenclature;
    TNomenclature reloaded(db.Database1, db.Langue);
    EXPECT_EQ(ShapeOf(shown), ShapeOf(reloaded));
    EXPECT_EQ(shown.Elements().size(), reloaded.Elements().size());
    for (TRubrique_Element* e : shown.TreeOrder()) {
        EXPECT_EQ(shown.FindElement(e->code_rub), e) << "code " << e->code_rub;
        for (const TRubrique_Element* c : e->Children) EXPECT_EQ(c->Parent, e);
    }
}

// The view against a view filled from a fresh load of the table.
inline void ExpectViewSameAsReload(Tfdb& db, QTreeWidget& view)
{
    ExpectSameAsReload(db);
    TNomenclature reloaded(db.Database1, db.Langue);
    QTreeWidget fresh;
    FillTreeView(reloaded, &fresh);
    EXPECT_EQ(ShapeOf(view), ShapeOf(fresh));
}

// Editors standing in for the window: one types the three texts and accepts,
// the other is cancelled.
inline TRubriqueEditor Typing(const QString& ident, const QString& fr, const QString& ar)
{
    return [=](TTable& t) {
        t.SetValue(QStringLiteral("rub_ident"), ident);
        t.SetValue(QStringLiteral("lib_fr"), fr);
        t.SetValue(QStringLiteral("lib_ar"), ar);
        return true;
    };
}

inline TRubriqueEditor Cancelled()
{
    return [](TTable&) { return false; };
}

// An open copy of the template, prepared by SQL, with the data module's nomenclature.
struct TRubriqueDossier {
    explicit TRubriqueDossier(const QString& prepare = {}) : d(prepare)
    {
        EXPECT_EQ(d.result, 0) << "the fixture dossier did not open";
    }

    TNomenclature& n() { return *d.db.Nomenclature; }
    TRubrique_Element* at(int code)
    {
        TRubrique_Element* e = n().FindElement(code);
        EXPECT_NE(e, nullptr) << "no rubrique " << code;
        return e;
    }
    std::vector<int> children(int code)
    {
        std::vector<int> out;
        for (const TRubrique_Element* c : at(code)->Children) out.push_back(c->code_rub);
        return out;
    }
    TRubriqueCommands commands(TRubriqueEditor editor = {}) { return TRubriqueCommands(d.db, std::move(editor)); }
    qint64 scalar(const QString& sql) { return d.scalar(sql); }
    // Every rubriques row, for checking that a refused command wrote nothing.
    QString rows()
    {
        auto c = d.db.Database1.Engine().query(
            QStringLiteral("select group_concat(code_rub||':'||ifnull(code_rub_parent,'')||':'||ifnull(rub_ident,'')||"
                           "':'||ifnull(lib_fr,''), ';') from (select * from rubriques order by code_rub)"));
        return c->next() ? c->value(0).toString() : QString();
    }

    TOpenDossier d;
};
