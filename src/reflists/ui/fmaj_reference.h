#pragma once
// The editor of one row of assignments, states or provenances: its French
// and Arabic labels, edited in place on the current row of the data
// module's table (the opener has put it into insert or edit state), and the
// operations that open it for adding and modifying.
//
//   if (TEtat* etat = AddEtat(db, this)) ComboBoxGoToCode(CBEtat, etat->code);

#include "dossier/reference_commands.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TFMAJReference : public QDialog {
    Q_OBJECT
public:
    // heading names the row ("Modifier l'affectation n°3"); the fields show its labels.
    TFMAJReference(TTable& table, const TReferenceVariant& variant, const QString& heading,
                   QWidget* parent = nullptr);

    QTabWidget* PageControl;
    QLabel* LHeading;
    QLineEdit* DBEdit1;  // lib_fr
    QLineEdit* DBEdit2;  // lib_ar
    QPushButton* BAccepter;
    QPushButton* BAnnuler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DBEditChange();

    TTable& m_table;
};

// The editor as the reference commands take it: a modal TFMAJReference on
// the variant's table, destroyed when it closes.
TReferenceEditor ReferenceEditorWindow(Tfdb& db, TReferenceKind kind, QWidget* parent = nullptr);

// Adding and modifying through the editor (see AddReferenceRow and ModifyReferenceRow).
TCodeLabel* AddReference(Tfdb& db, TReferenceKind kind, QWidget* parent = nullptr);
bool ModifyReference(Tfdb& db, TReferenceKind kind, TCodeLabel& item, QWidget* parent = nullptr);

// The new cache item when a row was stored, otherwise none.
TAffectation* AddAffectation(Tfdb& db, QWidget* parent = nullptr);
TEtat* AddEtat(Tfdb& db, QWidget* parent = nullptr);
TProvenance* AddProvenance(Tfdb& db, QWidget* parent = nullptr);
// True when the row was stored; the item then holds the stored labels.
bool ModifyAffectation(Tfdb& db, TAffectation& item, QWidget* parent = nullptr);

