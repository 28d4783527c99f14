#pragma once
// The three pages of the main window: the nomenclature with its articles,
// the register, and the movement history. Each holds its widgets; the main
// window binds them to its commands and to the data module.

#include "shell/date_picker.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QTreeWidget;
class Tfdb;
class TDataSetModel;

// A band with the header picture and a caption drawn on it.
class THeaderBand : public QWidget {
    Q_OBJECT
public:
    explicit THeaderBand(const QString& caption, QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

class QAbstractButton;
// Makes a button run an action and follow its availability.
void BindButton(QAbstractButton* button, QAction* action);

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
