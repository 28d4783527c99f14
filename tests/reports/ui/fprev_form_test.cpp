// The preview window on screen: the pages as they are laid out, paging,
// zoom, dragging, the report file and PDF through its buttons, bad report
// files, and printing a range in copies.

#include "reports/ui/fprev_form.h"

#include "reports/page_set.h"
#include "reports/recording_device.h"
#include "reports/ui/fdlg_print.h"
#include "reports/ui/fzoom.h"
#include "reports/ui/preview_area.h"
#include "reports/ui/preview_fixture.h"

#include "support/recording_interaction.h"
#include "support/when_modal.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>

namespace pt = preview_test;

namespace {

// Reads the page selector's entries in their order, so a test can compare the whole list at once
// against what pageLines builds.
QStringList pageList(const TPrevForm& f)
{
    QStringList lines;
    for (int i = 0; i < f.CBPage->count(); ++i) lines << f.CBPage->itemText(i);
    return lines;
}

// Builds the entries the selector should hold for a report of count pages; a count of 3 gives
// "Page:1", "Page:2" and "Page:3", and a count of 0 gives an empty list.
QStringList pageLines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n) lines << QStringLiteral("Page:%1").arg(n);
    return lines;
}

// Answers the window's file dialogs with a name, checking what they ask.
void answerFileDialogs(TPrevForm& f, const QString& title, const QString& fileName)
{
    // Replaces the window's dialog runner so no dialog waits for a user. The lambda copies title
    // and fileName, so it stays valid after this function returns.
    f.RunFileDialog = [=](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), title);
        // value(1) yields an empty string when fewer than two filters exist, so a missing
        // catch-all filter fails as a mismatch instead of crashing the test.
        EXPECT_EQ(d.nameFilters().value(1), QStringLiteral("Tous les Fichiers (*.*)"));
        // Only a dialog titled "Ouvrir" may be in open mode; any other title expects a save
        // dialog.
        EXPECT_EQ(d.acceptMode() == QFileDialog::AcceptOpen, title == QStringLiteral("Ouvrir"));
        return fileName;
    };
}

// Each test gets its own temporary folder for the files it writes, and a recording guard whose
// messages list holds every message the window would have shown.
class PreviewWindow : public ::testing::Test {
protected:
    // Qt's test mode moves standard locations such as the cache folder into a test area, so the
    // preview scratch file the window writes stays out of the user's own folders.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    QTemporaryDir dir;
    TRecordingGuard rec;
    // file("two.QRP") is the path in the temporary folder that a test saves to and later opens.
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

}  // namespace

TEST_F(PreviewWindow, AOnePageReportPagesNowhere)
{
    // The assertion guards the premise of the test: with a single page, paging has nowhere to go.
    auto report = pt::Generated(1);
    ASSERT_EQ(report->pages.Count(), 1);
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));

    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prévisualisation"));
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(pageList(f), QStringList{QStringLiteral("Page:1")});
    EXPECT_EQ(f.StatusPanel1->text(), QStringLiteral(" Nombre de page : 1"));
    EXPECT_TRUE(f.StatusBar1->font().bold());
    EXPECT_EQ(f.StatusBar1->font().pointSize(), 10);
    EXPECT_EQ(f.Zoom(), 100);
    // Back, forward, first and last must each leave page 1 shown; the button text names the one
    // that failed.
    for (QToolButton* b : {f.BPrior, f.BNext, f.BFirst, f.BLast}) {
        b->click();
        EXPECT_EQ(f.CurrentPage(), 1) << b->text().toStdString();
    }
    EXPECT_TRUE(f.BSave->isEnabled() && f.BPdf->isEnabled() && f.BPrint->isEnabled());
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible()) << "Escape closes the window";
}

TEST_F(PreviewWindow, ToolbarCaptionsAndHints)
{
    TPrevForm f;
    // Each entry joins a caption and a tooltip with '|', so one comparison checks both. "Fermer|"
    // means the close button has no tooltip, and the spaces in "Zoom in " and "  Print  " are
    // compared exactly.
    const std::pair<QToolButton*, const char*> buttons[] = {
        {f.BOpen, "Open|Ouvrir"},         {f.BSave, "Save|Enregistrer sous"}, {f.BPdf, "PDF|Enregistrer en PDF"},
        {f.BZoomIn, "+|Zoom in "},        {f.BZoomOut, "-|Zoom out"},         {f.BZoom, "Zoom|Zoom"},
        {f.BPrint, "  Print  |Imprimer"}, {f.BPrior, "Prior|Page précédente"}, {f.BNext, "Next|Page suivante"},
        {f.BCalc, "calc|Calculatrice"},   {f.BFermer, "Fermer|"}};
    for (auto [button, expected] : buttons)
        EXPECT_EQ(button->text() + u'|' + button->toolTip(), QString::fromUtf8(expected));
    // The timer that makes the page pop up is configured but idle until pages arrive.
    EXPECT_EQ(f.Timer1->interval(), 100);
    EXPECT_FALSE(f.Timer1->isActive());
}

// Page 1 shows, and the list and count grow, while later pages are still
// being laid out; saving and printing wait for the whole document.
TEST_F(PreviewWindow, FollowsThePagesAsTheyAreLaidOut)
{
    // Unlike pt::Generated, this report is still being generated. Passing its generator to
    // ShowPages lets the window follow the pages as they come.
    pt::TReport report(12);
    TPrevForm f;
    // Each default is the opposite of the expected value, so a snapshot that is never taken fails
    // every check below.
    struct {
        bool seen = false;
        int shown = 0, listed = 0;
        bool finished = true, canSave = true;
        QString status;
    } atFirst;
    QSignalSpy finished(&report.pages, &TPageSet::finished);
    f.ShowPages(report.pages, &report.generator);
    // Connected after the window: sees what the window made of page 1.
    QObject::connect(&report.pages, &TPageSet::pageAvailable, &f, [&](int count) {
        // Only the signal for the first page is recorded; later page counts are ignored.
        if (count != 1) return;
        atFirst = {true, f.CurrentPage(), f.CBPage->count(), report.pages.Finished(), f.BSave->isEnabled(),
                   f.StatusPanel1->text()};
    });
    ASSERT_TRUE(pt::Show(f));
    // The finished signal may already have fired while the window was being shown. The count is
    // checked first, and only then does the test wait up to ten seconds.
    ASSERT_TRUE(finished.count() == 1 || finished.wait(10000));

    ASSERT_TRUE(atFirst.seen);
    EXPECT_EQ(atFirst.shown, 1);
    EXPECT_EQ(atFirst.listed, 1);
    EXPECT_EQ(atFirst.status, QStringLiteral(" Nombre de page : 1"));
    EXPECT_FALSE(atFirst.finished);
    EXPECT_FALSE(atFirst.canSave);

    EXPECT_EQ(pageList(f), pageLines(12));
    EXPECT_EQ(f.StatusPanel1->text(), QStringLiteral(" Nombre de page : 12"));
    EXPECT_EQ(f.CurrentPage(), 1);
    EXPECT_TRUE(f.BSave->isEnabled());
    // The last preview is kept in the cache folder.
    TPageSet scratch;
    // Loading the scratch copy into a separate set proves that all 12 pages were written, not only
    // the page on screen.
    ASSERT_NO_THROW(scratch.Load(PreviewScratchFile()));
    EXPECT_EQ(scratch.Count(), 12);
}

// Each page that arrives pops the page up a little: 110 %, 105 %, then the
// zoom itself, on a timer that stops after the third step.
TEST_F(PreviewWindow, ThePagePopsUpWhenPagesArrive)
{
    pt::TReport report(2);
    TPrevForm f;
    f.ShowPages(report.pages, &report.generator);
    ASSERT_TRUE(pt::Show(f));
    // Setting the zoom to 50 before generation ends makes the pop-up steps measured against a zoom
    // other than 100.
    f.SetZoom(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.pages.Finished(); }, 10000));
    EXPECT_TRUE(f.Timer1->isActive());
    // The width when generation finishes is the base. Each tick records the width divided by it,
    // so at zoom 50 a base width W is expected to go to 1.10 W, then 1.05 W, then W.
    const double plain = f.QRPreview1->Page()->width();
    std::vector<double> sizes;
    QObject::connect(f.Timer1, &QTimer::timeout, &f, [&] { sizes.push_back(f.QRPreview1->Page()->width() / plain); });
    // The timer stops itself after the third step, so waiting for it to stop bounds the samples at
    // three.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Timer1->isActive(); }, 5000));
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_NEAR(sizes[0], 1.10, 0.01);
    EXPECT_NEAR(sizes[1], 1.05, 0.01);
    EXPECT_NEAR(sizes[2], 1.00, 0.01);
    EXPECT_EQ(f.Zoom(), 50) << "the zoom chosen stays";
}

// Opening a file while the report is still laid out shows the file's pages
// and ends that generation; the zoom stays.
TEST_F(PreviewWindow, AFileOpenedDuringGenerationReplacesIt)
{
    // The two-page file is saved first. A 40-page report is long enough to still be generating
    // when that file is opened.
    auto saved = pt::Generated(2);
    saved->pages.Save(file("two.QRP"));
    pt::TReport report(40);
    TPrevForm f;
    f.ShowPages(report.pages, &report.generator);
    ASSERT_TRUE(pt::Show(f));
    f.SetZoom(75);
    // Waiting for at least one page makes the file open in the middle of generation, not before
    // anything is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.pages.Count() > 0; }, 10000));
    f.OuvrirFichier(file("two.QRP"));
    // The count is taken right after opening. If it has not grown after 50 ms of event processing,
    // the generator has stopped.
    const int laidOut = report.pages.Count();
    QTest::qWait(50);
    EXPECT_EQ(report.pages.Count(), laidOut) << "generation ended";
    EXPECT_EQ(pageList(f), pageLines(2));
    EXPECT_EQ(f.StatusPanel1->text(), QStringLiteral(" Nombre de page : 2"));
    EXPECT_EQ(f.Zoom(), 75);
    EXPECT_TRUE(f.BSave->isEnabled());
}

TEST_F(PreviewWindow, PrevisualiserShowsTheReportModallyUnderItsTitle)
{
    pt::TReport report(3);
    // The body drives the window that Previsualiser shows modally. It must close the window with
    // BFermer, or the call below never returns.
    WhenModal<TPrevForm>([&](TPrevForm* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Prévisualisation [REGISTRE]"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return report.pages.Finished(); }, 10000));
        EXPECT_EQ(f->PageCount(), 3);
        f->BFermer->click();
    });
    Previsualiser(report.generator, report.pages, QStringLiteral("REGISTRE"));
    // Previsualiser also gives the page set the title that appears in brackets in the window
    // title.
    EXPECT_EQ(report.pages.Title(), QStringLiteral("REGISTRE"));
}

TEST_F(PreviewWindow, PagesThroughTheButtonsAndTheList)
{
    auto report = pt::Generated(5);
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));
    // Two clicks on Next from page 1 land on page 3, and the selector follows the page shown.
    f.BNext->click();
    f.BNext->click();
    EXPECT_EQ(f.CurrentPage(), 3);
    EXPECT_EQ(f.CBPage->currentText(), QStringLiteral("Page:3"));
    f.BPrior->click();
    EXPECT_EQ(f.CurrentPage(), 2);
    f.BLast->click();
    // Next on the last page stays at 5, just as Prior on the first page stays at 1 further down.
    f.BNext->click();
    EXPECT_EQ(f.CurrentPage(), 5);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // itself to act as a user picking index 3, which is page 4.
    f.CBPage->setCurrentIndex(3);
    emit f.CBPage->activated(3);
    EXPECT_EQ(f.CurrentPage(), 4);
    f.BFirst->click();
    f.BPrior->click();
    EXPECT_EQ(f.CurrentPage(), 1);
}

TEST_F(PreviewWindow, ZoomButtonsKeepWithinTheBounds)
{
    auto report = pt::Generated(1);
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));
    // The expected width is 210 mm times the screen's dots per mm times the zoom factor; at 300 %
    // that is qRound(210 × dotsPerMm × 3).
    const double dotsPerMm = f.QRPreview1->ScreenDotsPerMm();
    const auto pageWidth = [&] { return f.QRPreview1->Page()->width(); };

    // As checked here, zoom moves in steps of 25 within 25 to 300: 275 goes up to 300 and then
    // stays, and 25 stays on zoom out and goes to 50 on zoom in.
    f.SetZoom(275);
    f.BZoomIn->click();
    EXPECT_EQ(f.Zoom(), 300);
    EXPECT_EQ(pageWidth(), qRound(210 * dotsPerMm * 3));
    f.BZoomIn->click();
    EXPECT_EQ(f.Zoom(), 300);
    f.SetZoom(25);
    f.BZoomOut->click();
    EXPECT_EQ(f.Zoom(), 25);
    f.BZoomIn->click();
    EXPECT_EQ(f.Zoom(), 50);
    EXPECT_EQ(pageWidth(), qRound(210 * dotsPerMm / 2));
}

TEST_F(PreviewWindow, ASmallPageIsCentredAndTheSurfaceCoversIt)
{
    auto report = pt::Generated(1);
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));
    f.SetZoom(25);
    // Processing pending events lets the layout settle after the zoom change before any position
    // is read.
    QTest::qWait(0);
    const QWidget* page = f.QRPreview1->Page();
    const QSize area = f.QRPreview1->viewport()->size();
    ASSERT_LT(page->width(), area.width());
    // One pixel of tolerance allows for an odd leftover when the free space is halved.
    EXPECT_NEAR(page->x(), (area.width() - page->width()) / 2, 1);
    EXPECT_NEAR(page->y(), (area.height() - page->height()) / 2, 1);
    // The drag surface lies inside the page as a frame: 2 pixels in from the top-left corner, and
    // 6 pixels narrower and shorter than the page.
    EXPECT_EQ(f.QRPreview1->Surface()->geometry(), QRect(2, 2, page->width() - 6, page->height() - 6));
}

// Grabbing the page and moving the pointer scrolls by the distance moved,
// so the point grabbed stays under the pointer; the hand closes meanwhile.
TEST_F(PreviewWindow, DraggingThePageScrollsIt)
{
    auto report = pt::Generated(1);
    TPrevForm f;
    f.ShowPages(report->pages);
    // A fixed window size with a 300 % zoom makes the page larger than the view, so both scroll
    // bars have room to move.
    f.resize(800, 600);
    ASSERT_TRUE(pt::Show(f));
    f.SetZoom(300);
    QTest::qWait(0);
    TDragSurface* surface = f.QRPreview1->Surface();
    QScrollBar* h = f.QRPreview1->horizontalScrollBar();
    QScrollBar* v = f.QRPreview1->verticalScrollBar();
    // Starting both scroll bars at 100 leaves room either way. Moving the pointer 40 left and 30
    // up should bring them to 100 + 40 = 140 and 100 + 30 = 130.
    h->setValue(100);
    v->setValue(100);
    EXPECT_EQ(surface->cursor().shape(), Qt::OpenHandCursor);

    const QPoint grabbed(400, 400);
    QTest::mousePress(surface, Qt::LeftButton, {}, grabbed);
    EXPECT_EQ(surface->cursor().shape(), Qt::ClosedHandCursor);
    // The pointer's spot is taken in viewport coordinates before the scroll. After the surface has
    // moved, mapping that spot back must give the grabbed point again.
    const QPoint pointer = surface->mapTo(f.QRPreview1->viewport(), grabbed - QPoint(40, 30));
    QTest::mouseMove(surface, grabbed - QPoint(40, 30));
    EXPECT_EQ(h->value(), 140);
    EXPECT_EQ(v->value(), 130);
    EXPECT_EQ(surface->mapFrom(f.QRPreview1->viewport(), pointer), grabbed)
        << "the point grabbed is under the pointer again";
    QTest::mouseRelease(surface, Qt::LeftButton, {}, grabbed);
    EXPECT_EQ(surface->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(PreviewWindow, TheZoomDialogSetsTheZoomOrKeepsIt)
{
    auto report = pt::Generated(1);
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));
    // Arms the dialog handler, opens the zoom dialog, presses OK after the given choice, and
    // returns the zoom the window ends up with.
    const auto zoomWith = [&](std::function<void(TFZoom*)> choose) {
        WhenModal<TFZoom>([=](TFZoom* d) {
            choose(d);
            d->BOk->click();
        });
        f.BZoom->click();
        return f.Zoom();
    };
    EXPECT_EQ(zoomWith([](TFZoom* d) { d->R200->click(); }), 200);
    // A custom percentage that is not a number leaves the previous 200 in place.
    EXPECT_EQ(zoomWith([](TFZoom* d) {
                  d->RPersonnalise->click();
                  d->EPourcent->setText(QStringLiteral("abc"));
              }),
              200);
    EXPECT_EQ(zoomWith([](TFZoom* d) {
                  d->RPersonnalise->click();
                  d->EPourcent->setText(QStringLiteral("150"));
              }),
              150);
    // The whole-page choice must make the page fit the largest viewport in both directions and
    // come within 2 % of it in at least one.
    zoomWith([](TFZoom* d) { d->REntiere->click(); });
    const QSize page = f.QRPreview1->Page()->size();
    const QSize area = f.QRPreview1->maximumViewportSize();
    EXPECT_TRUE(page.width() <= area.width() && page.height() <= area.height());
    EXPECT_TRUE(page.width() * 1.02 > area.width() || page.height() * 1.02 > area.height()) << "as large as fits";
    // The page-width choice must fill between 95 and 100 % of the viewport's width.
    zoomWith([](TFZoom* d) { d->RLargeur->click(); });
    EXPECT_GT(f.QRPreview1->Page()->width(), f.QRPreview1->viewport()->width() * 0.95);
    EXPECT_LE(f.QRPreview1->Page()->width(), f.QRPreview1->viewport()->width());
}

// Saved through "Save" under a name without an extension, opened again
// through "Open": the same pages, titled after the file.
TEST_F(PreviewWindow, SavesAndOpensTheReportFile)
{
    auto report = pt::Generated(4);
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));
    // The name has no extension, and the window is expected to add .QRP.
    answerFileDialogs(f, QStringLiteral("Enregistrer"), file("registre"));
    f.BSave->click();
    ASSERT_TRUE(QFile::exists(file("registre.QRP")));

    // A second window, with no pages of its own, opens the file. Its page set then takes the
    // file's full path as its title.
    TPrevForm g;
    ASSERT_TRUE(pt::Show(g));
    answerFileDialogs(g, QStringLiteral("Ouvrir"), file("registre.QRP"));
    g.BOpen->click();
    EXPECT_EQ(g.PageCount(), 4);
    EXPECT_EQ(pageList(g), pageLines(4));
    EXPECT_EQ(g.CurrentPage(), 1);
    EXPECT_EQ(g.StatusPanel1->text(), QStringLiteral(" Nombre de page : 4"));
    EXPECT_EQ(g.Pages()->Title(), file("registre.QRP"));
    // Each page is compared by all the text recorded while drawing it, against the same page of
    // the original report.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(RecordPage(*g.Pages(), n).AllTexts(), RecordPage(report->pages, n).AllTexts()) << "page " << n;
    // An empty list shows that neither saving nor opening reported anything.
    EXPECT_TRUE(rec->messages.isEmpty());

    // A second file replaces the first.
    pt::Generated(2)->pages.Save(file("two.QRP"));
    // Page 3 is shown before the two-page file is opened, so the return to page 1 is tested from a
    // page the new file lacks.
    g.ShowPage(3);
    g.OuvrirFichier(file("two.QRP"));
    EXPECT_EQ(pageList(g), pageLines(2));
    EXPECT_EQ(g.CurrentPage(), 1);
}

TEST_F(PreviewWindow, AReportFileThatCannotBeWrittenIsReported)
{
    auto report = pt::Generated(1);
    TPrevForm f;
    f.ShowPages(report->pages);
    // The subfolder does not exist, so the write fails. The call must return false and give
    // exactly one message naming the file with .QRP added.
    EXPECT_FALSE(f.SaveReport(file("missing/registre")));
    ASSERT_EQ(rec->messages.size(), 1);
    EXPECT_TRUE(rec->messages[0].text.contains(QStringLiteral("registre.QRP"))) << rec->messages[0].text.toStdString();
}

// A file that is no report file of this version is refused with the reason;
// the pages, the list and the page shown stay.
TEST_F(PreviewWindow, ABadReportFileChangesNothing)
{
    auto report = pt::Generated(3);
    report->pages.Save(file("good.QRP"));
    QFile good(file("good.QRP"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    QByteArray otherVersion = bytes;
    // This copy differs from the good file in a single byte, and the cases below list it as
    // another version.
    otherVersion[11] = char(2);
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"truncated", bytes.left(bytes.size() / 2)},
        {"another program's", QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n")},
        {"other version", otherVersion},
    };
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));
    f.ShowPage(2);
    // Each case starts with the messages cleared. The file is rewritten with Truncate, so a
    // shorter case keeps no bytes from the one before.
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        rec->messages.clear();
        QFile bad(file("bad.QRP"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(content);
        bad.close();
        f.OuvrirFichier(file("bad.QRP"));
        ASSERT_EQ(rec->messages.size(), 1);
        EXPECT_TRUE(rec->messages[0].text.contains(QStringLiteral("bad.QRP")));
        EXPECT_EQ(rec->messages[0].caption, QStringLiteral("Ouvrir"));
        // The window still points at the report's own page set, so a failed load never replaces
        // it.
        EXPECT_EQ(f.Pages(), &report->pages);
        EXPECT_EQ(pageList(f), pageLines(3));
        EXPECT_EQ(f.CurrentPage(), 2);
    }
    rec->messages.clear();
    // A file that does not exist also gives exactly one message, and the three pages stay.
    f.OuvrirFichier(file("nowhere.QRP"));
    EXPECT_EQ(rec->messages.size(), 1) << "a missing file is said so too";
    EXPECT_EQ(f.PageCount(), 3);
}

TEST_F(PreviewWindow, WritesThePagesAsAPdf)
{
    auto report = pt::Generated(2);
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));
    // As with saving, the name has no extension, and the window is expected to add .pdf.
    answerFileDialogs(f, QStringLiteral("Enregistrer en PDF"), file("registre"));
    f.BPdf->click();
    ASSERT_TRUE(QFile::exists(file("registre.pdf")));
    EXPECT_TRUE(rec->messages.isEmpty());
    const QString text = pt::PdfText(file("registre.pdf"));
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    // pdftotext separates pages with form feeds; SkipEmptyParts drops the empty piece after the
    // last page.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    EXPECT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.value(0).contains(QStringLiteral("REGISTRE D'INVENTAIRE GENERAL")));
    EXPECT_TRUE(pages.value(1).contains(QStringLiteral("Page : 2")));
}

// "Print" on a PDF printer: pages 2 to 3 in two copies, a whole run of the
// range per copy.
TEST_F(PreviewWindow, PrintsARangeInCopies)
{
    auto report = pt::Generated(5);
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));
    // Printing is sent to a PDF file so its pages can be read back without a printer.
    f.Printer().setOutputFormat(QPrinter::PdfFormat);
    f.Printer().setOutputFileName(file("printed.pdf"));
    WhenModal<TFDLGPrint>([](TFDLGPrint* d) {
        // The dialog opens on "all pages", with the report's last page, 5, in the To field.
        EXPECT_TRUE(d->RAll->isChecked());
        EXPECT_EQ(d->ETo->text(), QStringLiteral("5"));
        // Typing into From, not setting its text, must switch the choice to a page range by
        // itself, as the next check requires.
        d->EFrom->selectAll();
        QTest::keyClicks(d->EFrom, QStringLiteral("2"));
        EXPECT_TRUE(d->RPages->isChecked());
        d->ETo->setText(QStringLiteral("3"));
        d->ECopies->setText(QStringLiteral("2"));
        d->BOk->click();
        // If OK leaves the dialog open, the range was refused. Cancelling ends the modal dialog so
        // the test cannot hang.
        if (d->isVisible()) {
            ADD_FAILURE() << "the range was refused";
            d->BCancel->click();
        }
    });
    f.BPrint->click();
    ASSERT_TRUE(QFile::exists(file("printed.pdf")));
    const QString text = pt::PdfText(file("printed.pdf"));
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    QStringList numbers;
    // Each printed page's number is the text after "Page : " up to the end of that line. Two
    // copies of pages 2 to 3 must come out as 2, 3, 2, 3, a whole run of the range per copy rather
    // than each page twice.
    for (const QString& page : text.split(u'\f', Qt::SkipEmptyParts))
        numbers << page.section(QStringLiteral("Page : "), 1).section(u'\n', 0, 0).trimmed();
    EXPECT_EQ(numbers, (QStringList{"2", "3", "2", "3"}));
}

// Pages 7 to 3 are refused with the reason, and the dialog stays for the
// range to be mended or the print cancelled: nothing is printed.
TEST_F(PreviewWindow, AReversedRangePrintsNothing)
{
    auto report = pt::Generated(5);
    TPrevForm f;
    f.ShowPages(report->pages);
    ASSERT_TRUE(pt::Show(f));
    f.Printer().setOutputFormat(QPrinter::PdfFormat);
    f.Printer().setOutputFileName(file("printed.pdf"));
    // The lambda captures this so it can read the fixture's recorded messages while the dialog is
    // open.
    WhenModal<TFDLGPrint>([this](TFDLGPrint* d) {
        d->RPages->click();
        d->EFrom->setText(QStringLiteral("7"));
        d->ETo->setText(QStringLiteral("3"));
        d->BOk->click();
        // With From 7 after To 3, OK must leave the dialog open and give exactly one message with
        // the reason.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(rec->messages.size(), 1);
        d->BCancel->click();
    });
    f.BPrint->click();
    // The print was cancelled, so no output file was ever created.
    EXPECT_FALSE(QFile::exists(file("printed.pdf")));
}
