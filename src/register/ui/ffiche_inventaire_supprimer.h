#pragma once
// The confirmation window of a sheet's deletion, with the choice of
// deleting the objects numbered within the sheet's run as well.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class Tfdb;

class TFFiche_inventaire_supprimer : public QDialog {
    Q_OBJECT
public:
    TFFiche_inventaire_supprimer(const QString& question, QWidget* parent = nullptr);

    // 0 when not confirmed, 1 when confirmed with the box cleared, 2 with the box ticked.
    int Answer() const;

    QLabel* LQuestion;
    QCheckBox* CBCascade;
    QLabel* LAttention;
    QPushButton *BSupprimer, *BAnnuler;
};

// Asks about the current sheet of db_articles_fiche_inventaire: 0, 1 or 2 as above.
int AskDeleteFiche(Tfdb& db, QWidget* parent = nullptr);
