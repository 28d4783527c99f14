/*
 * Tfdb holds the dossier's connection, its tables and queries, and state that must follow the
 * connection. The constructor wires the connection's login, after-connect and after-disconnect
 * hooks and binds the calculated label columns. After a connection, ListInfo and both user filters
 * are created; after a disconnection, they and the nomenclature are freed. Members lists the named
 * parts that the connection routine walks in order, opening each one that has a table. Loadoptions
 * reads the options after each opening, and Saveoptions writes them back only when they differ
 * from what was last read or written.
 */
#include "dossier/fdb.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "common/sql_text.h"
#include "dossier/history_columns.h"
#include "nomenclature/nomenclature.h"
#include "reflists/list_info.h"
#include "reflists/register_columns.h"
#include "search/refresh_inventaire.h"
#include "search/user_filter.h"

Tfdb::Tfdb(QObject* parent) : QObject(parent)
{
    Database1.AliasName = QStringLiteral("DBTOLVANE");
    Database1.OnLogin = [this](QStringList& params) { Database1Login(params); };
    Database1.AfterConnect = [this] { Database1AfterConnect(); };
    Database1.AfterDisconnect = [this] { Database1AfterDisconnect(); };

    db_inventaire2.setObjectName(QStringLiteral("db_inventaire2"));
    // The second register view shows nothing until the article editor sets its own filter.
    db_inventaire2.SetFilter(QStringLiteral("code_art=0"));
    db_inventaire2.SetFiltered(true);
    QPrint.setObjectName(QStringLiteral("QPrint"));
    Query1.setObjectName(QStringLiteral("Query1"));
    // The columns are bound once at construction. They read ListInfo when a cell is computed, and
    // ListInfo exists only while connected.
    BindCalculatedColumns();
    BindRecordRules();
}

Tfdb::~Tfdb()
{
    try {
        Database1.Close();
    } catch (...) {
        IgnoreError(TOLVANE_WHERE);
    }
}

QList<TOwnerMember> Tfdb::Members()
{
    // The list order is the order in which tables open and progress advances. Entries without a
    // table still count as a step but open nothing.
    return {
        {QStringLiteral("Database1")},
        {QStringLiteral("Session1")},
        {QStringLiteral("db_rubriques"), &db_rubriques},
        {QStringLiteral("db_articles"), &db_articles},
        {QStringLiteral("db_affectations"), &db_affectations},
        {QStringLiteral("db_inventaire"), &db_inventaire},
        {QStringLiteral("db_etats"), &db_etats},
        {QStringLiteral("db_inventaire2"), &db_inventaire2},
        {QStringLiteral("QPrint")},
        {QStringLiteral("db_provenances"), &db_provenances},
        {QStringLiteral("Query1")},
        {QStringLiteral("db_articles_fiche_inventaire"), &db_articles_fiche_inventaire},
        // The data sources the grids were once bound through: none is an object
        // any more, but the connection still counts them, so that its progress
        // advances in the same steps.
        {QStringLiteral("ds_rubriques")},
        {QStringLiteral("ds_articles")},
        {QStringLiteral("ds_affectations")},
        {QStringLiteral("ds_inventaire")},
        {QStringLiteral("ds_etats")},
        {QStringLiteral("ds_inventaire2")},
        {QStringLiteral("ds_provenances")},
        {QStringLiteral("DataSource1")},
        {QStringLiteral("ds_articles_fiche_inventaire")},
    };
}

void Tfdb::BindCalculatedColumns()
{
    // Label columns of the register read only the in-memory caches: a grid cell never costs a query.
    const auto column = [this](QString (*text)(const TListInfo*, const TRecordView&)) {
        // ListInfo is read at each call rather than captured, so cells use the ListInfo of the
        // current connection.
        return [this, text](const TRecordView& r) { return QVariant(text(ListInfo.get(), r)); };
    };
    db_inventaire.AddCalcField(QStringLiteral("article"), column(&ArticleColumnText));
    db_inventaire.AddCalcField(QStringLiteral("affectation"), column(&AffectationColumnText));
    db_inventaire.AddCalcField(QStringLiteral("lib_etat"), column(&EtatColumnText));
    db_inventaire.AddCalcField(QStringLiteral("lib_provenance"), column(&ProvenanceColumnText));
    db_inventaire2.AddCalcField(QStringLiteral("affectation"), column(&AffectationColumnText));
    db_inventaire2.AddCalcField(QStringLiteral("lib_etat"), column(&EtatColumnText));
    const auto history = [this](QString (*text)(const Tfdb&, const TRecordView&)) {
        return [this, text](const TRecordView& r) { return QVariant(text(*this, r)); };
    };
    Query1.AddCalcField(QStringLiteral("xarticle"), history(&HistoryArticleText));
    Query1.AddCalcField(QStringLiteral("xprovenance"), history(&HistoryProvenanceText));
    Query1.AddCalcField(QStringLiteral("xaffectation"), history(&HistoryAffectationText));
    Query1.AddCalcField(QStringLiteral("xetat"), history(&HistoryEtatText));
    db_articles_fiche_inventaire.AddCalcField(QStringLiteral("num_inv_du"), [](const TRecordView& r) {
        return QVariant(QString::number(r.Int(QStringLiteral("num_inv_initial"))));
    });
    db_articles_fiche_inventaire.AddCalcField(QStringLiteral("num_inv_au"), [](const TRecordView& r) {
        // num_inv_au is the last number of the range: num_inv_initial 120 with nombre 5 gives 124,
        // and with nombre 0 gives 119.
        return QVariant(QString::number(r.Int(QStringLiteral("num_inv_initial")) + r.Int(QStringLiteral("nombre")) - 1));
    });
}

std::unique_ptr<TQuery> Tfdb::GetQuery(const QString& sql) { return OpenQuery(Database1, sql); }

void Tfdb::FreeQuery(std::unique_ptr<TQuery>& query) { ::FreeQuery(query); }

bool Tfdb::SaveDataSet(TTable& table, bool accept)
{
    // On a read-only connection, nothing is posted, cancelled or refreshed, and the result is
    // false.
    if (Database1.IsReadOnly()) return false;
    bool result = accept;
    const auto pending = [&table] {
        return table.State() == TDataSetState::Edit || table.State() == TDataSetState::Insert;
    };
    if (accept && pending()) {
        try {
            table.Post();
        } catch (const SqlError& e) {
            ShowMessage(QStringLiteral(" --- :") + e.message());
        }
    }
    // A failed Post leaves the record in Edit or Insert, so it is cancelled here and the result
    // becomes false. With accept false, any pending edit is cancelled the same way.
    if (pending()) {
        try {
            table.Cancel();
        } catch (...) {
            IgnoreError(TOLVANE_WHERE);
        }
        result = false;
    }
    try {
        // The table is refreshed in every case so that it shows the stored rows.
        table.Refresh();
    } catch (...) {
        IgnoreError(TOLVANE_WHERE);
    }
    return result;
}

void Tfdb::Update_code_rub_of_inventaire(int code_art)
{
    QString sql = QStringLiteral(
        " UPDATE inventaire, articles SET inventaire.code_rub = articles.code_rub WHERE "
        "articles.code_art=inventaire.code_art ");
    // A code_art of 0 updates every register row; 42 restricts the update to article 42.
    if (code_art != 0) sql += QStringLiteral(" and inventaire.code_art=") + QString::number(code_art);
    // Only rows whose section differs are written.
    sql += QStringLiteral(" And articles.code_rub<>inventaire.code_rub;");
    try {
        Database1.Execute(sql);
    } catch (const SqlError& e) {
        ShowMessage(e.message());
    }
    try {
        db_inventaire.Refresh();
    } catch (...) {
        IgnoreError(TOLVANE_WHERE);
    }
}

int Tfdb::refresh_dernier_num_invent()
{
    DernierNumInv = 0;
    DernierNumInv = MaxOf(QStringLiteral("select max(num_inv) as new from inventaire"));
    return DernierNumInv;
}

void Tfdb::Loadoptions()
{
    // The defaults are set first, so an empty options table or a failed query leaves them in
    // effect.
    Langue = QStringLiteral("FR");
    HistoriqueEnabled = true;
    auto q = GetQuery(QStringLiteral("select * from options"));
    if (q) {
        try {
            if (!q->IsEmpty()) {
                // A missing column is raised as an SqlError to reach the catch. A missing langue
                // therefore also leaves enabled_historique at its default.
                if (!q->HasField(QStringLiteral("langue"))) throw SqlError(QStringLiteral("langue"));
                Langue = q->AsString(QStringLiteral("langue"));
                if (!q->HasField(QStringLiteral("enabled_historique")))
                    throw SqlError(QStringLiteral("enabled_historique"));
                // Only exactly 1 enables the history; 0 or 2 disable it.
                HistoriqueEnabled = q->Value(QStringLiteral("enabled_historique")).toLongLong() == 1;
            }
        } catch (const SqlError& e) {
            // A column that cannot be read leaves it, and the ones after it, at their defaults.
            IgnoreError(e, TOLVANE_WHERE);
        }
        FreeQuery(q);
    }
    // The loaded values, even defaults, become the reference, so Saveoptions writes nothing until
    // one of them changes.
    m_storedLangue = Langue;
    m_storedHistorique = HistoriqueEnabled;
}

void Tfdb::Saveoptions()
{
    QStringList changes;
    if (Langue != m_storedLangue) changes << QStringLiteral("langue=") + SqlQuote(Langue);
    if (HistoriqueEnabled != m_storedHistorique)
        changes << QStringLiteral("enabled_historique=") + (HistoriqueEnabled ? QStringLiteral("1") : QStringLiteral("0"));
    if (changes.isEmpty()) return;
    try {
        // The update has no where clause, so every row of options gets the changes.
        Database1.Execute(QStringLiteral("update options set ") + changes.join(u','));
        // The reference values move only after a successful write, so a failed save is tried again
        // on the next call.
        m_storedLangue = Langue;
        m_storedHistorique = HistoriqueEnabled;
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}

void Tfdb::Database1Login(QStringList& params)
{
    // A dossier file carries no engine password: SQLite has none, so the login
    // supplies nothing the engine needs. The parameter list is emptied as the
    // connection expects.
    params.clear();
}

void Tfdb::Database1AfterConnect()
{
    RubriqueFilter.clear();
    // The section supplier gives the code_rub of the nomenclature's current node, or 0 when there
    // is no nomenclature or no current node.
    ListInfo = std::make_unique<TListInfo>(ReferenceSource(), [this] {
        return Nomenclature && Nomenclature->Current ? Nomenclature->Current->code_rub : 0;
    });
    UserFilter = std::make_unique<TUserFilter>(ListInfo.get());
    PrintFilter = std::make_unique<TUserFilter>(ListInfo.get());
}

void Tfdb::Database1AfterDisconnect()
{
    UserFilter.reset();
    PrintFilter.reset();
    ListInfo.reset();
    Nomenclature.reset();
}

void Tfdb::TablesOpening()
{
    // Without OpenAtTreeRoot, the tables open with whatever filter they already had.
    if (!OpenAtTreeRoot) return;
    // The same filter the tree's root applies (ApplyRubriqueFilter), set while the tables are still closed.
    const TNomenclature tree(Database1, Langue);
    RubriqueFilter = tree.GetFilter(tree.Root());
    db_articles.SetFilter(RubriqueFilter);
    db_articles.SetFiltered(true);
    // This relies on UserFilter, which the after-connect hook created.
    Refresh_inventaire();
}

void Tfdb::BuildNomenclature() { Nomenclature = std::make_unique<TNomenclature>(Database1, Langue); }

void Tfdb::Refresh_inventaire()
{
    // Before a connection there is no UserFilter, and the register is left as it is.
    if (UserFilter) ::Refresh_inventaire(db_inventaire, RubriqueFilter, *UserFilter);
}

bool DossierOpen(const Tfdb* db)
{
    try {
        // A null pointer, or an exception from Connected, counts as no open dossier.
        return db && db->Connected();
    } catch (...) {
        return false;
    }
}
