#pragma once
// The nomenclature page of the main window: the rubrique tree with its
// articles. It holds its widgets; the tree's selection is handled in
// tree_page.h and the commands are bound by the main window.

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;
class QTreeWidget;
class Tfdb;
class TDataSetModel;

class TPageNomenclature : public QWidget {
    Q_OBJECT
public:
    explicit TPageNomenclature(QWidget* parent = nullptr);
    void Bind(Tfdb& db);
    void SetArticleLanguage(const QString& langue);

    QTreeWidget* Tree;
    QLabel* RubriquePath;
    QTableView* Articles;
    QPushButton *BRubNouveau, *BRubModifier, *BRubSupprimer;
    QPushButton *BArtAjouter, *BArtModifier, *BArtSupprimer, *BArtFiche;

private:
    TDataSetModel* m_articles = nullptr;
};
