#pragma once
// The new-dossier window: shows the path of the dossier about to be created
// and asks what of the template's nomenclature it keeps.

#include "dossier/connection.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TFNewDossier : public QDialog {
    Q_OBJECT
public:
    explicit TFNewDossier(const QString& fileName, QWidget* parent = nullptr);

    QLineEdit* EditFileName = nullptr;
    QCheckBox* CheckCatalogues = nullptr;  // predefined catalogues and sections
    QCheckBox* CheckArticles = nullptr;    // predefined articles
    QPushButton* BAccepter = nullptr;
    QPushButton* BAnnuler = nullptr;

    // "1" or "0" for each box, catalogues first, once accepted; empty otherwise.
    QString Choice() const;

private:
    QWidget* CreatePage(const QString& fileName, QWidget* parent);
};

// Shows the window for that path: the choice, empty when cancelled.
QString AskNewDossier(const QString& fileName);

// The new-dossier procedure of the connect command, asking with the window above.
TNewDossier CreateDossierFromTemplate(const QString& templateFile);
