#pragma once
// The nomenclature page of the main window: the rubrique tree with its
// articles. It holds its widgets; their behaviour and the binding of the
// buttons to the commands are in tree_page.h.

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
