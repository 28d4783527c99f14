#pragma once
// The login dialog of a dossier with several users: choose a name, type the
// password; three attempts per name.

#include "users/login_attempts.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFCHECKPWD : public QDialog {
    Q_OBJECT
public:
    explicit TFCHECKPWD(QWidget* parent = nullptr);
    ~TFCHECKPWD() override;

    // Fills the names and preselects the one remembered as LAST_USERNAME.
    void Prepare(const QStringList& names, const QStringList& passwords, int width);
    // Prepare, show modally, and give the index of the recognised user or -2.
    int CheckPW(const QStringList& names, const QStringList& passwords, int width);
    // The index of the recognised user once closed on a match, -2 otherwise.
    int LoginResult() const;

    QComboBox* CBUser;
    QLineEdit* EPassword;
    QLabel* LError;
    QPushButton* BOk;
    QPushButton* BAnnuler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BOkClick();
    void CBUserChange(int index);
    void CBUserClick();
    QList<QWidget*> Fields() const;

    std::unique_ptr<TLoginAttempts> m_attempts;
};

// The login dialog, modal; index of the recognised user, or -2.
int AskLogin(const QStringList& names, const QStringList& passwords, int width, QWidget* parent = nullptr);
