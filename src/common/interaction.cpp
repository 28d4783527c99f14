/*
 * Keeps one process-wide TInteraction, a console one from its first use until SetInteraction swaps
 * it. The console version passes each message to its writer and answers every question with the
 * default it is given, without waiting for the user. ShowMessage and MessageBox go through
 * whichever interaction is current.
 */
#include "common/interaction.h"

#include <QTextStream>

namespace {

std::unique_ptr<TInteraction>& current()
{
    // A function-local static, so the default exists on the first call whatever the order of
    // static initialisation.
    static std::unique_ptr<TInteraction> instance = std::make_unique<TConsoleInteraction>();
    return instance;
}

}  // namespace

TConsoleInteraction::TConsoleInteraction(TWriter write) : m_write(std::move(write))
{
    if (!m_write)
        m_write = [](const QString& text, const QString& caption) {
            QTextStream err(stderr);
            err << (caption.isEmpty() ? QString() : caption + QStringLiteral(": ")) << text.trimmed() << Qt::endl;
        };
}

void TConsoleInteraction::message(const QString& text, const QString& caption, TMsgIcon)
{
    m_write(text, caption);
}

TAnswer TConsoleInteraction::askOkCancel(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def)
{
    message(text, caption, icon);
    return def;
}

TAnswer TConsoleInteraction::askYesNo(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def)
{
    message(text, caption, icon);
    return def;
}

TInteraction& Interaction() { return *current(); }

std::unique_ptr<TInteraction> SetInteraction(std::unique_ptr<TInteraction> interaction)
{
    // A null argument installs a fresh console interaction, so Interaction() always has an object
    // to return.
    if (!interaction) interaction = std::make_unique<TConsoleInteraction>();
    std::swap(current(), interaction);
    return interaction;
}

void ShowMessage(const QString& text) { Interaction().message(text, QStringLiteral("Tolvane"), TMsgIcon::None); }

void MessageBox(const QString& text, const QString& caption, TMsgIcon icon)
{
    Interaction().message(text, caption, icon);
}
