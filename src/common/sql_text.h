#pragma once
// Small text helpers used wherever SQL or fixed-width text is built by
// concatenation.

#include <QChar>
#include <QString>

// The text between apostrophes, each apostrophe inside doubled, ready to be
// put into an SQL statement.
QString SqlQuote(const QString& text);

// Splits 'text' at the first 'separator': returns what stands before it (as
// typed) and leaves in 'text' what follows it, trimmed. Without a separator
// the whole text is returned and 'text' becomes empty, so that a loop of
// CutToken calls always ends.
QString CutToken(QString& text, QChar separator);

// The text trimmed and cut to 'width' characters, then filled on the left
// (PadLeft) or on the right (PadRight) with 'fill' until it is at least
// 'width' long. An empty fill means a blank.
QString PadLeft(const QString& text, int width, const QString& fill);
QString PadRight(const QString& text, int width, const QString& fill);
