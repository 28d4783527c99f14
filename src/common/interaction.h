#pragma once
// What the core shows or asks goes through this one small interface. The
// desktop program answers with message boxes and the progress window; tests
// record the messages and give scripted answers; the command-line tool prints.

#include <QString>

#include <memory>

enum class TMsgIcon { None, Information, Warning, Error, Question };
enum class TAnswer { Ok, Cancel, Yes, No };

class TInteraction {
public:
    virtual ~TInteraction() = default;

    // A modal message with one OK button.
    virtual void message(const QString& text, const QString& caption, TMsgIcon icon) = 0;
    // OK/Cancel or Yes/No question; 'defaultAnswer' is the button Enter presses.
    virtual TAnswer askOkCancel(const QString& text, const QString& caption, TMsgIcon icon, TAnswer defaultAnswer) = 0;
    virtual TAnswer askYesNo(const QString& text, const QString& caption, TMsgIcon icon, TAnswer defaultAnswer) = 0;

    // The progress window: created hidden, shown by start, closed by close.
    virtual void progressOpen() = 0;
    virtual void progressStart(int maximum, const QString& text) = 0;
    virtual void progressStep(int n) = 0;
    virtual void progressClose() = 0;

    // Lets pending window events run, so that windows repaint during long loops.
    virtual void processEvents() = 0;
};

// The process-wide interaction; a console one (stderr, default answers)
// until the program installs its own.
TInteraction& Interaction();
// Installs an interaction and returns the previous one (tests restore it).
std::unique_ptr<TInteraction> SetInteraction(std::unique_ptr<TInteraction> interaction);

// The shorthands the system uses everywhere.
// ShowMessage: a plain message box (no icon) with the program's caption.
void ShowMessage(const QString& text);
void MessageBox(const QString& text, const QString& caption, TMsgIcon icon);
