#pragma once
// The "Utilisateurs" command of the desktop program.

class QWidget;
class TDatabase;

// Action_utilisateur: the user administration for priority A, the change
// of one's own password otherwise; windows owned by parent.
void RunUsersCommand(QWidget* parent, TDatabase& db);
