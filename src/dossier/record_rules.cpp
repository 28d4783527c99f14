// The rules the tables run whenever a screen adds, posts or deletes a row:
// every new row receives its code and its defaults, every object takes the
// rubrique of its article, and the highest number and the article cache
// follow each change. Screens never compute codes themselves.

#include "dossier/fdb.h"
#include "nomenclature/nomenclature.h"
#include "reflists/list_info.h"
#include "search/user_filter.h"

#include <QDate>

namespace {

void setEmptyTexts(TTable& t, std::initializer_list<const char*> fields)
{
    for (const char* f : fields) t.SetValue(QString::fromLatin1(f), QString());
}

}  // namespace

void Tfdb::BindRecordRules()
{
    db_rubriques.OnNewRecord = [this](TTable& t) { db_rubriquesNewRecord(t); };
    db_articles.OnNewRecord = [this](TTable& t) { db_articlesNewRecord(t); };
    db_affectations.OnNewRecord = [this](TTable& t) { db_affectationsNewRecord(t); };
    db_etats.OnNewRecord = [this](TTable& t) { db_etatsNewRecord(t); };
    db_provenances.OnNewRecord = [this](TTable& t) { db_provenancesNewRecord(t); };
    db_inventaire.OnNewRecord = [this](TTable& t) { db_inventaireNewRecord(t); };
    db_articles_fiche_inventaire.OnNewRecord = [this](TTable& t) { db_articles_fiche_inventaireNewRecord(t); };
    db_inventaire.BeforePost = [this](TTable& t) { db_inventaireBeforePost(t); };
    db_inventaire.AfterPost = [this](TTable& t) { db_inventaireAfterPost(t); };
    db_inventaire.AfterDelete = [this](TTable& t) { db_inventaireAfterDelete(t); };
    db_articles.AfterPost = [this](TTable& t) { db_articlesAfterPost(t); };
    db_articles.AfterDelete = [this](TTable& t) { db_articlesAfterDelete(t); };
}

int Tfdb::MaxOf(const QString& sql)
{
    auto q = GetQuery(sql);
    int value = 0;
    if (q && !q->IsEmpty()) {
        bool ok = false;
        const int n = q->Value(QStringLiteral("new")).toInt(&ok);
        if (ok) value = n;
    }
    FreeQuery(q);
    return value;
}

void Tfdb::db_rubriquesNewRecord(TTable& t)
{
    t.SetValue(QStringLiteral("code_rub"), MaxOf(QStringLiteral("select max(code_rub) as new from rubriques")) + 1);
    t.SetValue(QStringLiteral("code_rub_parent"), 0);
    setEmptyTexts(t, {"lib_fr", "lib_ar", "rub_ident"});
}

void Tfdb::db_articlesNewRecord(TTable& t)
{
    t.SetValue(QStringLiteral("code_art"), MaxOf(QStringLiteral("select max(code_art) as new from articles")) + 1);
    // A new article goes to a rubrique without children: the first leaf under the tree's selection.
    const TRubrique_Element* leaf = Nomenclature ? TNomenclature::FirstLeaf(Nomenclature->Current) : nullptr;
    t.SetValue(QStringLiteral("code_rub"), leaf ? leaf->code_rub : 0);
    setEmptyTexts(t, {"lib_fr", "lib_ar"});
}

void Tfdb::db_affectationsNewRecord(TTable& t)
{
    t.SetValue(QStringLiteral("code_affectation"),
               MaxOf(QStringLiteral("select max(code_affectation) as new from affectations")) + 1);
    setEmptyTexts(t, {"lib_fr", "lib_ar"});
}

void Tfdb::db_etatsNewRecord(TTable& t)
{
    t.SetValue(QStringLiteral("code_etat"), MaxOf(QStringLiteral("select max(code_etat) as new from etats")) + 1);
    setEmptyTexts(t, {"lib_fr", "lib_ar"});
}

void Tfdb::db_provenancesNewRecord(TTable& t)
{
    t.SetValue(QStringLiteral("code_provenance"),
               MaxOf(QStringLiteral("select max(code_provenance) as new from provenances")) + 1);
    setEmptyTexts(t, {"lib_fr", "lib_ar"});
}

void Tfdb::db_inventaireNewRecord(TTable& t)
{
    t.SetValue(QStringLiteral("num_inv"), refresh_dernier_num_invent() + 1);
    // The current article; empty when the articles table has no current row.
    QVariant article;
    if (db_articles.Active() && db_articles.RecNo() >= 0) {
        try {
            article = db_articles.AsInteger(QStringLiteral("code_art"));
        } catch (const SqlError&) {
            article = 0;
        }
    }
    t.SetValue(QStringLiteral("code_art"), article);
    t.SetValue(QStringLiteral("code_rub"), 0);
    // The register filter gives its criteria to the objects typed while it is on.
    const TUserFilterData f = UserFilter ? UserFilter->Data : TUserFilterData();
    t.SetValue(QStringLiteral("date_entree"), DateBoundSet(f.date_entree_du) ? f.date_entree_du : QDate::currentDate());
    t.SetValue(QStringLiteral("code_affectation"), f.code_affectation > 0 ? f.code_affectation : 1);
    const bool anyProvenance = ListInfo && ListInfo->ListProvenance && ListInfo->ListProvenance->Count() > 0;
    t.SetValue(QStringLiteral("code_provenance"), f.code_provenance != 0 ? f.code_provenance : anyProvenance ? 1 : 0);
    t.SetValue(QStringLiteral("valeur"), 0.0);
    setEmptyTexts(t, {"num_serie", "obs"});
    t.SetValue(QStringLiteral("code_etat"), f.code_etat > 0 ? f.code_etat : 1);
}

void Tfdb::db_articles_fiche_inventaireNewRecord(TTable& t)
{
    // Sheets are numbered per article; without a current article the append is refused.
    const qint64 article = db_articles.AsInteger(QStringLiteral("code_art"));
    t.SetValue(QStringLiteral("code_art"), article);
    t.SetValue(QStringLiteral("num_ficheinv"),
               MaxOf(QStringLiteral("select max(num_ficheinv) as new from articles_fiche_inventaire where code_art=") +
                     QString::number(article)) +
                   1);
    t.SetValue(QStringLiteral("num_inv_initial"),
               MaxOf(QStringLiteral("select max(num_inv) as new from inventaire")) + 1);
    t.SetValue(QStringLiteral("date_entree"), QDate::currentDate());
    t.SetValue(QStringLiteral("nombre"), 1);
    t.SetValue(QStringLiteral("Caract"), QString());
    t.SetValue(QStringLiteral("valeur"), 0.0);
    t.SetValue(QStringLiteral("code_provenance"), 1);
    t.SetValue(QStringLiteral("code_affectation"), 1);
}

void Tfdb::db_inventaireBeforePost(TTable& t)
{
    // An empty article cannot be read as a number: the post is refused with that error.
    const qint64 article = t.AsInteger(QStringLiteral("code_art"));
    auto q = GetQuery(QStringLiteral("select code_art,code_rub from articles where code_art=") + QString::number(article));
    if (q && !q->IsEmpty()) {
        bool ok = false;
        const int rub = q->Value(QStringLiteral("code_rub")).toInt(&ok);
        if (ok && rub != 0) t.SetValue(QStringLiteral("code_rub"), rub);
    }
    FreeQuery(q);
}

void Tfdb::db_inventaireAfterPost(TTable&) { refresh_dernier_num_invent(); }
void Tfdb::db_inventaireAfterDelete(TTable&) { refresh_dernier_num_invent(); }

void Tfdb::db_articlesAfterPost(TTable&)
{
    if (ListInfo) ListInfo->ReloadArticles();
}

void Tfdb::db_articlesAfterDelete(TTable&)
{
    if (ListInfo) ListInfo->ReloadArticles();
}
