#pragma once
// The data module: the one place where the open dossier lives in memory. It
// owns the connection, one table dataset per table, the shared queries, and
// the values many screens read. One instance, fdb, lives for the whole run and
// is connected and disconnected many times.

#include "data/database.h"
#include "data/query.h"
#include "data/table.h"
#include "reflists/reference_source.h"

#include <QObject>

#include <memory>

class Tfdb;
class TListInfo;
class TNomenclature;
class TUserFilter;

// A member of the data module as the connection routine walks them, in declaration order.
struct TOwnerMember {
    QString name;
    TTable* table = nullptr;  // set for the table datasets, which the connection opens
};

// What the connection routine needs of its owner.
class TDossierOwner {
public:
    virtual ~TDossierOwner() = default;
    virtual TSession* FindSession() = 0;
    virtual TDatabase* FindDatabase() = 0;
    virtual QList<TOwnerMember> Members() = 0;
    // Called once the dossier is connected and accepted, just before the table datasets open.
    virtual void TablesOpening() {}
};

class Tfdb : public QObject, public TDossierOwner {
    Q_OBJECT
public:
    explicit Tfdb(QObject* parent = nullptr);
    ~Tfdb() override;

    TDatabase Database1;
    TSession Session1{&Database1};
    TTable db_rubriques{&Database1, QStringLiteral("rubriques"), {QStringLiteral("code_rub")}};
    TTable db_articles{&Database1, QStringLiteral("articles"), {QStringLiteral("code_art")}};
    TTable db_affectations{&Database1, QStringLiteral("affectations"), {QStringLiteral("code_affectation")}};
    TTable db_inventaire{&Database1, QStringLiteral("inventaire"), {QStringLiteral("num_inv")}};
    TTable db_etats{&Database1, QStringLiteral("etats"), {QStringLiteral("code_etat")}};
    TTable db_inventaire2{&Database1, QStringLiteral("inventaire"), {QStringLiteral("num_inv")}};
    TQuery QPrint{&Database1};
    TTable db_provenances{&Database1, QStringLiteral("provenances"), {QStringLiteral("code_provenance")}};
    TQuery Query1{&Database1};
    TTable db_articles_fiche_inventaire{&Database1, QStringLiteral("articles_fiche_inventaire"),
                                        {QStringLiteral("code_art"), QStringLiteral("num_ficheinv")}};

    // Members that live with the open dossier: the rubrique tree (built by the
    // connect command), the reference caches and the two filters (created
    // after connecting, destroyed after disconnecting).
    std::unique_ptr<TNomenclature> Nomenclature;
    std::unique_ptr<TListInfo> ListInfo;
    std::unique_ptr<TUserFilter> UserFilter;
    std::unique_ptr<TUserFilter> PrintFilter;

    // Values that live with the open dossier.
    QString DossierPath;
    QString RubriqueFilter;
    int DernierNumInv = 0;
    QString Langue = QStringLiteral("FR");
    bool HistoriqueEnabled = true;

    // TDossierOwner
    TSession* FindSession() override { return &Session1; }
    TDatabase* FindDatabase() override { return &Database1; }
    QList<TOwnerMember> Members() override;
    void TablesOpening() override;

    // Set by the desktop, whose tree selects its root as soon as the dossier
    // opens: the articles and the register then open filtered as that
    // selection filters them, and the register's keys are read once, not
    // once unfiltered and again at the selection.
    bool OpenAtTreeRoot = false;

    bool Connected() const { return Database1.Connected(); }

    // What the reference caches read from: this dossier's database, language and reference tables.
    TReferenceSource ReferenceSource() { return {Database1, Langue, db_etats, db_affectations, db_provenances}; }

    // A query opened on the dossier, or null when it cannot be opened (no message).
    std::unique_ptr<TQuery> GetQuery(const QString& sql);
    static void FreeQuery(std::unique_ptr<TQuery>& query);

    // Ends a pending change of a table after an editor closed.
    bool SaveDataSet(TTable& table, bool accept);

    // Re-applies the register's filter and the section filter to db_inventaire.
    void Refresh_inventaire();
    // Builds the nomenclature of the open dossier (the connect command, after the tables open).
    void BuildNomenclature();

    // Copies the articles' rubriques into their objects; 0 means every article.
    void Update_code_rub_of_inventaire(int code_art);
    // Reloads and returns the highest inventory number of the whole register.
    int refresh_dernier_num_invent();

    // Reads the options row into Langue and HistoriqueEnabled.
    void Loadoptions();
    // Writes back only the options this program changed since they were read,
    // so that a change made to the row by another program is not undone.
    void Saveoptions();

    // Connection events of Database1.
    void Database1Login(QStringList& params);
    void Database1AfterConnect();
    void Database1AfterDisconnect();

    // Record rules of the tables (numbering, defaults, rubrique copy, caches).
    void db_rubriquesNewRecord(TTable& t);
    void db_articlesNewRecord(TTable& t);
    void db_affectationsNewRecord(TTable& t);
    void db_etatsNewRecord(TTable& t);
    void db_provenancesNewRecord(TTable& t);
    void db_inventaireNewRecord(TTable& t);
    void db_articles_fiche_inventaireNewRecord(TTable& t);
    void db_inventaireBeforePost(TTable& t);
    void db_inventaireAfterPost(TTable& t);
    void db_inventaireAfterDelete(TTable& t);
    void db_articlesAfterPost(TTable& t);
    void db_articlesAfterDelete(TTable& t);

private:
    void BindCalculatedColumns();
    void BindRecordRules();
    // The largest value of a column read with "select max(...) as new ...", 0 when none can be read.
    int MaxOf(const QString& sql);

    // The options as the row held them when read or last written.
    QString m_storedLangue = QStringLiteral("FR");
    bool m_storedHistorique = true;
};

// Whether db is given and its dossier open; an engine that cannot answer counts as closed.
bool DossierOpen(const Tfdb* db);
