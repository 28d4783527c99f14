/*
 * Runs the preview window over a page set that may still be growing. ShowPages and OuvrirFichier
 * hand a page set to Attach, which connects its pageAvailable and finished signals. Each new batch
 * extends the page list, keeps the page shown and starts a short pop-up animation through Timer1.
 * The finish enables Save, PDF and Print and keeps a scratch copy. m_pages points either at the
 * caller's pages or at m_filePages, which the window owns; m_driver, when present, lays out the
 * caller's pages and is stopped before the pages change and when the window is destroyed.
 */
#include "reports/ui/fprev_form.h"

#include "common/ignored_error.h"
#include "common/interaction.h"
#include "common/ui/calculator.h"
#include "reports/generation_driver.h"
#include "reports/page_output.h"
#include "reports/page_set.h"
#include "reports/preview_rules.h"
#include "reports/ui/fdlg_print.h"
#include "reports/ui/fzoom.h"
#include "reports/ui/preview_area.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kReportFilter = QStringLiteral("Fichiers QuickRep (*.QRP);;Tous les Fichiers (*.*)");
const QString kPdfFilter = QStringLiteral("Fichiers PDF (*.pdf);;Tous les Fichiers (*.*)");

// The page pops up a little when pages arrive: each tick of the timer takes
// the next interval and enlargement, back to the zoom itself at the last.
struct TAnimationStep {
    int nextInterval;
    int magnification;
};
// The first tick after pages arrive shows 110 % and sets the next wait to 10 ms, the second shows
// 105 % and waits 5 ms, and the third restores 100 % and stops the timer.
constexpr TAnimationStep kAnimation[] = {{10, 110}, {5, 105}, {0, 100}};

}  // namespace

TPrevForm::TPrevForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Prévisualisation"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowState(Qt::WindowMaximized);

    CreateToolBar();
    QRPreview1 = new TQRPreview(this);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    QFont bold = StatusBar1->font();
    bold.setPointSize(10);
    bold.setBold(true);
    StatusBar1->setFont(bold);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(QRPreview1, 1);
    layout->addWidget(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TPrevForm::Timer1Timer);

    QRPreview1->SetZoom(kZoomInitial);
    UpdateCommands();
    // With no page set yet, Refresh sizes a blank 210 by 297 mm sheet at the initial zoom.
    RepaintReport();

    // Can be replaced after construction. The default returns an empty name on cancel or when
    // nothing was selected, and otherwise returns the first selected file.
    RunFileDialog = [](QFileDialog& dialog) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().constFirst();
    };
}

TPrevForm::~TPrevForm()
{
    // Generation stops with the window; the pages are the caller's.
    if (m_driver) m_driver->Stop();
}

QToolButton* TPrevForm::AddButton(const QString& caption, const QString& hint, void (TPrevForm::*click)())
{
    auto* button = new QToolButton(ToolBar1);
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    // A null click leaves the button unconnected, as for "Fermer", which the caller wires to
    // reject instead.
    if (click) connect(button, &QToolButton::clicked, this, click);
    ToolBar1->addWidget(button);
    return button;
}

void TPrevForm::CreateToolBar()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    BOpen = AddButton(QStringLiteral("Open"), QStringLiteral("Ouvrir"), &TPrevForm::BOpenClick);
    BSave = AddButton(QStringLiteral("Save"), QStringLiteral("Enregistrer sous"), &TPrevForm::BSaveClick);
    BPdf = AddButton(QStringLiteral("PDF"), QStringLiteral("Enregistrer en PDF"), &TPrevForm::BPdfClick);
    ToolBar1->addSeparator();
    BZoomIn = AddButton(QStringLiteral("+"), QStringLiteral("Zoom in "), &TPrevForm::BZoomInClick);
    BZoomOut = AddButton(QStringLiteral("-"), QStringLiteral("Zoom out"), &TPrevForm::BZoomOutClick);
    BZoom = AddButton(QStringLiteral("Zoom"), QStringLiteral("Zoom"), &TPrevForm::BZoomClick);
    ToolBar1->addSeparator();
    BPrint = AddButton(QStringLiteral("  Print  "), QStringLiteral("Imprimer"), &TPrevForm::BPrintClick);
    ToolBar1->addSeparator();
    BFirst = AddButton(QStringLiteral("First"), QStringLiteral("Première page"), &TPrevForm::BFirstClick);
    BPrior = AddButton(QStringLiteral("Prior"), QStringLiteral("Page précédente"), &TPrevForm::BPriorClick);
    BNext = AddButton(QStringLiteral("Next"), QStringLiteral("Page suivante"), &TPrevForm::BNextClick);
    BLast = AddButton(QStringLiteral("Last"), QStringLiteral("Dernière page"), &TPrevForm::BLastClick);
    CBPage = new QComboBox(ToolBar1);
    CBPage->setObjectName(QStringLiteral("CBPage"));
    CBPage->setMinimumContentsLength(10);
    CBPage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Combo index 0 is page 1. activated fires only for user choices, so the setCurrentIndex calls
    // in ListPages and ShowPage do not loop back into ShowPage.
    connect(CBPage, &QComboBox::activated, this, [this](int index) { ShowPage(index + 1); });
    ToolBar1->addWidget(CBPage);
    ToolBar1->addSeparator();
    BCalc = AddButton(QStringLiteral("calc"), QStringLiteral("Calculatrice"), &TPrevForm::BCalcClick);
    ToolBar1->addSeparator();
    BFermer = AddButton(QStringLiteral("Fermer"), QString(), nullptr);
    connect(BFermer, &QToolButton::clicked, this, &QDialog::reject);
}

// Any running generation is stopped and its driver destroyed before the new pages are attached,
// and the zoom goes back to kZoomInitial.
void TPrevForm::ShowPages(TPageSet& pages, TReportGenerator* generator)
{
    if (m_driver) m_driver->Stop();
    m_driver.reset();
    QRPreview1->SetZoom(kZoomInitial);
    Attach(&pages);
    if (!generator) return;
    // The driver is created after Attach, so the pageAvailable and finished connections already
    // exist when generation starts.
    m_driver = std::make_unique<TGenerationDriver>(*generator);
    m_driver->Start();
}

void TPrevForm::Attach(TPageSet* pages)
{
    // Disconnecting the old set first keeps its later signals from reaching this window after the
    // switch.
    if (m_pages) disconnect(m_pages, nullptr, this, nullptr);
    m_pages = pages;
    Timer1->stop();
    QRPreview1->SetMagnification(100);
    // The list is rebuilt from empty because ListPages only appends items past its current count.
    CBPage->clear();
    QRPreview1->SetPageSet(pages);
    connect(pages, &TPageSet::pageAvailable, this, &TPrevForm::PageAvailable);
    connect(pages, &TPageSet::finished, this, &TPrevForm::GenerationFinished);
    ListPages(pages->Count());
    UpdateCommands();
    // A set that is already finished when attached gets its finish handling at once, without
    // waiting for the finished signal.
    if (pages->Finished()) GenerationFinished();
}

void TPrevForm::ListPages(int count)
{
    // Items are added only for numbers past the current item count, so repeated calls with a
    // growing count append; with 3 items and a count of 5, "Page:4" and "Page:5" are added.
    for (int n = CBPage->count() + 1; n <= count; ++n) CBPage->addItem(QStringLiteral("Page:%1").arg(n));
    if (CurrentPage() == 0 && count > 0) ShowPage(1);
    // With no page shown this sets index -1, which leaves the combo with no selection.
    CBPage->setCurrentIndex(CurrentPage() - 1);
    // The page shown does not change as later ones arrive: only the count is
    // refreshed, not the page, which would be painted again for every slice.
    ShowPageCount();
}

void TPrevForm::PageAvailable(int count)
{
    ListPages(count);
    // Every batch restarts the pop-up from 110 %, even if an earlier animation was still running.
    m_animationStep = 0;
    Timer1->start(100);
}

void TPrevForm::GenerationFinished()
{
    UpdateCommands();
    // Pages opened from a file are not written to the scratch file; only pages shown through
    // ShowPages are.
    if (m_pages != m_filePages.get()) KeepScratchCopy();
}

void TPrevForm::KeepScratchCopy()
{
    // The last preview stays in the cache folder, to be opened again; it is
    // no document of the user's, so a cache that cannot take it is no error.
    const QString scratch = PreviewScratchFile();
    if (scratch.isEmpty()) return;
    try {
        // The folder is created first so Save gets an existing path; only ReportFileError is
        // caught, and it goes to IgnoreError rather than to the user.
        QDir().mkpath(QFileInfo(scratch).absolutePath());
        m_pages->Save(scratch);
    } catch (const ReportFileError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}

void TPrevForm::UpdateCommands()
{
    // Saving and printing wait for the whole document.
    const bool complete = m_pages && m_pages->Finished();
    for (QToolButton* button : {BSave, BPdf, BPrint}) button->setEnabled(complete);
}

void TPrevForm::Timer1Timer()
{
    // The index is read and then advanced. It is 0 when PageAvailable starts the timer, and the
    // timer stops once the index reaches the table size, so it stays inside kAnimation.
    const TAnimationStep& step = kAnimation[m_animationStep++];
    QRPreview1->SetMagnification(step.magnification);
    if (m_animationStep >= int(std::size(kAnimation))) Timer1->stop();
    else Timer1->setInterval(step.nextInterval);
    RepaintReport();
}

void TPrevForm::RepaintReport()
{
    QRPreview1->Refresh();
    ShowPageCount();
}

void TPrevForm::ShowPageCount()
{
    StatusPanel1->setText(QStringLiteral(" Nombre de page : %1").arg(PageCount()));
}

void TPrevForm::ShowPage(int n)
{
    // Numbers out of range, including any number while the set is empty or absent, are ignored;
    // this is what stops Prior on page 1 and Next on the last page.
    if (n < 1 || n > PageCount()) return;
    QRPreview1->SetPageNumber(n);
    CBPage->setCurrentIndex(n - 1);
    RepaintReport();
}

int TPrevForm::CurrentPage() const { return QRPreview1->PageNumber(); }

int TPrevForm::PageCount() const { return m_pages ? m_pages->Count() : 0; }

TPageSet* TPrevForm::Pages() const { return m_pages; }

void TPrevForm::SetZoom(int percent)
{
    QRPreview1->SetZoom(percent);
    RepaintReport();
}

int TPrevForm::Zoom() const { return QRPreview1->Zoom(); }

void TPrevForm::OuvrirFichier(const QString& fileName)
{
    // The file is read into a fresh set first, so a failed read leaves the current pages, the
    // driver and the display untouched.
    auto loaded = std::make_unique<TPageSet>();
    try {
        loaded->Load(fileName);
    } catch (const ReportFileError& e) {
        MessageBox(e.message(), QStringLiteral("Ouvrir"), TMsgIcon::Warning);
        return;
    }
    // The file's pages replace those shown, and their generation ends.
    if (m_driver) m_driver->Stop();
    // Pages of a file opened before stay until the window lets go of them.
    const std::unique_ptr<TPageSet> previous = std::exchange(m_filePages, std::move(loaded));
    // Attach runs while previous is still alive, so it can disconnect from the old file's set
    // before that set is destroyed at the end of this function.
    Attach(m_filePages.get());
    ShowPage(1);
}

bool TPrevForm::SaveReport(const QString& fileName)
{
    if (!m_pages) return false;
    try {
        // The name goes through ReportFileName before saving; a ReportFileError is shown to the
        // user and turned into false.
        m_pages->Save(ReportFileName(fileName));
        return true;
    } catch (const ReportFileError& e) {
        MessageBox(e.message(), QStringLiteral("Enregistrer"), TMsgIcon::Error);
        return false;
    }
}

bool TPrevForm::SavePdf(const QString& fileName)
{
    if (!m_pages) return false;
    try {
        WritePdf(*m_pages, PdfFileName(fileName));
        return true;
    } catch (const ReportFileError& e) {
        MessageBox(e.message(), QStringLiteral("PDF"), TMsgIcon::Error);
        return false;
    }
}

bool TPrevForm::PrintPages(int first, int last, int copies)
{
    if (!m_pages) return false;
    // Full-page mode puts the page origin at the paper's corner rather than at the printable
    // area's margin.
    m_printer.setFullPage(true);
    m_printer.setDocName(m_pages->Title());
    // The requested range is clipped to the pages that exist. Success means PrintPageRange
    // returned a positive count, so printing nothing also shows the message.
    const int printed = PrintPageRange(*m_pages, m_printer, ClipPageRange(first, last, PageCount()), copies);
    if (printed > 0) return true;
    MessageBox(QStringLiteral(" L'impression sur « %1 » n'a pas pu se faire. ").arg(m_printer.printerName()),
               QStringLiteral("Imprimer"), TMsgIcon::Error);
    return false;
}

QString TPrevForm::AskFileName(const QString& title, const QString& filter, bool save)
{
    QFileDialog dialog(this, title, QString(), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Opening, the preview behind stays as it is until the file is read.
    if (!save) setUpdatesEnabled(false);
    const QString chosen = RunFileDialog(dialog);
    // Updates are turned back on however the dialog closed, and the preview window is brought back
    // to the front.
    setUpdatesEnabled(true);
    activateWindow();
    return chosen;
}

void TPrevForm::BOpenClick()
{
    const QString fileName = AskFileName(QStringLiteral("Ouvrir"), kReportFilter, false);
    if (fileName.isEmpty()) return;
    OuvrirFichier(fileName);
    // The title is set only when the open succeeded, that is, when m_pages now points at the
    // file's set; a failed open keeps the old title.
    if (m_filePages && m_pages == m_filePages.get()) m_pages->SetTitle(fileName);
}

void TPrevForm::BSaveClick()
{
    const QString fileName = AskFileName(QStringLiteral("Enregistrer"), kReportFilter, true);
    if (!fileName.isEmpty()) SaveReport(fileName);
}

void TPrevForm::BPdfClick()
{
    const QString fileName = AskFileName(QStringLiteral("Enregistrer en PDF"), kPdfFilter, true);
    if (!fileName.isEmpty()) SavePdf(fileName);
}

// SteppedZoom gives the zoom one kZoomStep away, and the preview bounds it when it is set.
void TPrevForm::BZoomInClick() { SetZoom(SteppedZoom(Zoom(), kZoomStep)); }

void TPrevForm::BZoomOutClick() { SetZoom(SteppedZoom(Zoom(), -kZoomStep)); }

void TPrevForm::BZoomClick()
{
    const std::optional<TZoomRequest> request = AskZoom(Zoom(), this);
    if (!request) return;
    // The preview computes page width and whole page from the page size and its viewport; Keep
    // changes nothing but still repaints.
    switch (request->kind) {
    case TZoomRequest::Keep: break;
    case TZoomRequest::Percent: QRPreview1->SetZoom(request->percent); break;
    case TZoomRequest::PageWidth: QRPreview1->ZoomToWidth(); break;
    case TZoomRequest::WholePage: QRPreview1->ZoomToWholePage(); break;
    }
    RepaintReport();
}

void TPrevForm::BPrintClick()
{
    // The dialog works on m_printer, so a printer chosen under "Properties" stays for later prints
    // from this window.
    const std::optional<TPrintRequest> request = AskPrint(m_printer, CurrentPage(), PageCount(), this);
    if (request) PrintPages(request->first, request->last, request->copies);
}

void TPrevForm::BFirstClick() { ShowPage(1); }

void TPrevForm::BPriorClick() { ShowPage(CurrentPage() - 1); }

void TPrevForm::BNextClick() { ShowPage(CurrentPage() + 1); }

// On an empty set PageCount is 0, which ShowPage ignores.
void TPrevForm::BLastClick() { ShowPage(PageCount()); }

void TPrevForm::BCalcClick() { RunCalculator(); }

namespace {

void showModally(TPageSet& pages, TReportGenerator* generator, const QString& title, QWidget* parent)
{
    // The title is set on the pages before the window opens, so PrintPages can use it as the
    // printer document name.
    pages.SetTitle(title);
    TPrevForm form(parent);
    form.setWindowTitle(QStringLiteral("Prévisualisation [%1]").arg(title));
    form.ShowPages(pages, generator);
    // exec blocks until the window closes; the form is then destroyed, and its destructor stops
    // any unfinished generation.
    form.exec();
}

}  // namespace

void Previsualiser(TReportGenerator& generator, TPageSet& pages, const QString& title, QWidget* parent)
{
    showModally(pages, &generator, title, parent);
}

void Previsualiser(TPageSet& pages, const QString& title, QWidget* parent)
{
    showModally(pages, nullptr, title, parent);
}
