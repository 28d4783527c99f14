#pragma once
// The process-wide language settings of the desktop program: the locale all
// numbers and dates go through, the keyboard layout of French and Arabic
// fields, and the dossier language switched by the "Langue" command.

#include <QString>

class QWidget;
class Tfdb;

// Run once when the main window is created: the decimal point, the French
// keyboard layout, and the program's locale as the default of every QLocale.
void ApplyLocaleSettings();

// Makes "." the decimal point of this process, whatever the user's settings.
void ForceDecimalPoint();

// Selects a keyboard layout by name ("FR", "AR", "EN", or an identifier; see
// KeyboardLayoutId). Only remembered: the program cannot switch the layout
// of the desktop here, and Arabic fields accept Arabic text whatever layout
// the user types with.
void SetKeyboardLayout(const QString& name);
// The identifier of the layout last selected ("0000040c" at start).
QString CurrentKeyboardLayout();

// Lays an Arabic entry field out right to left, its text against the right
// edge, and selects the Arabic layout while it has the focus, the French one
// when it loses it.
void SetArabicField(QWidget* field);

// The "Langue" command's change of the data module: not "FR" becomes "FR",
// "FR" becomes "AR". Stored in the dossier's options when it is closed.
void ToggleLangue(Tfdb& db);
