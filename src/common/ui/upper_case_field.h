#pragma once
// Fields of codes and French labels keep what is typed in capitals, the way
// the register is written; Arabic label fields are left alone.

class QLineEdit;

// Letters typed or pasted into the field turn to upper case as they arrive.
void SetUpperCaseField(QLineEdit* field);
