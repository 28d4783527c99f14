#include "reflists/list_info.h"

TListInfo::TListInfo(Tfdb& db, std::function<int()> selectedRubrique)
    : m_db(db), m_selectedRubrique(std::move(selectedRubrique))
{
    ListEtat = std::make_unique<TListEtat>(db);
    ListAffectation = std::make_unique<TListAffectation>(db);
    ListProvenance = std::make_unique<TListProvenance>(db);
    ListArticle = std::make_unique<TListArticle>(db, m_selectedRubrique);
}

TListInfo::~TListInfo()
{
    // Members would go in reverse order; the caches are freed in the order they were made.
    ListEtat.reset();
    ListAffectation.reset();
    ListProvenance.reset();
    ListArticle.reset();
}

void TListInfo::ReloadArticles()
{
    ListArticle.reset();
    ListArticle = std::make_unique<TListArticle>(m_db, m_selectedRubrique);
}
