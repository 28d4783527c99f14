#include "users/ui/password_field.h"

#include <QLineEdit>

void SetupPasswordField(QLineEdit* field, int maxLength)
{
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(maxLength);
    // Users of these forms count the characters they typed by the stars.
    field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
}
