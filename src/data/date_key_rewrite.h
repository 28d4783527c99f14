#pragma once
// The program compares dates as numbers yyyymmdd:
//   (year(d)*10000+month(d)*100+day(d)) > 20210315
// On a stored date column that is the same comparison as d > '2021-03-15'
// (dates are kept as ISO text, whose order is the order of the numbers),
// but only the second form lets SQLite use an index on d and spares three
// function calls per row. This rewrites the first form into the second, in
// place, for a date column and a number that is a valid date; everything
// else is left as written.

#include "data/sql_tokens.h"

#include <functional>

void RewriteDateKeys(sqltokens::Tokens& tokens, const std::function<bool(const QString& column)>& isDateColumn);
