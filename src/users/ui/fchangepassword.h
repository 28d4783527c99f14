#pragma once
// The change-password dialog: the current password first (when there is
// one), then the new one typed twice.

#include "users/password_change.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFChangePassword : public QDialog {
    Q_OBJECT
public:
    TFChangePassword(const QString& password, const QString& userName, int width, QWidget* parent = nullptr);

    // The new password as it is stored: trimmed, upper case.
    QString NewPassword() const;

    QLabel* LNotice;
    QLabel* LCurrent;
    QLabel* LNew;
    QLabel* LConfirm;
    QLineEdit* ECurrent;
    QLineEdit* ENew;
    QLineEdit* EConfirm;
    QPushButton* BOk;
    QPushButton* BAnnuler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ECurrentEnter();
    void EConfirmEnter();
    void ApplyState();
    void UpdateLabels();
    QList<QWidget*> Fields() const;

    TPasswordChange m_rules;
};

// The dialog, modal; true when accepted, password then holds the new one.
bool EditPassword(QString& password, const QString& userName, int width, QWidget* parent = nullptr);
