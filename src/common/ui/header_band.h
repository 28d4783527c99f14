#pragma once
// A band with the header picture and a caption drawn on it, above a group of
// fields or a grid.

#include <QWidget>

class THeaderBand : public QWidget {
    Q_OBJECT
public:
    explicit THeaderBand(const QString& caption, QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
