/*
 * Answers the core's messages and questions with modal message boxes over the active window.
 * Progress calls are answered by one progress window created on demand. Both questions share one
 * helper that maps the pressed button back to an answer. progressStart opens the window when
 * needed, progressStep does nothing while none is open, and progressClose destroys it.
 */
#include "shell/qt_interaction.h"

#include "common/ui/fprogression.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::Warning: return QMessageBox::Warning;
    case TMsgIcon::Error: return QMessageBox::Critical;
    case TMsgIcon::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

TAnswer ask(const QString& text, const QString& caption, TMsgIcon icon, QMessageBox::StandardButton first,
            QMessageBox::StandardButton second, TAnswer firstAnswer, TAnswer secondAnswer, TAnswer def)
{
    QMessageBox box(iconOf(icon), caption, text, first | second, QApplication::activeWindow());
    // The first button is the default only when def equals the first answer; any other def, such
    // as TAnswer::Yes passed to askOkCancel, makes the second button the default.
    box.setDefaultButton(def == firstAnswer ? first : second);
    box.setEscapeButton(second);
    // Any result other than the first button, Escape included, gives the second answer.
    return box.exec() == first ? firstAnswer : secondAnswer;
}

}  // namespace

TQtInteraction::~TQtInteraction() { delete m_progress; }

void TQtInteraction::message(const QString& text, const QString& caption, TMsgIcon icon)
{
    QMessageBox box(iconOf(icon), caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

TAnswer TQtInteraction::askOkCancel(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def)
{
    return ask(text, caption, icon, QMessageBox::Ok, QMessageBox::Cancel, TAnswer::Ok, TAnswer::Cancel, def);
}

TAnswer TQtInteraction::askYesNo(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def)
{
    return ask(text, caption, icon, QMessageBox::Yes, QMessageBox::No, TAnswer::Yes, TAnswer::No, def);
}

void TQtInteraction::progressOpen()
{
    if (!m_progress) m_progress = new TFProgression;
}

void TQtInteraction::progressStart(int maximum, const QString& text)
{
    progressOpen();
    m_progress->Start(maximum, text);
}

void TQtInteraction::progressStep(int n)
{
    if (m_progress) m_progress->Step(n);
}

void TQtInteraction::progressClose()
{
    delete m_progress;
    m_progress = nullptr;
}

// Excluding user input keeps clicks and keys from reaching the windows while long work pumps the
// event loop.
void TQtInteraction::processEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
