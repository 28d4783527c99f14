/*
 * Forwards the progress window calls to the interaction layer and lets pending events run after
 * each one.
 */
#include "dossier/progress.h"

#include "common/interaction.h"

void ProgressOpen()
{
    Interaction().progressOpen();
    Interaction().processEvents();
}

void ProgressStart(int maximum, const QString& message)
{
    Interaction().progressStart(maximum, message);
    Interaction().processEvents();
}

void ProgressStep(int n)
{
    Interaction().progressStep(n);
    Interaction().processEvents();
}

void ProgressClose()
{
    Interaction().progressClose();
    Interaction().processEvents();
}

QString ProgressPercent(int position, int maximum)
{
    if (maximum == 0) return QStringLiteral("0");
    // Widened to 64 bits so that position × 100 cannot overflow; for example, 37 of 120 gives 3700
    // / 120 = "30".
    return QString::number(qint64(position) * 100 / maximum);
}
