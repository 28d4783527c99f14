#pragma once
// Why an edit field's text cannot go into its column, in the words of the
// window that shows the field under the given label.

#include "data/engine.h"

#include <QString>

#include <optional>

class TTable;

// engineMessage is said for a column of a kind these words do not cover.
QString FieldRefusalText(TFieldType type, const QString& label, const QString& text, const QString& engineMessage);

// The text is longer than the column's declared width.
QString FieldTooLongText(const QString& label, int width, int length);

// Why the text cannot go into the table's column, or none when it can: the
// column refuses its kind, or the text passes the column's declared width.
std::optional<QString> ColumnTextRefusal(const TTable& table, const QString& column, const QString& label,
                                         const QString& text);
