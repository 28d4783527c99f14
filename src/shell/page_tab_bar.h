#pragma once
// The page tabs of the main window, drawn by the window: a stretched picture
// (one for the selected tab, one for the others) and the caption in bold.

#include <QTabBar>

class TPageTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TPageTabBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
};

#include <QTabWidget>

// The page control of the main window, with the tabs above.
class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr) : QTabWidget(parent) { setTabBar(new TPageTabBar(this)); }
};
