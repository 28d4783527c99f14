/*
 * Builds the zoom dialog from two group boxes of radio buttons and reads the choice back as a zoom
 * request. All seven buttons sit in one QButtonGroup whose ids are their TZoomChoice values, so
 * Choice and Choose convert between the checked button and the choice through the id. The
 * percentage field is enabled only while "Personnalisé" is checked. AskZoom runs the dialog
 * modally and, on Ok, passes the choice and the field's text to ZoomRequestFor.
 */
#include "reports/ui/fzoom.h"

#include "common/ui/dialog_layout.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFZoom::TFZoom(int zoom, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zoom"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* body = new QWidget(this);
    RGAgrandissement = new QGroupBox(QStringLiteral("Agrandissement"), body);
    RGAdapter = new QGroupBox(QStringLiteral("Adapter à la Taille de la page"), body);
    R200 = new QRadioButton(QStringLiteral("200 %"), RGAgrandissement);
    R100 = new QRadioButton(QStringLiteral("100 %"), RGAgrandissement);
    RPersonnalise = new QRadioButton(QStringLiteral("Personnalisé"), RGAgrandissement);
    R75 = new QRadioButton(QStringLiteral("75 %"), RGAgrandissement);
    R50 = new QRadioButton(QStringLiteral("50 %"), RGAgrandissement);
    RLargeur = new QRadioButton(QStringLiteral("Largeur de Page"), RGAdapter);
    REntiere = new QRadioButton(QStringLiteral("Page entière"), RGAdapter);
    EPourcent = new QLineEdit(QStringLiteral("75 "), RGAgrandissement);
    EPourcent->setMaxLength(3);
    // The field takes at most 3 characters and is as wide as four zeros plus 12 pixels.
    EPourcent->setFixedWidth(EPourcent->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);

    // Two columns, filled top to bottom; the percentage beside "Personnalisé".
    auto* grid = new QGridLayout(RGAgrandissement);
    grid->addWidget(R200, 0, 0);
    grid->addWidget(R100, 1, 0);
    grid->addWidget(RPersonnalise, 2, 0);
    grid->addWidget(EPourcent, 2, 1);
    grid->addWidget(R75, 0, 2);
    grid->addWidget(R50, 1, 2);
    // Only the empty fourth column stretches, so the buttons stay packed on the left.
    grid->setColumnStretch(3, 1);
    auto* fit = new QVBoxLayout(RGAdapter);
    fit->addWidget(RLargeur);
    fit->addWidget(REntiere);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(RGAgrandissement);
    column->addWidget(RGAdapter);

    // One exclusive group over both boxes: a line chosen in one clears the other.
    m_choices = new QButtonGroup(this);
    const std::pair<QRadioButton*, TZoomChoice> lines[] = {
        {R200, TZoomChoice::Zoom200}, {R100, TZoomChoice::Zoom100}, {RPersonnalise, TZoomChoice::Custom},
        {R75, TZoomChoice::Zoom75},   {R50, TZoomChoice::Zoom50},   {RLargeur, TZoomChoice::PageWidth},
        {REntiere, TZoomChoice::WholePage}};
    // Each button's id is the integer value of its choice, which Choice converts back.
    for (auto [button, choice] : lines) m_choices->addButton(button, int(choice));

    BOk = new QPushButton(QStringLiteral("Ok"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BOk->setDefault(true);
    connect(BOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    LayOutDialog(this, body, {}, {BOk, BAnnuler})->setSizeConstraint(QLayout::SetFixedSize);

    // Connected before Choose, so the field follows the check made there; the explicit setEnabled
    // afterwards covers the case where "Personnalisé" stays unchecked and no toggle fires.
    connect(RPersonnalise, &QRadioButton::toggled, EPourcent, &QWidget::setEnabled);
    Choose(ZoomChoiceFor(zoom));
    EPourcent->setEnabled(RPersonnalise->isChecked());
}

TZoomChoice TFZoom::Choice() const
{
    const int id = m_choices->checkedId();
    // checkedId is -1 when no button is checked, which maps to None.
    return id < 0 ? TZoomChoice::None : TZoomChoice(id);
}

void TFZoom::Choose(TZoomChoice choice)
{
    // A choice with no button gives a null button here and falls through to clearing every line.
    if (QAbstractButton* button = m_choices->button(int(choice))) {
        button->setChecked(true);
        return;
    }
    // No line: an exclusive group lets none be checked only while it is not exclusive.
    m_choices->setExclusive(false);
    for (QAbstractButton* button : m_choices->buttons()) button->setChecked(false);
    m_choices->setExclusive(true);
}

TZoomRequest TFZoom::Request() const { return ZoomRequestFor(Choice(), EPourcent->text()); }

std::optional<TZoomRequest> AskZoom(int zoom, QWidget* parent)
{
    TFZoom dialog(zoom, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The request is read from the dialog before it is destroyed at the end of this function.
    return dialog.Request();
}
