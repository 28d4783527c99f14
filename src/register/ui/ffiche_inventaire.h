#pragma once
// The inventory sheet editor: one entry of several identical objects of an
// article (entry date, first inventory number, count, characteristics) with
// the defaults the objects receive (provenance, unit price, assignment),
// and the panel saying which numbers the sheet's objects will take. Its
// fields show the row db_articles_fiche_inventaire holds in insert or edit
// state; "Accepter" stores the sheet while the window can still say why it
// is refused, and EditFicheInventaire cancels what was not accepted.

#include "register/fiche_inventaire_form.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class Tfdb;
class TFieldBinder;
struct TInventaireAddHooks;

class TFFiche_Inventaire : public QDialog {
    Q_OBJECT
public:
    // Uses the add hooks of the object editor for its two add buttons.
    TFFiche_Inventaire(Tfdb& db, bool addMode, const TInventaireAddHooks& hooks, QWidget* parent = nullptr);

    // Set by "Accepter" only, once the sheet is stored.
    bool Accepted = false;
    // The sheet's key.
    int CodeArt() const { return m_form.CodeArt(); }
    int NumFiche() const { return m_form.NumFiche(); }

    // Enables "Accepter" and rewrites the panel from the fields.
    void Refresh();

    QLabel* LHeading;
    QLabel* LArticle;
    QLineEdit *EDateEntree, *ENumInvInitial, *ENombre, *ECodeProvenance, *EValeur, *ECodeAffectation;
    QPlainTextEdit* MCaract;
    QComboBox *CBProvenance, *CBAffectation;
    QToolButton *BAddProvenance, *BAddAffectation;
    QGroupBox* GBPanel;
    QLabel* LPanel;
    QCheckBox* CBDesactiver;
    QPushButton *BAccepter, *BAnnuler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum TList { ListProvenance, ListAffectation };
    QWidget* CreateFields();
    QGroupBox* CreateDefaults();
    QGroupBox* CreatePanel();
    QLineEdit* AddField(TFicheInventaireForm::TField field, int widthChars);
    void FillList(TList list);
    void ConnectPair(TList list);
    void CodeChanged(TList list);
    void ListActivated(TList list);
    void AddClick(TList list);
    void BAccepterClick();
    TFicheInventaireForm::TTexts Texts() const;
    QList<QWidget*> Fields() const;
    QLineEdit* CodeField(TList list) const { return list == ListProvenance ? ECodeProvenance : ECodeAffectation; }
    QComboBox* List(TList list) const { return list == ListProvenance ? CBProvenance : CBAffectation; }

    Tfdb& m_db;
    TFicheInventaireForm m_form;
    std::function<int(QWidget*)> m_addProvenance, m_addAffectation;
    TFieldBinder* m_binder = nullptr;
};

// Adds (addMode) or modifies the current sheet of db_articles_fiche_inventaire
// through the sheet editor; true when the sheet was stored. Unless the
// window's box was ticked, the objects of a stored sheet's run that do not
// exist yet are then created. Modifying with no sheet does nothing and
// gives false. The sheet table is back in browse state when it returns.
bool EditFicheInventaire(Tfdb& db, bool addMode, QWidget* parent = nullptr);
