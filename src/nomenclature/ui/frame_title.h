#pragma once
// The title bands that head the editors. TFrame_title sits at the top of an
// editor and names what is being edited (its caption may change while the
// editor is open); TFrame2 heads a list with a textured band. Both are plain
// widgets: an editor drops one into its layout and sets the caption.

#include <QWidget>

class TFrame_title : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_title(const QString& caption = {}, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont CaptionFont() const;

    QString m_caption;
};

class TFrame2 : public QWidget {
    Q_OBJECT
public:
    explicit TFrame2(const QString& caption = QStringLiteral("Liste ..."), QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont CaptionFont() const;

    QString m_caption;
};
