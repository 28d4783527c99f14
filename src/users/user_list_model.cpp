/*
 * Holds the rules of the in-memory user list. Each command edits through the editors interface,
 * checks the result, and only then changes m_entries and m_selected; a false return leaves the
 * list as it was. An administrator is an entry whose priority is exactly "A". KeepSelection keeps
 * the selected row in range after construction, after Select and after a deletion.
 */
#include "users/user_list_model.h"

#include "common/interaction.h"

namespace {
const QString kAdmin = QStringLiteral("A");
// For example, " abc " becomes "ABC"; used to compare names in Modifier and to store passwords.
QString norm(const QString& s) { return s.trimmed().toUpper(); }
}  // namespace

TUserListModel::TUserListModel(QList<TUserEntry> entries) : m_entries(std::move(entries)) { KeepSelection(); }

int TUserListModel::CountAdmin() const
{
    int n = 0;
    for (const TUserEntry& e : m_entries)
        if (e.priority == kAdmin) ++n;
    return n;
}

void TUserListModel::Select(int row)
{
    m_selected = row;
    KeepSelection();
}

// The row number stays where it was, within the list; an empty selection
// of a list that has rows goes to the first one.
void TUserListModel::KeepSelection()
{
    // With 3 rows and 5 selected, the selection becomes 2; after the last of 3 rows is deleted, a
    // selection of 2 becomes 1.
    if (m_entries.isEmpty()) m_selected = -1;
    else if (m_selected >= Count()) m_selected = Count() - 1;
    else if (m_selected < 0) m_selected = 0;
}

bool TUserListModel::Contains(const QString& name) const
{
    // Compares without regard to case, but without trimming.
    for (const TUserEntry& e : m_entries)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool TUserListModel::OtherRowNamed(const QString& name, int row) const
{
    // Skips the row being edited, so a user may keep his own name.
    for (int i = 0; i < Count(); ++i)
        if (i != row && norm(m_entries[i].name) == norm(name)) return true;
    return false;
}

// The only administrator: he may neither lose his letter nor leave others behind.
bool TUserListModel::IsLastAdmin(int row) const { return CountAdmin() == 1 && m_entries[row].priority == kAdmin; }

bool TUserListModel::Ajouter(TUserEditors& editors)
{
    QString name;
    QString priority = kAdmin;
    // The first user of a list without administrator must be one.
    if (!editors.EditUser(name, priority, CountAdmin() == 0)) return false;
    // A name already there adds nothing; a new user starts without a password and becomes the
    // selected row.
    if (Contains(name)) return false;
    m_entries.append({name, QString(), priority});
    m_selected = Count() - 1;
    return true;
}

bool TUserListModel::Modifier(TUserEditors& editors)
{
    if (m_selected < 0) return false;
    const int row = m_selected;
    // The priority is locked when there is no administrator or when this row is the only one.
    const bool lock = CountAdmin() == 0 || IsLastAdmin(row);
    QString name = m_entries[row].name;
    QString priority = m_entries[row].priority;
    if (!editors.EditUser(name, priority, lock)) return false;
    // A name taken by another row drops the whole edit, the priority included.
    if (OtherRowNamed(name, row)) return false;
    m_entries[row].name = name;
    m_entries[row].priority = priority;
    return true;
}

bool TUserListModel::Supprimer()
{
    if (m_selected < 0) return false;
    const TUserEntry& entry = m_entries[m_selected];
    // The last administrator may be deleted only when he is the only user, which leaves the list
    // empty.
    if (IsLastAdmin(m_selected) && Count() > 1) {
        MessageBox(QStringLiteral("Il y a un seul utilisateur de priorité \" A \", vous ne pouvez pas le supprimer."),
                   QStringLiteral("Information"), TMsgIcon::Question);
        return false;
    }
    const QString question =
        QStringLiteral(" Voulez-vous  Confirmer la Suppression de l'Utilisateur ") + entry.name + QStringLiteral("  ? ");
    // Cancel is the default answer, so only an explicit Ok deletes.
    if (Interaction().askOkCancel(question, QStringLiteral("Confirmation"), TMsgIcon::Question, TAnswer::Cancel) !=
        TAnswer::Ok)
        return false;
    m_entries.removeAt(m_selected);
    KeepSelection();
    return true;
}

bool TUserListModel::MotDePasse(TUserEditors& editors)
{
    if (m_selected < 0) return false;
    TUserEntry& entry = m_entries[m_selected];
    QString password = entry.password;
    // The dialog is given the 8-character width of the password column.
    if (!editors.EditPassword(password, entry.name, kPasswordWidth)) return false;
    // Stored trimmed and in capitals: " abc1 " is kept as "ABC1".
    entry.password = norm(password);
    return true;
}

bool TUserListModel::DoubleClick(TUserEditors& editors) { return HasRows() ? Modifier(editors) : Ajouter(editors); }

QString TUserListModel::PasswordShown(const TUserEntry& entry)
{
    // A password of blanks only shows "~" as if there were none.
    return entry.password.trimmed().isEmpty() ? QStringLiteral("~") : QStringLiteral("Oui");
}
