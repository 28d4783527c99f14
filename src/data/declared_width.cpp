#include "data/declared_width.h"

// Returns the width of the first column whose name matches without regard to case, and 0 when that
// column is not text.
int DeclaredWidth(const QList<TFieldDef>& fields, const QString& column)
{
    for (const TFieldDef& f : fields)
        if (f.name.compare(column, Qt::CaseInsensitive) == 0) return f.type == TFieldType::Text ? f.size : 0;
    return 0;
}
