/*
 * Builds SQL literals and fixed-width fields by plain string work. The padding helpers first cut
 * the text, then repeat the whole fill, which may hold several characters.
 */
#include "common/sql_text.h"

#include <QtGlobal>

QString SqlQuote(const QString& text)
{
    QString quoted = text;
    // For example, l'article becomes 'l''article'.
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

QString CutToken(QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0) {
        QString head = text;
        text.clear();
        return head;
    }
    QString head = text.left(at);
    // Only the rest is trimmed: "a , b" returns "a " and leaves "b".
    text = text.mid(at + 1).trimmed();
    return head;
}

namespace {

QString cutToWidth(const QString& text, int width)
{
    // QString::left() with a negative count gives the whole text back; a
    // negative width means "nothing fits" here.
    return text.trimmed().left(qMax(width, 0));
}

QString fillOrBlank(const QString& fill) { return fill.isEmpty() ? QStringLiteral(" ") : fill; }

}  // namespace

QString PadLeft(const QString& text, int width, const QString& fill)
{
    QString result = cutToWidth(text, width);
    const QString pad = fillOrBlank(fill);
    while (result.length() < width) result.prepend(pad);
    return result;
}

QString PadRight(const QString& text, int width, const QString& fill)
{
    QString result = cutToWidth(text, width);
    const QString pad = fillOrBlank(fill);
    while (result.length() < width) result.append(pad);
    return result;
}
