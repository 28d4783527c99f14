#pragma once
// The account list as the user administration edits it: a copy of the
// `users` table in memory, the rules that keep a non-empty list with at
// least one administrator (priority A), and the selected row. Nothing is
// written to the dossier here (see user_list_store.h).

#include <QList>
#include <QString>

struct TUserEntry {
    QString name;      // as read, not trimmed
    QString password;  // empty when the user has none
    QString priority;  // "A", "B", "C" or "D"
};

// The two editors the list opens on a row.
class TUserEditors {
public:
    virtual ~TUserEditors() = default;
    // The user editor; with lock the priority is fixed to "A".
    virtual bool EditUser(QString& name, QString& priority, bool lock) = 0;
    // The change-password dialog.
    virtual bool EditPassword(QString& password, const QString& userName, int width) = 0;
};

class TUserListModel {
public:
    // Passwords typed in the administration are held to the width the
    // system creates the column with.
    static constexpr int kPasswordWidth = 8;

    TUserListModel() = default;
    explicit TUserListModel(QList<TUserEntry> entries);

    const QList<TUserEntry>& Entries() const { return m_entries; }
    int Count() const { return int(m_entries.size()); }
    // Entries whose priority is exactly "A".
    int CountAdmin() const;

    // The selected row, -1 when the list is empty.
    int Selected() const { return m_selected; }
    void Select(int row);
    // "Modifier", "Supprimer" and "Mot de Passe" need a row.
    bool HasRows() const { return !m_entries.isEmpty(); }

    // The commands of the list; each returns whether the list changed.
    bool Ajouter(TUserEditors& editors);
    bool Modifier(TUserEditors& editors);
    bool Supprimer();
    bool MotDePasse(TUserEditors& editors);
    // A double click modifies the selected row, or adds the first one.
    bool DoubleClick(TUserEditors& editors);

    // What the "Password" column shows: never the password itself.
    static QString PasswordShown(const TUserEntry& entry);

private:
    bool Contains(const QString& name) const;
    bool OtherRowNamed(const QString& name, int row) const;
    bool IsLastAdmin(int row) const;
    void KeepSelection();

    QList<TUserEntry> m_entries;
    int m_selected = -1;
};
