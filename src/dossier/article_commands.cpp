#include "dossier/article_commands.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "common/montant.h"
#include "dossier/fdb.h"
#include "nomenclature/nomenclature.h"
#include "reflists/list_info.h"

#include <algorithm>

namespace {

bool editing(const TTable& table)
{
    return table.State() == TDataSetState::Edit || table.State() == TDataSetState::Insert;
}

// Refreshes a view after a change made behind it; a failure leaves it as it was.
void refresh(TTable& table)
{
    try {
        table.Refresh();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}

bool confirmed(const QString& text, const QString& caption)
{
    return Interaction().askOkCancel(text, caption, TMsgIcon::Question, TAnswer::Cancel) == TAnswer::Ok;
}

}  // namespace

QString ReadText(const TTable& table, const QString& field)
{
    try {
        return table.AsString(field);
    } catch (const SqlError&) {
        return QString();
    }
}

int ReadInt(const TTable& table, const QString& field)
{
    try {
        return int(table.AsInteger(field));
    } catch (const SqlError&) {
        return 0;
    }
}

TArticleEdit::TArticleEdit(Tfdb& db, bool addMode) : m_db(db), m_addMode(addMode) {}

TArticleEdit::~TArticleEdit()
{
    if (m_finished) return;
    try {
        m_db.db_articles.Cancel();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    UnlinkSheets();
}

bool TArticleEdit::Begin()
{
    TTable& articles = m_db.db_articles;
    if (!m_addMode && articles.IsEmpty()) return false;
    try {
        if (m_addMode) articles.Append();
        else articles.Edit();
    } catch (const SqlError& e) {
        // Without a row to fill, "Accepter" would report an article stored that never was.
        ShowMessage(e.message());
        m_finished = true;
        return false;
    }
    if (m_addMode) return true;
    m_oldCode = ReadInt(articles, QStringLiteral("code_art"));
    LinkSheets();
    // The window's object list shows the objects of this article only.
    TTable& objects = m_db.db_inventaire2;
    try {
        objects.SetFilter(QStringLiteral("code_art=") + QString::number(m_oldCode));
        objects.SetFiltered(true);
        objects.Refresh();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    return true;
}

// The sheet list follows the article through a filter on its code. A master
// link would show no sheet at all here: the article stays in edit state for
// as long as the window is open, and a detail of a master being edited is
// empty. The code cannot change meanwhile (the window shows it read-only).
void TArticleEdit::LinkSheets()
{
    TTable& sheets = m_db.db_articles_fiche_inventaire;
    m_sheetFilter = sheets.Filter();
    m_sheetFiltered = sheets.Filtered();
    m_linked = true;
    try {
        sheets.SetFilter(QStringLiteral("code_art=") + QString::number(m_oldCode));
        sheets.SetFiltered(true);
        sheets.Refresh();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}

void TArticleEdit::UnlinkSheets()
{
    if (!m_linked) return;
    m_linked = false;
    TTable& sheets = m_db.db_articles_fiche_inventaire;
    try {
        sheets.SetFilter(m_sheetFilter);
        sheets.SetFiltered(m_sheetFiltered);
        sheets.Refresh();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}

bool TArticleEdit::Finish(bool accepted)
{
    m_finished = true;
    TTable& articles = m_db.db_articles;
    // A row left as it was is stored as it was; what the user changed is checked.
    const bool changed = articles.State() == TDataSetState::Insert || articles.Modified();
    if (accepted && editing(articles) && changed) {
        const TArticleFault fault =
            CheckArticle(m_db.Nomenclature.get(), ReadText(articles, QStringLiteral("lib_fr")),
                         ReadText(articles, QStringLiteral("lib_ar")), ReadInt(articles, QStringLiteral("code_rub")));
        if (fault != TArticleFault::None) {
            ShowArticleFault(fault);
            accepted = false;
        }
    }
    const bool stored = m_db.SaveDataSet(articles, accepted);
    UnlinkSheets();
    // The objects carry a copy of their article's rubrique: a new
    // classification moves them in the register at once.
    if (stored && m_oldCode != 0) m_db.Update_code_rub_of_inventaire(m_oldCode);
    return stored;
}

TArticleFault CheckArticle(const TNomenclature* nomenclature, const QString& lib_fr, const QString& lib_ar,
                           int code_rub)
{
    if (lib_fr.trimmed().isEmpty() && lib_ar.trimmed().isEmpty()) return TArticleFault::Libelles;
    if (code_rub <= 0) return TArticleFault::Classification;
    if (!nomenclature) return TArticleFault::None;
    // Articles are filed under rubriques without children that the tree shows.
    const TRubrique_Element* e = nomenclature->FindElement(code_rub);
    if (!e || !e->Parent || !e->Children.isEmpty()) return TArticleFault::Classification;
    return TArticleFault::None;
}

void ShowArticleFault(TArticleFault fault)
{
    switch (fault) {
    case TArticleFault::None:
        return;
    case TArticleFault::Libelles:
        MessageBox(QStringLiteral(" Veuillez saisir la désignation de l'article, en français ou en arabe   "),
                   QStringLiteral("Article"), TMsgIcon::Warning);
        return;
    case TArticleFault::Classification:
        MessageBox(QStringLiteral(" Veuillez choisir la classification de l'article   "), QStringLiteral("Article"),
                   TMsgIcon::Warning);
        return;
    }
}

QStringList TClassification::Lines(const TNomenclature& nomenclature)
{
    QStringList lines;
    nomenclature.FillSections(lines, false);
    return lines;
}

int TClassification::LineOf(const TNomenclature& nomenclature, int code_rub)
{
    return nomenclature.SectionIndex(code_rub);
}

int TClassification::CodeOf(const TNomenclature& nomenclature, int line) { return nomenclature.SectionCode(line); }

QList<TArticleEtatLine> ArticleEtatLines(Tfdb& db, int code_art)
{
    QList<TArticleEtatLine> lines;
    if (db.ListInfo && db.ListInfo->ListEtat)
        for (const TListEntry& e : db.ListInfo->ListEtat->Entries())
            lines.append({e.code, e.text, QStringLiteral("0"), QStringLiteral("0.00")});
    auto q = db.GetQuery(
        QStringLiteral(" select code_etat,count(*) as nbr,sum(valeur) as total from inventaire  where code_art=") +
        QString::number(code_art) + QStringLiteral(" group by code_etat") + QStringLiteral(" order by code_etat"));
    if (!q) return lines;
    try {
        for (q->First(); !q->Eof(); q->Next()) {
            const int code = q->Value(QStringLiteral("code_etat")).toInt();
            const auto line = std::find_if(lines.begin(), lines.end(), [code](const auto& l) { return l.code == code; });
            if (line == lines.end()) continue;
            line->nombre = QString::number(q->Value(QStringLiteral("nbr")).toLongLong());
            line->valeur = FormatMontant(q->Value(QStringLiteral("total")).toDouble());
        }
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    Tfdb::FreeQuery(q);
    return lines;
}

QString ArticleLibelles(Tfdb& db, int code_art)
{
    if (!db.ListInfo || !db.ListInfo->ListArticle) return QString();
    return db.ListInfo->ListArticle->GetLibelle(code_art, QStringLiteral("*"));
}

TFicheCommands FicheCommandsAvailable(bool fichesPageActive, int ficheCount)
{
    TFicheCommands c;
    c.ajouter = fichesPageActive;
    c.modifier = c.supprimer = c.imprimer = fichesPageActive && ficheCount > 0;
    return c;
}

QString SupprimerArticleQuestion(const TTable& articles)
{
    QString text = QStringLiteral("Voulez-vous confirmer la suppression de l'article ");
    try {
        text += QString::number(articles.AsInteger(QStringLiteral("code_art")));
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    text += QStringLiteral("  ?         ") + u'\n';
    return text + ReadText(articles, QStringLiteral("lib_fr"));
}

bool SupprimerArticle(Tfdb& db)
{
    TTable& articles = db.db_articles;
    if (!articles.Active() || articles.IsEmpty()) return false;
    if (!confirmed(SupprimerArticleQuestion(articles), QStringLiteral("Supprimer"))) return false;
    // The article alone: its objects and its sheets stay where they are.
    try {
        articles.Delete();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    refresh(db.db_inventaire);
    return true;
}

QString SupprimerTousQuestion(const QString& rubriquePath)
{
    return QStringLiteral("Etes-vous certain de vouloir supprimer tous les articles   ?        ") + u'\n' +
           QStringLiteral("Appartenant au rubrique : ") + rubriquePath;
}

QString SupprimerTousSql(const TTable& articles)
{
    // Exactly what the list shows: its own filter, or every article when it has none.
    const QString filter = articles.Filtered() ? articles.Filter().trimmed() : QString();
    if (filter.isEmpty()) return QStringLiteral("delete from articles");
    return QStringLiteral("delete from articles where ") + filter;
}

bool SupprimerTousArticles(Tfdb& db, const QString& rubriquePath)
{
    TTable& articles = db.db_articles;
    if (!articles.Active() || articles.IsEmpty()) return false;
    if (!confirmed(SupprimerTousQuestion(rubriquePath), QStringLiteral("Supprimer tous"))) return false;
    try {
        db.Database1.Execute(SupprimerTousSql(articles));
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    refresh(articles);
    // A bulk statement runs no record rule: the cache is rebuilt here.
    if (db.ListInfo) db.ListInfo->ReloadArticles();
    refresh(db.db_inventaire);
    return true;
}
