#pragma once
// The login of the desktop program, with its dialogs.

// Makes every dossier connection of the desktop program log the user in
// through the password prompt or the login dialog. Call once at start.
void InstallDesktopLogin();
