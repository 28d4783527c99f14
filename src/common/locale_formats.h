#pragma once
// The language and number formats of the program, apart from any window:
// the locale every formatting goes through, the keyboard layout names, the
// dossier language switch and the captions that follow it.

#include <QLocale>
#include <QString>

// The locale the program formats and parses with: "." as decimal point and
// no dependence on the system's settings. Amounts and dates themselves go
// through FormatMontant and DateToText, which fix their own forms.
QLocale ProgramLocale();

// The keyboard layout identifier of a layout name, the name upper-cased:
//   "FR" → "0000040c", "AR" → "00000401", "EN" → "00000409";
// any other name is its own identifier, upper-cased.
QString KeyboardLayoutId(const QString& name);

// The language that follows langue in the "Langue" command: "FR" unless
// langue is "FR", then "AR". A dossier holding neither goes to "FR" first.
QString NextLangue(const QString& langue);

// The caption of a page tab of the main window (0, 1 or 2) for the dossier
// language: French for "FR", Arabic for any other value; page 2 has no
// Arabic caption. Empty for any other page.
QString TabCaption(int page, const QString& langue);
