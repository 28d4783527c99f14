/*
 * Caches the articles ordered by code_art and narrows their entries to one rubrique, which is
 * asked of the stored function at each filtered call.
 */
#include "reflists/list_article.h"

TListArticle::TListArticle(const TReferenceSource& source, std::function<int()> selectedRubrique)
    : TCodeCache(source, QStringLiteral("select * from articles order by code_art")),
      m_selectedRubrique(std::move(selectedRubrique))
{
}

QList<TListEntry> TListArticle::Entries(bool allArticles) const
{
    if (allArticles) return TCodeCache::Entries();
    // An empty function falls back to code 0, the root.
    const int code_rub = m_selectedRubrique ? m_selectedRubrique() : 0;
    return EntriesWhere([code_rub](const TArticle& article) { return article.code_rub == code_rub; });
}

void TListArticle::FillList(QStringList& strings, bool allArticles) const
{
    strings = CodeLines(Entries(allArticles));
}
