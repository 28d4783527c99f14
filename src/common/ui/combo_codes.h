#pragma once
// The data module's two helpers for drop-down lists of codes.

class QComboBox;

// Selects the first item whose code equals code; true when found, otherwise nothing is selected.
bool ComboBoxGoToCode(QComboBox* combo, int code);
// The code of the selected item; 0 when nothing is selected or its code part is no number.
int ComboBoxGetCode(const QComboBox* combo);
