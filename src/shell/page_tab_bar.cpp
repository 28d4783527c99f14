/*
 * Paints the page tabs itself. Each visible tab gets a stretched picture, one for the current tab
 * and one for the rest. Its trimmed caption follows in bold after one blank, and is gray when the
 * tab is disabled.
 */
#include "shell/page_tab_bar.h"

#include "common/ui/textures.h"

#include <QPainter>

TPageTabBar::TPageTabBar(QWidget* parent) : QTabBar(parent) { setDrawBase(false); }

QSize TPageTabBar::tabSizeHint(int index) const
{
    QFont bold = font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(u' ' + tabText(index).trimmed()) + 24;
    // Each tab is at least 120 pixels wide and is as tall as a bold line plus 10, whatever the
    // caption.
    return {std::max(width, 120), QFontMetrics(bold).height() + 10};
}

void TPageTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The two pictures are built once per process and shared by every tab bar and every paint.
    static const QPixmap selected = TabPicture(true);
    static const QPixmap other = TabPicture(false);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i)) continue;
        const QRect r = tabRect(i);
        p.drawPixmap(r, i == currentIndex() ? selected : other);
        p.setPen(isTabEnabled(i) ? Qt::black : Qt::gray);
        // One pixel right and two down from the corner, behind one blank.
        p.drawText(r.adjusted(1, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   u' ' + tabText(i).trimmed());
    }
}
