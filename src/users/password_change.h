#pragma once
// The rules of the change-password dialog: a user who has a password proves
// he knows it before he may type a new one, and "Ok" is offered only once
// the new password has been typed twice the same.

#include <QString>

class TPasswordChange {
public:
    explicit TPasswordChange(const QString& existingPassword);

    bool CurrentEnabled() const { return m_currentEnabled; }
    bool NewEnabled() const { return !m_currentEnabled; }
    bool OkEnabled() const { return m_okEnabled; }

    // Enter in the current-password field.
    void CurrentEntered(const QString& typed);
    // Enter in the confirmation field. False when the two typings differ
    // (or are empty): the dialog then empties both fields.
    bool ConfirmEntered(const QString& newPassword, const QString& confirmation);

    // The password as it is stored: trimmed, upper case.
    static QString Normalized(const QString& password) { return password.trimmed().toUpper(); }

private:
    QString m_existing;
    bool m_currentEnabled;
    bool m_okEnabled = false;
};
