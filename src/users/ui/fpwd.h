#pragma once
// The password prompt of a dossier that has a single user: no name to
// choose, only the password.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TFPWD : public QDialog {
    Q_OBJECT
public:
    explicit TFPWD(QWidget* parent = nullptr);

    QLineEdit* EPassword;
    QPushButton* BOk;
    QPushButton* BAnnuler;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the prompt; true on "Ok" with the typed text, false on "Annuler".
bool AskPassword(QString& password, QWidget* parent = nullptr);
