#pragma once
// The user administration window: the account list of the dossier with its
// commands. It edits a copy of the list; its opener writes the list back.

#include "users/user_list_model.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class TDatabase;

class TFUserList : public QDialog, private TUserEditors {
    Q_OBJECT
public:
    // editors: the editors the commands open; the program's own dialogs when null.
    explicit TFUserList(TUserListModel list, QWidget* parent = nullptr, TUserEditors* editors = nullptr);

    const TUserListModel& List() const { return m_list; }

    QTreeWidget* LV;
    QPushButton* BAjouter;
    QPushButton* BModifier;
    QPushButton* BSupprimer;
    QPushButton* BMotDePasse;
    QPushButton* BAccept;
    QPushButton* BAnnuler;

    void BAjouterClick();
    void BModifierClick();
    void BSupprimerClick();
    void BMotDePasseClick();
    void BAcceptClick();
    void LVDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EditUser(QString& name, QString& priority, bool lock) override;
    bool EditPassword(QString& password, const QString& userName, int width) override;
    QWidget* CreatePage();
    QPushButton* CommandButton(const QString& caption, const QKeySequence& key, const QString& hint);
    void ShowList();
    void LVCurrentChange();

    TUserListModel m_list;
    TUserEditors* m_editors;
    bool m_filling = false;
};

// The whole administration on the dossier's database: reads the list, opens
// the window, and writes the list back when it was accepted. True when saved.
bool EditUserList(QWidget* parent, TDatabase& db);
