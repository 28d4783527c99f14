#pragma once
// The progress window as the core reaches it. Each call lets pending window
// events run, so that the screen repaints during long loops.

#include <QString>

void ProgressOpen();
void ProgressStart(int maximum, const QString& message);
void ProgressStep(int n);
void ProgressClose();

// The percentage shown: the integer part of position × 100 / maximum, "0" when the maximum is 0.
QString ProgressPercent(int position, int maximum);
