#pragma once
// The register's pages of the main window: the register and the movement
// history. Each holds its widgets; their behaviour is in register_page.h.

#include "common/ui/date_picker.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class Tfdb;
class TDataSetModel;

class TPageRegistre : public QWidget {
    Q_OBJECT
public:
    explicit TPageRegistre(QWidget* parent = nullptr);
    void Bind(Tfdb& db);
    void SetCounters(const QString& section, int nArt, int nObj, int last);
    void SetFilterText(const QString& text);

    QLabel *LSection, *LNbrArticles, *LNbrObjets, *LDernier;
    QComboBox* Sections;
    QToolButton *BPrecedente, *BSuivante;
    QLineEdit* FilterDisplay;
    QPushButton* BClearFilter;
    QLineEdit* GoTo;
    QTableView* Grid;
    QPushButton *BNouveau, *BModifier, *BSupprimer, *BSupprimerTous, *BImprimerFiltre, *BFiche;
};

class TPageHistorique : public QWidget {
    Q_OBJECT
public:
    explicit TPageHistorique(QWidget* parent = nullptr);
    void Bind(Tfdb& db);

    TDatePicker* Date;
    QToolButton *BPrecedent, *BSuivant;
    QTableView* Grid;
};
