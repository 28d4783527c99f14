#pragma once
// The right to run a raw SQL statement from the command-line tool. Reading
// is open to every user who logged in, except the `users` table; writing,
// changing the schema and anything that names `users` is for priority A.
// The statement is judged from its tokens (comments and texts skipped,
// quoted names unquoted), never from a search in its text.

#include <QString>

struct TStatementAccess {
    bool read = false;          // exactly one SELECT, or WITH ... SELECT, statement
    bool touchesUsers = false;  // names `users` anywhere: bare, "quoted", [bracketed], `quoted` or 'as a text'
    bool givesRows = false;     // prints rows: a read, or a PRAGMA, EXPLAIN or VALUES statement
};

TStatementAccess ClassifyStatement(const QString& sql);

// Whether a user may run the statement; administrator: priority A.
bool MayRunStatement(const TStatementAccess& access, bool administrator);
