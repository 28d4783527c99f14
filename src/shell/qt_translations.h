#pragma once
// Qt's own texts (message-box buttons, file dialogs) in French, like the rest
// of the program.

class QTranslator;

// Loads Qt's French translation from the folder Qt was installed with and
// installs it in the application; the application owns it. Returns it, or
// nullptr when the translation is not on this machine (Qt's texts then stay English).
QTranslator* InstallQtFrenchTexts();
