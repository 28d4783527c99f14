#pragma once
// A report of a given number of pages for the preview tests, the preview
// window on screen, and the PDF text read back.

#include "reports/page_set.h"
#include "reports/register_like.h"
#include "reports/report_generator.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace preview_test {

namespace rl = register_like;

// A register-like report laid out slice by slice: pages many pages once generated.
struct TReport {
    explicit TReport(int pageCount)
        : def(rl::Definition()), generator(def, rl::Rows(rl::kRowsPerPage * pageCount - 1), pages) {}
    TReportDefinition def;
    TPageSet pages;
    TReportGenerator generator;
};

inline std::unique_ptr<TReport> Generated(int pageCount)
{
    auto report = std::make_unique<TReport>(pageCount);
    report->generator.GenerateAll();
    return report;
}

inline bool Show(QWidget& w)
{
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// The text of a PDF, pages separated by form feeds; empty when pdftotext is missing.
inline QString PdfText(const QString& fileName)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return QString();
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace preview_test
