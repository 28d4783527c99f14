#pragma once
// The question every editor asks before it keeps its changes.

// "Enregistrer": Yes/No with the question icon, Yes being the default.
// True when the user answers Yes.
bool ConfirmSave();
