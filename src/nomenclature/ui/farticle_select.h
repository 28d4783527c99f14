#pragma once
// The article picker: the articles of the rubrique selected in the tree, in
// a grid, one of which the user chooses (the register's "Fiche d'inventaire"
// button opens the inventory sheets of the chosen article).

#include <QDialog>

class QPushButton;
class QTableView;
class TDataSetModel;
class Tfdb;

class TFArticleSelect : public QDialog {
    Q_OBJECT
public:
    explicit TFArticleSelect(Tfdb& db, QWidget* parent = nullptr);

    // code_art of the grid's current row; 0 when it cannot be read.
    int SelectedCode() const;

    QTableView* Grid;
    QPushButton* BSelectionner;
    QPushButton* BAnnuler;

private:
    Tfdb& m_db;
    TDataSetModel* m_model;
};

// The chosen code_art, 0 when the picker was cancelled.
int SelectArticle(Tfdb& db, QWidget* parent = nullptr);

