#pragma once
// The password fields of the user windows: masked with '*', limited in length.

class QLineEdit;

void SetupPasswordField(QLineEdit* field, int maxLength);
