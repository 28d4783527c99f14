#pragma once
// What the core shows or asks goes through this one small interface. The
// desktop program answers with message boxes and the progress window; tests
// record the messages and give scripted answers; the command-line tool prints.

#include <QString>

#include <functional>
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

// Messages go to a writer, questions take their default answer, there is no
// progress window: anything that runs without windows (the command-line tool,
// the start before the main window exists).
class TConsoleInteraction final : public TInteraction {
public:
    using TWriter = std::function<void(const QString& text, const QString& caption)>;
    // Without a writer, "caption: text" goes to standard error.
    explicit TConsoleInteraction(TWriter write = {});

    void message(const QString& text, const QString& caption, TMsgIcon icon) override;
    TAnswer askOkCancel(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def) override;
    TAnswer askYesNo(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def) override;
    void progressOpen() override {}
    void progressStart(int, const QString&) override {}
    void progressStep(int) override {}
    void progressClose() override {}
    void processEvents() override {}

private:
    TWriter m_write;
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
