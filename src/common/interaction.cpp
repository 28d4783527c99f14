#include "common/interaction.h"

#include <QTextStream>

namespace {

// Used by the command-line tool and by anything that runs before a window exists:
// messages go to standard error, questions take their default answer.
class TConsoleInteraction final : public TInteraction {
public:
    void message(const QString& text, const QString& caption, TMsgIcon) override
    {
        QTextStream err(stderr);
        err << (caption.isEmpty() ? QString() : caption + QStringLiteral(": ")) << text.trimmed() << Qt::endl;
    }
    TAnswer askOkCancel(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def) override
    {
        message(text, caption, icon);
        return def;
    }
    TAnswer askYesNo(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def) override
    {
        message(text, caption, icon);
        return def;
    }
    void progressOpen() override {}
    void progressStart(int, const QString&) override {}
    void progressStep(int) override {}
    void progressClose() override {}
    void processEvents() override {}
};

std::unique_ptr<TInteraction>& current()
{
    static std::unique_ptr<TInteraction> instance = std::make_unique<TConsoleInteraction>();
    return instance;
}

}  // namespace

TInteraction& Interaction() { return *current(); }

std::unique_ptr<TInteraction> SetInteraction(std::unique_ptr<TInteraction> interaction)
{
    if (!interaction) interaction = std::make_unique<TConsoleInteraction>();
    std::swap(current(), interaction);
    return interaction;
}

void ShowMessage(const QString& text) { Interaction().message(text, QStringLiteral("Tolvane"), TMsgIcon::None); }

void MessageBox(const QString& text, const QString& caption, TMsgIcon icon)
{
    Interaction().message(text, caption, icon);
}
