// The filter model: its three texts, that the dataset filter and the SQL
// condition select the same objects of a register, and how the register's
// filter combines with the section filter.

#include "reflists/list_info.h"
#include "search/refresh_inventaire.h"
#include "search/user_filter.h"
#include "support/open_dossier.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

QDate day(int d, int m, int y) { return QDate(y, m, d); }

// Ten objects: num_inv, code_rub, date_entree, date_sortie, code_provenance, code_affectation, code_etat.
const QString kObjects = QStringLiteral(
    "INSERT INTO inventaire (num_inv, code_art, code_rub, date_entree, date_sortie, code_provenance, code_affectation, code_etat) VALUES"
    " (1, 1, 10, '2019-12-31', NULL, 1, 3, 1),"
    " (2, 1, 10, '2020-01-01', NULL, 2, 3, 2),"
    " (3, 1, 10, '2020-02-01', '2020-12-31', 1, 1, 2),"
    " (4, 1, 10, '2020-06-15', '2021-01-01', 5, 3, 5),"
    " (5, 1, 11, '2020-12-31', NULL, 1, 7, 2),"
    " (6, 1, 11, '2021-01-01', '2021-03-10', 2, 7, 6),"
    " (7, 1, 0, NULL, NULL, NULL, NULL, NULL),"
    " (8, 1, 11, '2018-05-20', '2020-01-01', 1, 3, 6),"
    " (9, 1, 12, '2020-01-31', '2020-02-29', 6, 11, 1),"
    " (10, 1, 12, '2020-02-29', NULL, 1, 3, 2);");

using Setter = std::function<void(TUserFilterData&)>;
using NumSet = std::set<qint64>;

// The ten objects mix boundary days and one object (7) whose codes and dates are all NULL, so it
// passes only the empty filter.
class UserFilterTest : public ::testing::Test {
protected:
    TOpenDossier d{kObjects};
    TListInfo info{d.db.ReferenceSource()};
    TUserFilter filter{&info};

    void SetUp() override { ASSERT_EQ(d.result, 0); }

    // Filtering is switched on only for a non-empty text, so an empty filter walks every row of
    // the register.
    NumSet selectedByDataset()
    {
        TTable& t = d.db.db_inventaire;
        t.SetFilter(filter.FilterText());
        t.SetFiltered(!filter.FilterText().isEmpty());
        NumSet nums;
        for (t.First(); !t.Eof(); t.Next()) nums.insert(t.AsInteger(QStringLiteral("num_inv")));
        return nums;
    }

    // The where clause is added only when the condition is not empty.
    NumSet selectedBySql()
    {
        const QString where = filter.SqlWhere();
        auto q = d.db.GetQuery(QStringLiteral("select num_inv from inventaire") +
                               (where.isEmpty() ? QString() : QStringLiteral(" where ") + where));
        NumSet nums;
        // A failed query returns {-1}, a set no case expects, so a bad condition fails the
        // comparison instead of looking like an empty selection.
        if (!q) return {-1};
        for (q->First(); !q->Eof(); q->Next()) nums.insert(q->AsInteger(QStringLiteral("num_inv")));
        return nums;
    }
};

}  // namespace

// The dataset text compares dates as quoted dd/MM/yyyy strings, while the SQL builds a number
// year*10000+month*100+day: for 1 February 2020 that is 2020*10000+2*100+1 = 20200201.
TEST_F(UserFilterTest, EachCriterionAloneGivesOneTermInEachText)
{
    const struct {
        Setter set;
        const char* filterText;
        const char* sqlWhere;
        const char* description;
    } cases[] = {
        {[](auto& f) { f.code_affectation = 3; }, "(code_affectation=3)", "(code_affectation=3)",
         "AFFECTATION=ECONOMAT / المقتصدية"},
        {[](auto& f) { f.code_provenance = 5; }, "(code_provenance=5)", "(code_provenance=5)", "PROVENANCE=DON / هبة"},
        {[](auto& f) { f.code_etat = 2; }, "(code_etat=2)", "(code_etat=2)", "ETAT MATERIEL=BON ETAT / في حالة جيدة"},
        {[](auto& f) { f.date_entree_du = day(1, 2, 2020); }, "(date_entree>='01/02/2020')",
         "((year(date_entree)*10000+month(date_entree)*100+day(date_entree))>=20200201)", "DATE ENTREE >=01/02/2020"},
        {[](auto& f) { f.date_entree_au = day(31, 12, 2020); }, "(date_entree<='31/12/2020')",
         "((year(date_entree)*10000+month(date_entree)*100+day(date_entree))<=20201231)", "DATE ENTREE <=31/12/2020"},
        {[](auto& f) { f.date_sortie_du = day(5, 3, 2021); }, "(date_sortie>='05/03/2021')",
         "((year(date_sortie)*10000+month(date_sortie)*100+day(date_sortie))>=20210305)", "DATE SORTIE >=05/03/2021"},
        {[](auto& f) { f.date_sortie_au = day(31, 12, 1899); }, "(date_sortie<='31/12/1899')",
         "((year(date_sortie)*10000+month(date_sortie)*100+day(date_sortie))<=18991231)", "DATE SORTIE <=31/12/1899"},
        // Codes of 0 or below and days up to 30/12/1899 (day 0) set nothing.
        {[](auto& f) { f.code_etat = -1; }, "", "", ""},
        {[](auto& f) { f.date_entree_du = day(30, 12, 1899); }, "", "", ""},
        {[](auto& f) { f.date_sortie_au = day(1, 1, 1800); }, "", "", ""},
        {[](auto&) {}, "", "", ""},
    };
    // Reset before each case leaves only that case's criterion set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filterText);
        // The description uses the cached list labels, and an empty filter gives three empty
        // texts.
        filter.Reset();
        c.set(filter.Data);
        EXPECT_EQ(filter.FilterText(), QString::fromUtf8(c.filterText));
        EXPECT_EQ(filter.SqlWhere(), QString::fromUtf8(c.sqlWhere));
        EXPECT_EQ(filter.Description(), QString::fromUtf8(c.description));
    }
}

TEST_F(UserFilterTest, CriteriaAreJoinedInTheirFixedOrder)
{
    filter.Data.code_affectation = 3;
    filter.Data.date_entree_du = day(1, 2, 2020);
    // In the two filter texts the terms are joined by "and" with no spaces.
    EXPECT_EQ(filter.FilterText(), QStringLiteral("(code_affectation=3)and(date_entree>='01/02/2020')"));

    filter.Reset();
    filter.Data.code_etat = 2;
    filter.Data.date_sortie_au = day(31, 12, 2020);
    EXPECT_EQ(filter.SqlWhere(), QStringLiteral("(code_etat=2)and((year(date_sortie)*10000+month(date_sortie)*100+"
                                                "day(date_sortie))<=20201231)"));

    filter.Reset();
    filter.Data.date_entree_du = day(1, 1, 2020);
    filter.Data.date_entree_au = day(31, 12, 2020);
    // In the description the terms are joined by " & ".
    EXPECT_EQ(filter.Description(), QStringLiteral("DATE ENTREE >=01/01/2020 & DATE ENTREE <=31/12/2020"));

    // All seven, set in the reverse order, come out in the fixed one.
    TUserFilter all(&info);
    all.Data.date_sortie_au = day(2, 1, 2021);
    all.Data.date_sortie_du = day(1, 1, 2021);
    all.Data.date_entree_au = day(2, 1, 2020);
    all.Data.date_entree_du = day(1, 1, 2020);
    all.Data.code_etat = 1;
    all.Data.code_provenance = 5;
    all.Data.code_affectation = 99;  // not cached: nothing after the "="
    EXPECT_EQ(all.FilterText(), QStringLiteral("(code_affectation=99)and(code_provenance=5)and(code_etat=1)and"
                                               "(date_entree>='01/01/2020')and(date_entree<='02/01/2020')and"
                                               "(date_sortie>='01/01/2021')and(date_sortie<='02/01/2021')"));
    EXPECT_EQ(all.Description(), QStringLiteral("AFFECTATION= & PROVENANCE=DON / هبة & ETAT MATERIEL=NEUF / جديد & "
                                                "DATE ENTREE >=01/01/2020 & DATE ENTREE <=02/01/2020 & "
                                                "DATE SORTIE >=01/01/2021 & DATE SORTIE <=02/01/2021"));
    // The print filter takes a copy of the register's criteria.
    filter.Assign(all);
    EXPECT_EQ(filter.FilterText(), all.FilterText());
    all.Reset();
    EXPECT_EQ(all.FilterText() + all.SqlWhere() + all.Description(), QString());
    EXPECT_NE(filter.FilterText(), QString());
}

// Each case has to select the same objects through the dataset filter and through the SQL
// condition. Bounds include their own day, so an entry end on the first day of 2020 keeps object
// 2, and NULL dates or codes fail every condition.
TEST_F(UserFilterTest, DatasetFilterAndSqlConditionSelectTheSameObjects)
{
    const struct {
        Setter set;
        NumSet expected;
    } cases[] = {
        {[](auto&) {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {[](auto& f) { f.code_affectation = 3; }, {1, 2, 4, 8, 10}},
        {[](auto& f) { f.code_provenance = 1; }, {1, 3, 5, 8, 10}},
        {[](auto& f) { f.code_etat = 2; }, {2, 3, 5, 10}},
        {[](auto& f) { f.date_entree_du = day(1, 1, 2020); }, {2, 3, 4, 5, 6, 9, 10}},
        {[](auto& f) { f.date_entree_au = day(1, 1, 2020); }, {1, 2, 8}},
        {[](auto& f) {
             f.date_entree_du = day(1, 1, 2020);
             f.date_entree_au = day(31, 12, 2020);
         },
         {2, 3, 4, 5, 9, 10}},
        {[](auto& f) { f.date_sortie_du = day(31, 12, 2020); }, {3, 4, 6}},
        {[](auto& f) { f.date_sortie_au = day(29, 2, 2020); }, {8, 9}},
        {[](auto& f) {
             f.date_sortie_du = day(1, 1, 2020);
             f.date_sortie_au = day(31, 12, 2020);
         },
         {3, 8, 9}},
        {[](auto& f) {
             f.code_affectation = 3;
             f.code_etat = 2;
             f.date_entree_du = day(1, 1, 2020);
         },
         {2, 10}},
        {[](auto& f) {
             f.code_provenance = 1;
             f.code_etat = 2;
         },
         {3, 5, 10}},
        // A "from" later than its "to" is accepted and selects nothing.
        {[](auto& f) {
             f.date_entree_du = day(31, 12, 2020);
             f.date_entree_au = day(1, 1, 2020);
         },
         {}},
        {[](auto& f) { f.code_affectation = 99; }, {}},
    };
    for (const auto& c : cases) {
        filter.Reset();
        c.set(filter.Data);
        // The trace names the case through its dataset text.
        SCOPED_TRACE(filter.FilterText().toStdString());
        EXPECT_EQ(selectedByDataset(), c.expected);
        EXPECT_EQ(selectedBySql(), c.expected);
    }
}

// Refresh_inventaire puts the user filter first and the section filter after it, joined by "and".
// Filtering is on only when the joined text is not empty, and the record position goes back to 0
// each time.
TEST_F(UserFilterTest, RefreshInventaireCombinesTheUserAndSectionFilters)
{
    const struct {
        Setter set;
        const char* rubriqueFilter;
        const char* filter;
        bool filtered;
        int count;
    } cases[] = {
        {[](auto&) {}, "", "", false, 10},
        {[](auto&) {}, "(code_rub>0)", "(code_rub>0)", true, 9},
        {[](auto& f) { f.code_etat = 2; }, "", "(code_etat=2)", true, 4},
        {[](auto& f) { f.code_etat = 2; }, "(code_rub=10)", "(code_etat=2)and(code_rub=10)", true, 2},
        {[](auto&) {}, "", "", false, 10},
    };
    TTable& t = d.db.db_inventaire;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        filter.Reset();
        c.set(filter.Data);
        d.db.RubriqueFilter = QString::fromUtf8(c.rubriqueFilter);
        // The record is moved to the end first, so the check for RecNo 0 shows that the refresh
        // itself moved it back.
        t.Last();
        Refresh_inventaire(d.db.db_inventaire, d.db.RubriqueFilter, filter);
        EXPECT_EQ(t.Filter(), QString::fromUtf8(c.filter));
        EXPECT_EQ(t.Filtered(), c.filtered);
        EXPECT_EQ(t.RecordCount(), c.count);
        EXPECT_EQ(t.RecNo(), 0);
    }

    // The same filter applied again reads the register afresh.
    filter.Data.code_etat = 2;
    Refresh_inventaire(d.db.db_inventaire, d.db.RubriqueFilter, filter);
    d.exec(QStringLiteral("insert into inventaire (num_inv, code_art, code_rub, code_etat) values (11, 1, 10, 2)"));
    Refresh_inventaire(d.db.db_inventaire, d.db.RubriqueFilter, filter);
    EXPECT_EQ(t.RecordCount(), 5);
}
