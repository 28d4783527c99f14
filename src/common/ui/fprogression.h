#pragma once
// The progress window "Patientez": a message, a percentage and a bar, on top
// of the other windows and centred on the screen.

#include <QDialog>

class QLabel;
class QProgressBar;

class TFProgression : public QDialog {
    Q_OBJECT
public:
    explicit TFProgression(QWidget* parent = nullptr);

    void Start(int maximum, const QString& message);
    void Step(int n);
    QString PercentText() const;
    QString MessageText() const;

private:
    void UpdatePercent();

    QLabel* m_message;
    QLabel* m_percent;
    QLabel* m_picture;
    QProgressBar* m_bar;
};
