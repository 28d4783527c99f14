#pragma once
// The object editor "Propriétés de l'Objet inventorié": the ten fields of
// one object of the register, each code field beside its list and the
// list's add button, the duplication group of a new object and the
// movement history of an existing one. Its fields show the row that
// db_inventaire holds in insert or edit state; "Accepter" writes what was
// typed into that row and posts it, and EditInventaire cancels what was
// not accepted.

#include "register/inventaire_form.h"
#include "reflists/list_entry.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TFieldBinder;
class Tfdb;
class TInventaireHistory;

// The windows that create a reference item from the editor's add buttons.
// They belong to other parts of the program, which the desktop program
// wires in here; a button whose operation is not set stays disabled.
struct TInventaireAddHooks {
    // Add an assignment, a state or a provenance: the new code, 0 when nothing was stored.
    std::function<int(QWidget* parent)> AddAffectation;
    std::function<int(QWidget* parent)> AddEtat;
    std::function<int(QWidget* parent)> AddProvenance;
    // Add an article of the selected rubrique with the rubrique locked:
    // true when stored, the new article then being the current row of db_articles.
    std::function<bool(QWidget* parent)> AddArticle;
};

// The process-wide hooks every new editor starts with.
TInventaireAddHooks& InventaireAddHooks();

class TFInventaire : public QDialog {
    Q_OBJECT
public:
    // Fills the four lists (every article when allArticles, otherwise those
    // of the rubrique selected in the tree) and shows the edited row. The
    // duplication group shows when adding; the history group stays hidden
    // until LoadHistoriques finds rows.
    TFInventaire(Tfdb& db, bool addMode, bool allArticles, TInventaireHistory& history,
                 const TInventaireAddHooks& hooks = InventaireAddHooks(), QWidget* parent = nullptr);

    // Set by "Accepter" only.
    bool Accepted = false;

    // Enables "Accepter" when the required fields hold text and each list has a line selected.
    void Refresh();
    // Fills the history list from the object's rows (the history may take
    // its reference pair from a row dated today); the group shows when the
    // list holds a line.
    void LoadHistoriques();

    // The inventory number typed (0 when it is no number) and "Nombre de fois" (1 when it is no number).
    int NumInv() const;
    int Nombre() const;

    QLineEdit *ENumInv, *EDateEntree, *ECodeArt, *ECodeProvenance, *EValeur, *EDateSortie, *ENumSerie, *EObs,
        *ECodeAffectation, *ECodeEtat;
    QComboBox *CBArticle, *CBProvenance, *CBAffectation, *CBEtat;
    QToolButton *BAddArticle, *BAddProvenance, *BAddAffectation, *BAddEtat;
    QGroupBox* GBDupliquer;
    QLineEdit* ENombre;
    QLabel *LDu, *LAu;
    QGroupBox* GBHistorique;
    QTreeWidget* LVHistorique;
    QPushButton* BEffacer;
    QPushButton *BAccepter, *BAnnuler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreatePage();
    QWidget* CreateFields();
    QGroupBox* CreateDupliquer();
    QGroupBox* CreateHistorique();
    QLineEdit* AddField(TInventaireForm::TField field, int widthChars);
    void FormCreate();
    void ConnectPair(TInventaireForm::TList list);
    void CodeChanged(TInventaireForm::TList list);
    void ListActivated(TInventaireForm::TList list);
    void AddClick(TInventaireForm::TList list);
    bool RunAddHook(TInventaireForm::TList list, int& code);
    void FillList(TInventaireForm::TList list);
    QList<TListEntry> WithOwnArticle(QList<TListEntry> entries) const;
    void RangeChanged();
    void BAccepterClick();
    void BEffacerClick();
    TInventaireForm::TTexts Texts() const;
    QList<QWidget*> Fields() const;
    QLineEdit* Field(TInventaireForm::TField field) const { return m_fields[size_t(field)]; }
    QComboBox* List(TInventaireForm::TList list) const { return m_lists[size_t(list)]; }

    Tfdb& m_db;
    TInventaireHistory& m_history;
    TInventaireAddHooks m_hooks;
    TInventaireForm m_form;
    TFieldBinder* m_binder = nullptr;
    bool m_allArticles = false;
    std::array<QLineEdit*, TInventaireForm::kFieldCount> m_fields{};
    std::array<QComboBox*, TInventaireForm::kListCount> m_lists{};
    std::array<QToolButton*, TInventaireForm::kListCount> m_addButtons{};
};
