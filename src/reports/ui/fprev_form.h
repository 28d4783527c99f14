#pragma once
// The print preview "Prévisualisation": pages through a report's pages as
// they are laid out, zooms, lets the page be grabbed and dragged, saves the
// pages to a report file or a PDF and opens report files again, and prints
// a range of pages in copies.

#include <QDialog>
#include <QPrinter>
#include <QTimer>

#include <functional>
#include <memory>

class QComboBox;
class QFileDialog;
class QLabel;
class QStatusBar;
class QToolBar;
class QToolButton;
class TGenerationDriver;
class TPageSet;
class TQRPreview;
class TReportGenerator;

class TPrevForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrevForm(QWidget* parent = nullptr);
    ~TPrevForm() override;

    // Shows the pages, page 1 as soon as it exists; with a generator, lays
    // the rest out a slice at a time while the window answers. Neither is
    // owned; both must outlive the window.
    void ShowPages(TPageSet& pages, TReportGenerator* generator = nullptr);
    // Shows the pages of a saved report file; a file that cannot be read is
    // refused with the reason, and nothing changes.
    void OuvrirFichier(const QString& fileName);
    // Places the page and refreshes the status bar.
    void RepaintReport();

    // Shows page n (from 1); nothing for a page that does not exist.
    void ShowPage(int n);
    int CurrentPage() const;
    int PageCount() const;
    TPageSet* Pages() const;
    void SetZoom(int percent);
    int Zoom() const;

    // Saves the pages under the name ("QRP" added without an extension), or
    // as a PDF (".pdf" added when missing); a file that cannot be written is
    // reported with the reason. True when written.
    bool SaveReport(const QString& fileName);
    bool SavePdf(const QString& fileName);
    // Prints the pages first to last, copies times, on Printer().
    bool PrintPages(int first, int last, int copies);
    // The printer: the default one until the print dialog's "Properties"
    // chooses another.
    QPrinter& Printer() { return m_printer; }

    // Runs the file dialog set up by "Open", "Save" or "PDF" and gives the
    // name chosen, empty when cancelled; by default modally on screen.
    std::function<QString(QFileDialog& dialog)> RunFileDialog;

    QToolBar* ToolBar1;
    QToolButton* BOpen;
    QToolButton* BSave;
    QToolButton* BPdf;
    QToolButton* BZoomIn;
    QToolButton* BZoomOut;
    QToolButton* BZoom;
    QToolButton* BPrint;
    QToolButton* BFirst;
    QToolButton* BPrior;
    QToolButton* BNext;
    QToolButton* BLast;
    QComboBox* CBPage;
    QToolButton* BCalc;
    QToolButton* BFermer;
    TQRPreview* QRPreview1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel1;
    QTimer* Timer1;

private:
    QToolButton* AddButton(const QString& caption, const QString& hint, void (TPrevForm::*click)());
    void CreateToolBar();
    void Attach(TPageSet* pages);
    void ListPages(int count);
    void ShowPageCount();
    void PageAvailable(int count);
    void GenerationFinished();
    void UpdateCommands();
    void KeepScratchCopy();
    void Timer1Timer();

    void BOpenClick();
    void BSaveClick();
    void BPdfClick();
    void BZoomInClick();
    void BZoomOutClick();
    void BZoomClick();
    void BPrintClick();
    void BFirstClick();
    void BPriorClick();
    void BNextClick();
    void BLastClick();
    void BCalcClick();

    QString AskFileName(const QString& title, const QString& filter, bool save);

    TPageSet* m_pages = nullptr;
    std::unique_ptr<TPageSet> m_filePages;  // pages opened from a file
    std::unique_ptr<TGenerationDriver> m_driver;
    QPrinter m_printer;
    int m_animationStep = 0;
};

// Shows the report's pages in a preview window titled after the report,
// generating them while the window is up, and returns when it is closed.
// The generator and the pages belong to the caller (the print operation);
// generation left unfinished at the close is abandoned.
void Previsualiser(TReportGenerator& generator, TPageSet& pages, const QString& title, QWidget* parent = nullptr);
// The same for pages already laid out, or laid out by someone else.
void Previsualiser(TPageSet& pages, const QString& title, QWidget* parent = nullptr);
