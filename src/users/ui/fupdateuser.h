#pragma once
// The user editor: a name and a priority letter.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class TFUpdateUser : public QDialog {
    Q_OBJECT
public:
    // With lock the priority is "A" and cannot be changed.
    TFUpdateUser(const QString& name, const QString& priority, bool lock, QWidget* parent = nullptr);

    QString UserName() const;  // trimmed
    QString Priority() const;  // the chosen line, empty when none

    QLineEdit* E1;
    QComboBox* E2;
    QPushButton* BOk;
    QPushButton* BAnnuler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void E1Change();
};

// The editor, modal; true when accepted, name and priority then hold the new values.
bool EditUser(QString& name, QString& priority, bool lock, QWidget* parent = nullptr);
