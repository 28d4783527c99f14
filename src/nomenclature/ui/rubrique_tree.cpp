#include "nomenclature/ui/rubrique_tree.h"

#include "nomenclature/nomenclature.h"

#include <QAbstractItemView>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <array>

namespace {

// The element is kept as a number: a dragged node's data is written into the
// drag's mime data, and a void* cannot be written there.
constexpr int kElementRole = Qt::UserRole;
constexpr int kIconSize = 16;

// Text colour of levels 0 to 5; deeper levels keep the view's text colour.
const std::array<QColor, 6> kLevelColours{QColor(174, 228, 255), QColor(255, 255, 0),   QColor(163, 255, 70),
                                          QColor(191, 255, 128), QColor(213, 255, 170), QColor(255, 255, 176)};

QPixmap blankIcon()
{
    QPixmap pm(kIconSize, kIconSize);
    pm.fill(Qt::transparent);
    return pm;
}

// The whole stock: three stacked crates.
QIcon parcIcon()
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 60, 90), 1));
    p.setBrush(kLevelColours[0]);
    p.drawRect(QRectF(1.5, 8.5, 6, 6));
    p.drawRect(QRectF(8.5, 8.5, 6, 6));
    p.drawRect(QRectF(5, 1.5, 6, 6));
    return QIcon(pm);
}

// A folder: catalogues (closed, yellow) and sections (green).
QIcon folderIcon(const QColor& fill)
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(1.5, 3.5);
    path.lineTo(6, 3.5);
    path.lineTo(7.5, 5);
    path.lineTo(14.5, 5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.setPen(QPen(fill.darker(260), 1));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(QPen(fill.lighter(130), 1));
    p.drawLine(QPointF(2.5, 7), QPointF(13.5, 7));
    return QIcon(pm);
}

// Sub-divisions below a section: a sheet with lines of text.
QIcon sheetIcon()
{
    QPixmap pm = blankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 90, 40), 1));
    p.setBrush(kLevelColours[3]);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.setPen(QPen(QColor(60, 90, 40), 1));
    for (int y = 5; y <= 11; y += 3) p.drawLine(QPointF(5.5, y + 0.5), QPointF(10.5, y + 0.5));
    return QIcon(pm);
}

// Built once, after the application exists (pixmaps need it).
const QIcon& levelIcon(int level)
{
    static const std::array<QIcon, 4> icons{parcIcon(), folderIcon(kLevelColours[1]), folderIcon(kLevelColours[2]),
                                            sheetIcon()};
    static const QIcon none;
    if (level < 0 || level > 5) return none;
    return icons[size_t(std::min(level, 3))];
}

// What a view remembers of the nomenclature it shows, kept as a child of the
// view so that it lives and dies with it.
class TShownNodes final : public QObject {
public:
    using QObject::QObject;
    const TNomenclature* Shown = nullptr;
    QHash<const TRubrique_Element*, QTreeWidgetItem*> Nodes;
};

const char* const kShownNodesName = "TolvaneRubriqueNodes";

TShownNodes* findShownNodes(const QTreeWidget* view)
{
    return view ? view->findChild<TShownNodes*>(QLatin1String(kShownNodesName), Qt::FindDirectChildrenOnly) : nullptr;
}

TShownNodes& shownNodes(QTreeWidget* view)
{
    if (TShownNodes* found = findShownNodes(view)) return *found;
    auto* made = new TShownNodes(view);
    made->setObjectName(QLatin1String(kShownNodesName));
    return *made;
}

}  // namespace

void SetupRubriqueTreeView(QTreeWidget* view)
{
    view->setHeaderHidden(true);
    view->setColumnCount(1);
    view->setRootIsDecorated(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAllColumnsShowFocus(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setIconSize(QSize(kIconSize, kIconSize));
    QPalette pal = view->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::AlternateBase, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    // The style draws the expand arrows in these roles; dark ones vanish on black.
    pal.setColor(QPalette::WindowText, QColor(210, 210, 210));
    pal.setColor(QPalette::ButtonText, QColor(210, 210, 210));
    pal.setColor(QPalette::Highlight, QColor(40, 70, 120));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    view->setPalette(pal);
}

void ApplyLevelLook(QTreeWidgetItem* item, int level)
{
    item->setIcon(0, levelIcon(level));
    if (level >= 0 && level < int(kLevelColours.size()))
        item->setForeground(0, kLevelColours[size_t(level)]);
    else
        item->setData(0, Qt::ForegroundRole, QVariant());
    if (level == 0) {
        QFont font = item->treeWidget() ? item->treeWidget()->font() : QFont();
        font.setPointSize(10);
        item->setFont(0, font);
    } else {
        item->setData(0, Qt::FontRole, QVariant());  // the view's own font
    }
}

void FillTreeView(TNomenclature& nomenclature, QTreeWidget* view)
{
    SetupRubriqueTreeView(view);
    TShownNodes& shown = shownNodes(view);
    shown.Shown = &nomenclature;
    // The nodes about to be cleared must not stay reachable from the elements.
    shown.Nodes.clear();
    view->clear();
    // Pre-order: every parent's node exists before its children's.
    for (TRubrique_Element* e : nomenclature.TreeOrder()) {
        QTreeWidgetItem* parentNode = e->Parent ? shown.Nodes.value(e->Parent) : nullptr;
        auto* item = parentNode ? new QTreeWidgetItem(parentNode) : new QTreeWidgetItem(view);
        ShowElement(nomenclature, e, item);
    }
}

void RefreshCaptions(TNomenclature& nomenclature, QTreeWidget* view)
{
    for (QTreeWidgetItemIterator it(view); *it; ++it)
        if (const TRubrique_Element* e = ElementOfItem(*it)) (*it)->setText(0, nomenclature.GetCaption(e));
}

TRubrique_Element* ElementOfItem(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<TRubrique_Element*>(item->data(0, kElementRole).value<quintptr>()) : nullptr;
}

void ShowElement(TNomenclature& nomenclature, TRubrique_Element* element, QTreeWidgetItem* item)
{
    item->setText(0, nomenclature.GetCaption(element));
    item->setData(0, kElementRole, QVariant::fromValue(reinterpret_cast<quintptr>(element)));
    ApplyLevelLook(item, nomenclature.GetLevel(element));
    if (QTreeWidget* view = item->treeWidget()) shownNodes(view).Nodes.insert(element, item);
}

void AssignNodes(QTreeWidget* view)
{
    TShownNodes& shown = shownNodes(view);
    shown.Nodes.clear();
    for (QTreeWidgetItemIterator it(view); *it; ++it)
        if (const TRubrique_Element* e = ElementOfItem(*it)) shown.Nodes.insert(e, *it);
}

QTreeWidgetItem* NodeOf(const QTreeWidget* view, const TRubrique_Element* element)
{
    const TShownNodes* shown = findShownNodes(view);
    return shown ? shown->Nodes.value(element) : nullptr;
}

const TNomenclature* ShownNomenclature(const QTreeWidget* view)
{
    const TShownNodes* shown = findShownNodes(view);
    return shown ? shown->Shown : nullptr;
}
