#include "search/refresh_inventaire.h"

#include "data/table.h"
#include "search/user_filter.h"

void Refresh_inventaire(TTable& table, const QString& rubriqueFilter, const TUserFilter& filter)
{
    QString text = filter.FilterText();
    if (!text.isEmpty() && !rubriqueFilter.isEmpty()) text += QStringLiteral("and");
    text += rubriqueFilter;

    const bool unchanged = table.Filter() == text && table.Filtered() == !text.isEmpty();
    table.SetFilter(text);
    table.SetFiltered(!text.isEmpty());
    // Applying the same filter again still reads the register afresh, as the
    // callers expect after the objects changed.
    if (unchanged && table.Active()) table.Refresh();
    table.First();
}
