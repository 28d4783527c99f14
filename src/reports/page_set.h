#pragma once
// The pages of a generated report, each a picture recorded in report units.
// PaintPage is the one way a page reaches a device: the preview, the printer
// and the PDF writer all go through it. Pages are kept as the compressed bytes
// of their pictures and turned back into pictures only when painted.

#include <QByteArray>
#include <QObject>
#include <QSizeF>
#include <QString>

#include <stdexcept>
#include <vector>

class QPaintDevice;
class QPainter;
class QPicture;

// A report file or PDF that cannot be written, or a file that is no report
// file; carries the message shown to the user.
class ReportFileError : public std::runtime_error {
public:
    explicit ReportFileError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

class TPageSet : public QObject {
    Q_OBJECT
public:
    explicit TPageSet(QObject* parent = nullptr);
    ~TPageSet() override;

    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    QSizeF PageSizeMm() const { return m_pageSizeMm; }
    void SetPageSizeMm(QSizeF size) { m_pageSizeMm = size; }

    int Count() const { return int(m_pages.size()); }
    // A finished page; announced at once with pageAvailable.
    void AddPage(const QPicture& page);
    // Removes every page and starts a new generation.
    void Clear();

    // Generation status: false while pages are still being laid out.
    bool Finished() const { return m_finished; }
    void SetFinished();

    // Paints page n (from 1) with its top-left corner at the painter's
    // origin, dotsPerMm device units to the millimetre. What is printed, not
    // the paper: a screen shows the sheet white first. A page out of range
    // paints nothing.
    void PaintPage(int n, QPainter& painter, qreal dotsPerMm) const;

    // The report file: every page with the title and the page size. Save
    // throws ReportFileError with the reason when the file cannot be
    // written; nothing is left half-written in its place.
    void Save(const QString& fileName) const;
    // Replaces the pages with those of the file (finished). Throws
    // ReportFileError, the pages unchanged, for a missing or unreadable file,
    // an empty one, one that is not a report file, one of another format
    // version, or one that is cut short or damaged.
    void Load(const QString& fileName);

    // The recorded picture of page n (from 1), as bytes; empty when out of
    // range or damaged.
    QByteArray PageData(int n) const;

signals:
    void pageAvailable(int count);
    void finished();

private:
    QString m_title;
    QSizeF m_pageSizeMm{210, 297};
    std::vector<QByteArray> m_pages;  // qCompress'ed QPicture data
    bool m_finished = false;
};

// Device units per millimetre of a paint device.
qreal DotsPerMm(const QPaintDevice& device);
