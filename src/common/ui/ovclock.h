#pragma once
// The clock control: a label that paints its text with one picture per
// character from an image list ("0" to "9" pictures 0 to 9, "." 11, "," 12,
// ":" 13), in cells as wide and high as one picture.

#include <QList>
#include <QPixmap>
#include <QWidget>

class TOVDIGIT : public QWidget {
    Q_OBJECT
public:
    explicit TOVDIGIT(QWidget* parent = nullptr);

    void SetImages(const QList<QPixmap>& images);
    void SetText(const QString& text);
    QString Text() const { return m_text; }
    // Right-aligned controls keep their right edge when their text changes length.
    void SetRightAligned(bool on) { m_rightAligned = on; }
    void SetColor(const QColor& c);
    // Picture index of a character, -1 for a character without picture.
    static int PictureOf(QChar c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToText();

    QList<QPixmap> m_images;
    QString m_text;
    QColor m_color = Qt::black;
    bool m_rightAligned = false;
};

// Fourteen pictures of seven-segment digits drawn by the program, in the
// order the control expects (10 is a blank cell).
QList<QPixmap> MakeDigitImages(int height, const QColor& on, const QColor& background);
