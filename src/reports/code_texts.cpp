#include "reports/code_texts.h"

#include "reflists/list_info.h"

#include <limits>

QString TCodeTexts::label(Kind kind, qint64 code, const QString& selector) const
{
    if (!m_caches || code <= 0 || code > std::numeric_limits<int>::max()) return QString();
    const int c = int(code);
    // "." is never passed: the selector is a language or "*", so the
    // dossier's own language does not override the report's.
    switch (kind) {
    case Kind::Article: return m_caches->ListArticle ? m_caches->ListArticle->GetLibelle(c, selector) : QString();
    case Kind::Provenance: return m_caches->ListProvenance ? m_caches->ListProvenance->GetLibelle(c, selector) : QString();
    case Kind::Affectation: return m_caches->ListAffectation ? m_caches->ListAffectation->GetLibelle(c, selector) : QString();
    case Kind::Etat: return m_caches->ListEtat ? m_caches->ListEtat->GetLibelle(c, selector) : QString();
    }
    return QString();
}
