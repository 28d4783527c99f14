/*
 * Builds the print dialog and turns its fields into a print request. The constructor assembles a
 * range group and a copies group. Setup then fills the fields and stores the figures in m_input.
 * BOkClick copies m_input, adds the chosen range kind and the raw texts of the three fields, and
 * hands the result to ReadPrintDialog; only an accepted request closes the dialog, so Request
 * stays empty after Cancel. The two page fields are children of the "Page(s)" radio button, and
 * PlacePageFields positions them on each show, once the button has its final size.
 */
#include "reports/ui/fdlg_print.h"

#include "common/interaction.h"
#include "common/ui/dialog_layout.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace {

// The range line's caption leaves room for its two page fields.
const QString kPagesCaption = QStringLiteral("Page(s)  From                 To  ");

// Makes a field sized for a given number of digits: it takes at most that many characters and is
// as wide as digits + 1 zeros in its font plus 10 pixels, so for 5 digits it is the width of
// "000000" plus 10.
QLineEdit* numberField(QWidget* parent, int digits)
{
    auto* field = new QLineEdit(parent);
    field->setMaxLength(digits);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(digits + 1, u'0')) + 10);
    return field;
}

}  // namespace

// The fields stay empty and m_input stays default until Setup fills them; AskPrint calls Setup
// between construction and exec.
TFDLGPrint::TFDLGPrint(QPrinter& printer, QWidget* parent) : QDialog(parent), m_printer(printer)
{
    setWindowTitle(QStringLiteral("Print"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(CreateRange());
    column->addWidget(CreateCopies());

    BOk = new QPushButton(QStringLiteral("Ok"), this);
    BCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BProperties = new QPushButton(QStringLiteral("Properties"), this);
    BOk->setDefault(true);
    connect(BOk, &QPushButton::clicked, this, &TFDLGPrint::BOkClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BProperties, &QPushButton::clicked, this, &TFDLGPrint::BPropertiesClick);
    // The fixed size constraint makes the dialog take its layout's size and keeps the user from
    // resizing it.
    LayOutDialog(this, body, {BProperties}, {BOk, BCancel})->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TFDLGPrint::CreateRange()
{
    auto* group = new QGroupBox(QStringLiteral("Print Range"));
    RAll = new QRadioButton(QStringLiteral("All"), group);
    RCurrent = new QRadioButton(QStringLiteral("Current Page"), group);
    RPages = new QRadioButton(kPagesCaption, group);
    // The page fields sit on the range line, over the blanks of its caption.
    EFrom = numberField(RPages, 5);
    ETo = numberField(RPages, 5);
    // The button is at least as tall as a field, so the fields that PlacePageFields centres on it
    // are not clipped.
    RPages->setMinimumHeight(EFrom->sizeHint().height());
    auto* layout = new QVBoxLayout(group);
    for (QWidget* w : {RAll, RCurrent, RPages}) layout->addWidget(w);
    // Typing in either page field checks the "Page(s)" line, so a typed range is not ignored under
    // "All"; textEdited fires only on user edits, so Setup's setText does not move the choice away
    // from "All".
    for (QLineEdit* field : {EFrom, ETo})
        connect(field, &QLineEdit::textEdited, RPages, [this] { RPages->setChecked(true); });
    return group;
}

QWidget* TFDLGPrint::CreateCopies()
{
    auto* group = new QGroupBox(QStringLiteral("Copies"));
    ECopies = numberField(group, 3);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Number of Copies"), ECopies);
    return group;
}

// Places the fields relative to where the style draws the button's caption text; it needs the
// button's real size, so it runs from showEvent rather than the constructor.
void TFDLGPrint::PlacePageFields()
{
    QStyleOptionButton option;
    option.initFrom(RPages);
    option.text = RPages->text();
    const QRect text = RPages->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, RPages);
    const QFontMetrics metrics = RPages->fontMetrics();
    // Centres the fields vertically on the radio button.
    const int top = (RPages->height() - EFrom->height()) / 2;
    // The first field starts 2 pixels past the width of "Page(s)  From ", that is, after the word
    // and one blank.
    EFrom->move(text.left() + metrics.horizontalAdvance(QStringLiteral("Page(s)  From ")) + 2, top);
    // The range line is made wide enough for the second field after its caption.
    const int toLeft = text.left() + metrics.horizontalAdvance(kPagesCaption);
    ETo->move(toLeft, top);
    RPages->setMinimumWidth(toLeft + ETo->width() + 4);
    // The caption's blanks are narrower than a field in some fonts: keep the
    // first field clear of "To".
    const int toCaption = text.left() + metrics.horizontalAdvance(kPagesCaption.trimmed().chopped(2));
    // The width is clamped between 24 pixels and its current width, and shrinks only when its
    // right edge plus 4 pixels would reach "To"; for example, with the field at x 60 and "To"
    // starting at 120, the width becomes the smaller of its current width and 56.
    EFrom->setFixedWidth(std::max(24, std::min(EFrom->width(), toCaption - EFrom->x() - 4)));
}

void TFDLGPrint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PlacePageFields();
}

void TFDLGPrint::Setup(int currentPage, int first, int last, int pageCount, int copies)
{
    // The kind starts as All; the three text members stay empty until BOkClick fills them from the
    // fields.
    m_input = TPrintDialogInput{TPrintRangeKind::All, currentPage, first, last, pageCount, {}, {}, {}, copies};
    RAll->setChecked(true);
    EFrom->setText(QString::number(first));
    ETo->setText(QString::number(last));
    ECopies->setText(QString::number(copies));
    // A request from an earlier use is dropped, so Request stays empty until "Ok" accepts again.
    m_request.reset();
}

void TFDLGPrint::BOkClick()
{
    TPrintDialogInput input = m_input;
    // "Current Page" is checked for first, then "Page(s)"; All is the fallback when neither is
    // checked.
    input.kind = RCurrent->isChecked() ? TPrintRangeKind::CurrentPage
                 : RPages->isChecked() ? TPrintRangeKind::Pages
                                       : TPrintRangeKind::All;
    input.fromText = EFrom->text();
    input.toText = ETo->text();
    input.copiesText = ECopies->text();
    QString refusal;
    // When the input is not acceptable, ReadPrintDialog gives no request and puts the reason in
    // refusal.
    m_request = ReadPrintDialog(input, &refusal);
    if (!m_request) {
        // The dialog stays open for the range to be mended, or cancelled.
        MessageBox(refusal, windowTitle(), TMsgIcon::Warning);
        return;
    }
    accept();
}

void TFDLGPrint::BPropertiesClick()
{
    // The standard print dialog edits m_printer in place, so a printer chosen here is the one the
    // caller's printer reference holds afterwards; m_printerChosen records only that the dialog
    // was accepted.
    QPrintDialog setup(&m_printer, this);
    setup.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (setup.exec() == QDialog::Accepted) m_printerChosen = true;
}

std::optional<TPrintRequest> AskPrint(QPrinter& printer, int currentPage, int pageCount, QWidget* parent)
{
    TFDLGPrint dialog(printer, parent);
    // The range opens as 1 to pageCount with one copy; with zero pages the fields read 1 and 0.
    dialog.Setup(currentPage, 1, pageCount, pageCount, 1);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Request();
}
