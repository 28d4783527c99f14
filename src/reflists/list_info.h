#pragma once
// The holder of the four reference caches of the open dossier, created when
// the dossier is connected and destroyed when it is closed.

#include "reflists/label_list.h"
#include "reflists/list_article.h"

#include <functional>
#include <memory>

class TListInfo {
public:
    // Loads the caches in the order states, assignments, provenances, articles.
    explicit TListInfo(const TReferenceSource& source, std::function<int()> selectedRubrique = {});
    // Frees them in the same order.
    ~TListInfo();
    TListInfo(const TListInfo&) = delete;
    TListInfo& operator=(const TListInfo&) = delete;

    // Destroys the article cache and loads it again, after every change of
    // the articles table; TArticle pointers taken before are then invalid.
    void ReloadArticles();

    std::unique_ptr<TListEtat> ListEtat;
    std::unique_ptr<TListAffectation> ListAffectation;
    std::unique_ptr<TListProvenance> ListProvenance;
    std::unique_ptr<TListArticle> ListArticle;

private:
    TReferenceSource m_source;
    std::function<int()> m_selectedRubrique;
};
