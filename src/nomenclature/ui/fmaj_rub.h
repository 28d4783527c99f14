#pragma once
// The rubrique editor: the identifier and the two labels of the pending row
// of the rubriques table (a new child rubrique or one being modified). Its
// opener puts the row into insert or edit state and posts or cancels it by
// the accepted flag.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class TFieldBinder;
class TFrame_title;
class TTable;

class TFMAJRUB : public QDialog {
    Q_OBJECT
public:
    explicit TFMAJRUB(TTable& rubriques, QWidget* parent = nullptr);

    // True once "Accepter" was pressed; the fields were then written into the row.
    bool Accepted() const { return m_accepted; }
    // "Nouveau Rubrique Enfant " or "Modification du Rubrique ", then "Réf.~ parent.code".
    QString Heading() const;

    TFrame_title* Title;
    QTabWidget* Pages;
    QLineEdit* ESection;  // rub_ident
    QLineEdit* ELibFr;    // lib_fr
    QLineEdit* ELibAr;    // lib_ar
    QLineEdit* ECode;     // code_rub, bound but hidden
    QLineEdit* EParent;   // code_rub_parent, bound but hidden
    QPushButton* BOk;
    QPushButton* BAnnuler;

    // The fields in keyboard order, the confirm button last.
    QList<QWidget*> FieldOrder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreatePage();
    void CodeChange();
    void BOkClick();

    TTable& m_table;
    TFieldBinder* m_binder = nullptr;
    bool m_inserting = false;
    bool m_accepted = false;
};

// Opens the editor modally on the pending row; true when it was accepted.
bool OpenRubriqueEditor(TTable& rubriques, QWidget* parent = nullptr);
