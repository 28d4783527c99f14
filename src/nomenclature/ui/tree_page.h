#pragma once
// The behaviour of the nomenclature page: choosing a rubrique in the tree
// narrows the article list and the register to it.

#include <QObject>
#include <QString>

class QTreeWidgetItem;
class Tfdb;
class TPageNomenclature;

// Narrows the article list and the register to the rubriques filter names.
void ApplyRubriqueFilter(Tfdb& db, const QString& filter);

class TTreePage : public QObject {
    Q_OBJECT
public:
    TTreePage(TPageNomenclature* widgets, QObject* parent);
    void Bind(Tfdb& db);
    // The tree's current item changed (or a rubrique command ran on it).
    void SelectionChanged(QTreeWidgetItem* item);

signals:
    // The filters changed: counters and availability must follow.
    void Changed();
    // The rubrique now current sits at level; cutPending when a cut rubrique waits to be pasted.
    void RubriqueChosen(int level, bool cutPending);

private:
    TPageNomenclature* m_widgets;
    Tfdb* m_db = nullptr;
};
