#pragma once
// The dialog "Zoom": a fixed zoom, a typed percentage, or the page fitted
// to the width or whole. The lines of its two groups exclude each other.

#include "reports/preview_rules.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFZoom : public QDialog {
    Q_OBJECT
public:
    // Opens on the line of the zoom when it is one of the fixed ones.
    explicit TFZoom(int zoom, QWidget* parent = nullptr);

    TZoomChoice Choice() const;
    void Choose(TZoomChoice choice);
    // What "Ok" asks of the preview.
    TZoomRequest Request() const;

    QGroupBox* RGAgrandissement;
    QGroupBox* RGAdapter;
    QRadioButton* R200;
    QRadioButton* R100;
    QRadioButton* RPersonnalise;
    QRadioButton* R75;
    QRadioButton* R50;
    QRadioButton* RLargeur;
    QRadioButton* REntiere;
    QLineEdit* EPourcent;
    QPushButton* BOk;
    QPushButton* BAnnuler;

private:
    QButtonGroup* m_choices;
};

// Shows the dialog modally on the zoom; the request when "Ok" closes it.
std::optional<TZoomRequest> AskZoom(int zoom, QWidget* parent = nullptr);
