/*
 * Builds and starts the prints. Each print operation makes its own container, picks the French or
 * Arabic definition and builds the query. StartReport then checks the definition, the database and
 * the first row before handing the rows, the definition and a new page set to a generator. The
 * returned run owns all of them, and nothing is laid out until the generator is driven.
 */
#include "reports/print_operations.h"

#include "common/interaction.h"
#include "data/engine.h"
#include "reports/common_page.h"
#include "reports/register_reports.h"
#include "search/user_filter.h"

namespace {

// Reads the first row ahead, so that an empty result is known before any
// page is laid out, then hands the rows over as if it had not.
class TPeekedRowSource final : public TRowSource {
public:
    // m_rows is declared before m_first, so it is set before the first row is read here.
    explicit TPeekedRowSource(std::unique_ptr<TRowSource> rows) : m_rows(std::move(rows)), m_first(m_rows->Next()) {}
    bool HasRows() const { return m_first; }
    bool Next() override
    {
        // The first call gives the peeked result without moving on. Value and FieldNames read the
        // inner source, which still stands on that first row.
        if (m_pending) {
            m_pending = false;
            return m_first;
        }
        return m_rows->Next();
    }
    QStringList FieldNames() const override { return m_rows->FieldNames(); }
    QVariant Value(int column) const override { return m_rows->Value(column); }

private:
    std::unique_ptr<TRowSource> m_rows;
    bool m_first;
    bool m_pending = true;
};

}  // namespace

std::unique_ptr<TReportRun> StartReport(std::unique_ptr<TFprn> fprn, const QString& reportName, const QString& sql)
{
    auto run = std::make_unique<TReportRun>();
    run->report = fprn->Report(reportName);
    // When this returns null, the container, and with it the definition, is destroyed.
    if (!run->report || !fprn->Input().db) return nullptr;
    std::unique_ptr<TPeekedRowSource> rows;
    try {
        rows = std::make_unique<TPeekedRowSource>(OpenRowSource(*fprn->Input().db, sql));
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        return nullptr;
    }
    if (!rows->HasRows()) {
        MessageBox(kNothingToPrint, kNothingToPrintCaption, TMsgIcon::Warning);
        return nullptr;
    }
    // The definition pointer was taken from the container before this move. The container is moved
    // as a pointer, so the definition stays where it is.
    run->fprn = std::move(fprn);
    run->pages = std::make_unique<TPageSet>();
    run->generator = std::make_unique<TReportGenerator>(*run->report, std::move(rows), *run->pages);
    return run;
}

QString RegistreSql(const TUserFilter& printFilter)
{
    const QString where = printFilter.SqlWhere();
    // With no filter condition, the query has no where clause and lists every object.
    return QStringLiteral(" SELECT * FROM inventaire") + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where) +
           QStringLiteral(" ORDER BY num_inv");
}

QString ListeObjetsSql(int codeEtat)
{
    // The state code enters the query as a formatted integer, so only digits and a sign reach the
    // text.
    return QStringLiteral(" SELECT * FROM inventaire where code_etat=") + QString::number(codeEtat) +
           QStringLiteral(" ORDER BY num_inv");
}

std::unique_ptr<TReportRun> ImprimerRegistre(const TPrintInput& input, const TUserFilter& printFilter)
{
    auto fprn = std::make_unique<TFprn>(input);
    const QString name = fprn->Arabic() ? register_reports::kRegistreAr : register_reports::kRegistreFr;
    return StartReport(std::move(fprn), name, RegistreSql(printFilter));
}

std::unique_ptr<TReportRun> ImprimerListeObjets(const TPrintInput& input, int codeEtat)
{
    auto fprn = std::make_unique<TFprn>(input);
    const QString name = fprn->Arabic() ? register_reports::kListeObjetsAr : register_reports::kListeObjetsFr;
    TReportDefinition* report = fprn->Report(name);
    report->title = ListeObjetsTitle(*fprn, codeEtat);
    // The title goes on the definition and also into the page's title element, before generation
    // reads either.
    report->Element(common_page::kTitle)->text = report->title;
    return StartReport(std::move(fprn), name, ListeObjetsSql(codeEtat));
}
