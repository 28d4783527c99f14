/*
 * Shows a non-modal, always-on-top progress window with an hourglass drawn at run time, a message,
 * a percentage label and a bar. Start resets the bar to a new maximum and, when the window is
 * hidden, centres it on the primary screen and shows it. Step advances the bar. Both refresh the
 * percentage from the bar's value and maximum.
 */
#include "common/ui/fprogression.h"

#include "dossier/progress.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// A small hourglass drawn by the program, so the window needs no picture file.
QPixmap hourglass()
{
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 90), 2));
    p.setBrush(QColor(230, 200, 120));
    const QPolygon top({QPoint(10, 6), QPoint(38, 6), QPoint(24, 24)});
    const QPolygon bottom({QPoint(24, 24), QPoint(38, 42), QPoint(10, 42)});
    p.drawPolygon(top);
    p.drawPolygon(bottom);
    p.drawLine(8, 5, 40, 5);
    p.drawLine(8, 43, 40, 43);
    return pm;
}
}  // namespace

TFProgression::TFProgression(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Patientez"));
    // Of the customised hints only the title is kept, so the title bar shows no close button.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    m_message = new QLabel(QStringLiteral("Chargement des bénéficiaires en cours"), this);
    m_percent = new QLabel(QStringLiteral("0"), this);
    m_picture = new QLabel(this);
    m_picture->setPixmap(hourglass());
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);

    auto* percentRow = new QHBoxLayout;
    percentRow->addWidget(m_percent);
    percentRow->addWidget(new QLabel(QStringLiteral("%"), this));
    percentRow->addStretch();
    auto* text = new QVBoxLayout;
    text->addWidget(m_message);
    text->addLayout(percentRow);
    auto* top = new QHBoxLayout;
    top->addWidget(m_picture);
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_bar);
    setMinimumWidth(380);
}

void TFProgression::Start(int maximum, const QString& message)
{
    // A negative maximum becomes 0; a 0..0 range makes the bar show a busy indicator.
    m_bar->setRange(0, std::max(0, maximum));
    m_bar->setValue(0);
    m_message->setText(message);
    UpdatePercent();
    // Centring happens only while the window is hidden, so a later Start leaves it where it is.
    if (!isVisible()) {
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
    }
}

void TFProgression::Step(int n)
{
    // Clamped at the maximum, so extra steps leave the bar full.
    m_bar->setValue(std::min(m_bar->maximum(), m_bar->value() + n));
    UpdatePercent();
}

void TFProgression::UpdatePercent() { m_percent->setText(ProgressPercent(m_bar->value(), m_bar->maximum())); }

QString TFProgression::PercentText() const { return m_percent->text(); }
QString TFProgression::MessageText() const { return m_message->text(); }
