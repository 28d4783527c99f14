#pragma once
// The article cache. Its lists can be limited to the articles filed directly
// under the rubrique selected in the nomenclature tree; the tree is reached
// through a function so that the cache does not depend on the window.

#include "reflists/code_cache.h"

#include <functional>

class TListArticle final : public TCodeCache<TArticle> {
public:
    // selectedRubrique gives the code_rub of the rubrique selected in the
    // tree; without it the root (code 0) counts as selected.
    explicit TListArticle(const TReferenceSource& source, std::function<int()> selectedRubrique = {});

    // Every article, or only those whose code_rub is the selected rubrique's
    // (articles of its sub-rubriques are not included).
    QList<TListEntry> Entries(bool allArticles) const;
    void FillList(QStringList& strings, bool allArticles) const;

private:
    std::function<int()> m_selectedRubrique;
};
