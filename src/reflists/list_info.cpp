#include "reflists/list_info.h"

TListInfo::TListInfo(const TReferenceSource& source, std::function<int()> selectedRubrique)
    : m_source(source), m_selectedRubrique(std::move(selectedRubrique))
{
    ListEtat = std::make_unique<TListEtat>(m_source);
    ListAffectation = std::make_unique<TListAffectation>(m_source);
    ListProvenance = std::make_unique<TListProvenance>(m_source);
    ListArticle = std::make_unique<TListArticle>(m_source, m_selectedRubrique);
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
    ListArticle = std::make_unique<TListArticle>(m_source, m_selectedRubrique);
}
