#pragma once
// The "Options" window: one page per reference table (assignments, states,
// provenances) listing its cache, maintained with "Ajouter", "Modifier" and
// "Supprimer", and the page "Etablissement" holding the identity of the
// establishment that heads the printed documents.

#include "dossier/organisation.h"
#include "dossier/reference_commands.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// What the window changed, so that the main window can show it.
struct TOptionsChanges {
    bool references = false;    // a reference row was added, modified or deleted
    bool organisation = false;  // the `organisation` row was written
};

class TFOptions : public QDialog {
    Q_OBJECT
public:
    explicit TFOptions(Tfdb& db, QWidget* parent = nullptr);

    // Pages in this order: assignments, states, provenances, then the establishment.
    QTabWidget* PageControl1;
    QTreeWidget* ListView[3];
    QPushButton* BTerminer;
    QPushButton* BAjouter;
    QPushButton* BModifier;
    QPushButton* BSupprimer;

    // The "Etablissement" page: each text in French and in Arabic.
    QLineEdit *EMinistereFr, *EMinistereAr, *EDirectionFr, *EDirectionAr;
    QLineEdit *EEtablissementFr, *EEtablissementAr, *EWilayaFr, *EWilayaAr;
    QPushButton* BEnregistrer;

    TOptionsChanges Changes() const { return m_changes; }

    void BAjouterClick();
    void BModifierClick();
    void BSupprimerClick();
    // Writes the establishment page; false, with the database's message shown
    // and the typed texts kept, when the write is refused.
    bool BEnregistrerClick();

    // The list of the active page; none on the establishment page.
    QTreeWidget* ActiveList() const;

public slots:
    // "Terminer", Escape and the close box: typed establishment texts that
    // were not written are offered for saving first; the window stays open
    // when that write is refused.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateListPage(int index);
    QWidget* CreateOrganisationPage();
    QLineEdit* OrganisationField(QString TOrganisation::*member, bool arabic, int width);
    TReferenceKind ActiveKind() const;
    void FillLists();
    void ShowOrganisation(const TOrganisation& org);
    TOrganisation TypedOrganisation() const;
    bool OrganisationEdited() const;
    void UpdateButtons();
    void ListDblClick();
    QTreeWidgetItem* SelectedRow(int& code) const;

    Tfdb& m_db;
    TOrganisation m_stored;  // the row as last read or written
    QList<QPair<QString TOrganisation::*, QLineEdit*>> m_organisationFields;
    TOptionsChanges m_changes;
};

// Opens the window modally and destroys it when it closes.
TOptionsChanges ShowOptions(Tfdb& db, QWidget* parent = nullptr);
