#pragma once
// The bulk replace window "Remplacer": a range of inventory numbers and
// seven boxes, each with the value that replaces its column in every object
// of the range. Its fields only describe the replacement; the core checks,
// asks, runs and reports it.

#include "register/bulk_replace.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class Tfdb;

class TFReplace : public QDialog {
    Q_OBJECT
public:
    explicit TFReplace(Tfdb& db, QWidget* parent = nullptr);

    // Each value field or list is enabled only while its box is ticked.
    void RefreshEnabling();
    // DU and AU as integers, AU raised to DU; the value with two decimals.
    void Normalise();
    // What the fields describe, read as "Accepter" reads them.
    TBulkReplace Description() const;

    QLineEdit *EDu, *EAu;
    QCheckBox *CKProvenance, *CKValeur, *CKAffectation, *CKEtat, *CKDateEntree, *CKDateSortie, *CKObs;
    QComboBox *CBProvenance, *CBAffectation, *CBEtat;
    QLineEdit *EValeur, *EDateEntree, *EDateSortie, *EObs;
    QPushButton *BAccepter, *BAnnuler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreatePage();
    QWidget* CreateRange();
    QWidget* CreateChoices();
    QLineEdit* AddField(int widthChars, int maxLength);
    void FillLists();
    void CheckBoxClick(QCheckBox* box);
    void BAccepterClick();
    QWidget* FieldOf(TReplaceColumn column) const;
    QList<QWidget*> Fields() const;
    QList<QCheckBox*> Boxes() const;

    Tfdb& m_db;
};

// Creates the window, runs it modally and destroys it. The window refreshes
// the register's datasets itself after a replacement.
void ShowReplace(Tfdb& db, QWidget* parent = nullptr);
