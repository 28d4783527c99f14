/*
 * Builds the Options dialog: three list pages, one per reference kind in kKinds order, then the
 * establishment page. The shared buttons act on the active page, found from the tab index, and go
 * through the reference commands. Each successful action then patches the matching tree row in
 * place and records itself in m_changes. The establishment texts are tied to TOrganisation members
 * through m_organisationFields, compared with m_stored to detect unsaved edits, and written back
 * on Enregistrer or on closing.
 */
#include "reflists/ui/foptions.h"
#include "data/declared_width.h"
#include "common/ignored_error.h"

#include "common/ui/upper_case_field.h"

#include "common/confirm_save.h"
#include "common/ui/focus_next_field.h"
#include "common/interaction.h"
#include "dossier/fdb.h"
#include "reflists/ui/fill_list_ui.h"
#include "reflists/ui/fmaj_reference.h"
#include "reflists/join_libelles.h"
#include "common/ui/locale_settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Index i of ListView and of the first tabs is kKinds[i]; ActiveList and ActiveKind rely on that
// order.
constexpr TReferenceKind kKinds[3] = {TReferenceKind::Affectation, TReferenceKind::Etat, TReferenceKind::Provenance};
// The establishment page follows the three list pages, so its tab index is 3.
constexpr int kOrganisationPage = 3;

// The band above a list, the title drawn on a shaded background.
QLabel* TitleBar(const QString& title, QWidget* parent)
{
    auto* bar = new QLabel(title, parent);
    bar->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; padding: 6px 10px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1c3f6e, stop:1 #7aa5d6); }"));
    return bar;
}

void ShowRow(QTreeWidgetItem* row, const TCodeLabel& item)
{
    row->setText(0, QString::number(item.code));
    row->setText(1, JoinLibelles(item.lib_fr, item.lib_ar));
}

void SelectRow(QTreeWidget* list, int row)
{
    // topLevelItem gives null for a row out of range, for example row 0 of an empty list; no row
    // is then current and nothing is scrolled.
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    if (item) list->scrollToItem(item);
}

// Widens a field so that the whole of its text shows, up to half the screen:
// the establishment's names are long and are checked by reading them.
void WidenToText(QLineEdit* field)
{
    const QFontMetrics metrics(field->fontMetrics());
    // What the field adds around its text, from the width it asks for 17 characters.
    const int chrome = field->sizeHint().width() - 17 * metrics.horizontalAdvance(u'x');
    // Example: a text 300 px wide with 12 px of chrome wants 312 px. That is capped at half the
    // available screen width and never set below the field's minimum size hint.
    int wanted = metrics.horizontalAdvance(field->text()) + chrome;
    if (const QScreen* screen = field->screen()) wanted = std::min(wanted, screen->availableGeometry().width() / 2);
    field->setMinimumWidth(std::max(wanted, field->minimumSizeHint().width()));
}

// The organisation's columns, for their declared widths; none when the table cannot be read.
QList<TFieldDef> OrganisationColumns(TDatabase& db)
{
    try {
        return db.Engine().tableColumns(QStringLiteral("organisation"));
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
        // The empty list is handed on to DeclaredWidth; OrganisationField sets a maximum length
        // only for a positive width.
        return {};
    }
}

}  // namespace

TFOptions::TFOptions(Tfdb& db, QWidget* parent) : QDialog(parent), m_db(db)
{
    setWindowTitle(QStringLiteral("Options"));
    PageControl1 = new QTabWidget(this);
    for (int i = 0; i < 3; ++i) PageControl1->addTab(CreateListPage(i), ReferenceVariant(kKinds[i]).optionsPage);
    PageControl1->addTab(CreateOrganisationPage(), QStringLiteral("Etablissement"));

    BTerminer = new QPushButton(QStringLiteral("Terminer"), this);
    BAjouter = new QPushButton(QStringLiteral("Ajouter"), this);
    BModifier = new QPushButton(QStringLiteral("Modifier"), this);
    BSupprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BAjouter, BModifier, BSupprimer}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BTerminer);
    for (QPushButton* b : {BTerminer, BAjouter, BModifier, BSupprimer}) b->setAutoDefault(false);
    // Terminer goes through reject, the same path as Escape and the close box, so unsaved
    // establishment texts are offered for saving.
    connect(BTerminer, &QPushButton::clicked, this, &TFOptions::reject);
    connect(BAjouter, &QPushButton::clicked, this, &TFOptions::BAjouterClick);
    connect(BModifier, &QPushButton::clicked, this, &TFOptions::BModifierClick);
    connect(BSupprimer, &QPushButton::clicked, this, &TFOptions::BSupprimerClick);
    // Insert adds on a list page; on the establishment page Ajouter is disabled and the shortcut
    // does nothing.
    connect(new QShortcut(Qt::Key_Insert, this), &QShortcut::activated, this, [this] {
        if (BAjouter->isEnabled()) BAjouterClick();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFOptions::UpdateButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
    resize(720, 460);

    FillLists();
    // m_stored is set before the fields are shown, so OrganisationEdited compares against what was
    // read.
    ShowOrganisation(m_stored = ReadOrganisation(m_db.Database1));
    PageControl1->setCurrentIndex(0);
    UpdateButtons();
    ListView[0]->setFocus();
}

QWidget* TFOptions::CreateListPage(int index)
{
    const TReferenceVariant& variant = ReferenceVariant(kKinds[index]);
    auto* page = new QWidget;
    auto* list = new QTreeWidget(page);
    list->setHeaderLabels({QStringLiteral("Code"), variant.labelColumn});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    // The filter goes on the viewport, which receives the mouse double-clicks, rather than on the
    // tree itself.
    list->viewport()->installEventFilter(this);
    ListView[index] = list;

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(TitleBar(variant.listTitle, page));
    layout->addWidget(list, 1);
    return page;
}

QWidget* TFOptions::CreateOrganisationPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Français"), page), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Arabe"), page), 0, 2, Qt::AlignRight);
    const QList<TFieldDef> columns = OrganisationColumns(m_db.Database1);
    // Each row ties a caption and a column stem to two TOrganisation members and two field
    // pointers, so the loop builds every language pair the same way.
    const struct {
        const char* caption;
        const char* column;
        QString TOrganisation::*fr;
        QString TOrganisation::*ar;
        QLineEdit** editFr;
        QLineEdit** editAr;
    } rows[] = {
        {"Ministère", "ministere", &TOrganisation::ministere_fr, &TOrganisation::ministere_ar, &EMinistereFr,
         &EMinistereAr},
        {"Direction", "direction", &TOrganisation::direction_fr, &TOrganisation::direction_ar, &EDirectionFr,
         &EDirectionAr},
        {"Etablissement", "etablissement", &TOrganisation::etablissement_fr, &TOrganisation::etablissement_ar,
         &EEtablissementFr, &EEtablissementAr},
        {"Wilaya", "wilaya", &TOrganisation::wilaya_fr, &TOrganisation::wilaya_ar, &EWilayaFr, &EWilayaAr},
    };
    int line = 1;
    for (const auto& r : rows) {
        const QString column = QString::fromLatin1(r.column);
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption), page), line, 0);
        *r.editFr = OrganisationField(r.fr, false, DeclaredWidth(columns, column + QStringLiteral("_fr")));
        *r.editAr = OrganisationField(r.ar, true, DeclaredWidth(columns, column + QStringLiteral("_ar")));
        grid->addWidget(*r.editFr, line, 1);
        grid->addWidget(*r.editAr, line, 2);
        ++line;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    BEnregistrer = new QPushButton(QStringLiteral("Enregistrer"), page);
    connect(BEnregistrer, &QPushButton::clicked, this, &TFOptions::BEnregistrerClick);
    auto* save = new QHBoxLayout;
    save->addStretch();
    save->addWidget(BEnregistrer);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(TitleBar(QStringLiteral("Identité de l'établissement sur les documents imprimés"), page));
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(save);
    return page;
}

QLineEdit* TFOptions::OrganisationField(QString TOrganisation::*member, bool arabic, int width)
{
    auto* field = new QLineEdit;
    // A width of 0 or less leaves Qt's default maximum length.
    if (width > 0) field->setMaxLength(width);
    if (arabic) SetArabicField(field);
    else SetUpperCaseField(field);
    // The filter lets Enter and Down move through these fields; see eventFilter.
    field->installEventFilter(this);
    m_organisationFields.append({member, field});
    return field;
}

void TFOptions::FillLists()
{
    for (int i = 0; i < 3; ++i) {
        FillList(ReferenceEntries(m_db, kKinds[i]), nullptr, ListView[i]);
        SelectRow(ListView[i], 0);
    }
}

QTreeWidget* TFOptions::ActiveList() const
{
    const int page = PageControl1->currentIndex();
    // Tab 3, the establishment page, and -1 when there are no tabs both give no list.
    return page >= 0 && page < 3 ? ListView[page] : nullptr;
}

// Clamped so that an index of 3 or -1 still names a kind; the callers here use it only after
// ActiveList has given a list.
TReferenceKind TFOptions::ActiveKind() const { return kKinds[std::clamp(PageControl1->currentIndex(), 0, 2)]; }

void TFOptions::UpdateButtons()
{
    const QTreeWidget* list = ActiveList();
    const bool rows = list && list->topLevelItemCount() > 0;
    BAjouter->setEnabled(list != nullptr);
    BModifier->setEnabled(rows);
    BSupprimer->setEnabled(rows);
}

// The selected row and its code; none when nothing is selected or its code reads as 0.
QTreeWidgetItem* TFOptions::SelectedRow(int& code) const
{
    // code is reset first, so a caller sees 0 on every early return.
    code = 0;
    const QTreeWidget* list = ActiveList();
    if (!list) return nullptr;
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) return nullptr;
    // With single selection at most one row is selected; text that is not a number gives 0 and
    // counts as no selection.
    code = selected.first()->text(0).toInt();
    return code != 0 ? selected.first() : nullptr;
}

void TFOptions::BAjouterClick()
{
    QTreeWidget* list = ActiveList();
    if (!list) return;
    // A non-null result means the row was stored; the new row is appended at the end and selected,
    // and the list is not re-sorted.
    if (const TCodeLabel* added = AddReference(m_db, ActiveKind(), this)) {
        auto* row = new QTreeWidgetItem(list);
        ShowRow(row, *added);
        SelectRow(list, list->topLevelItemCount() - 1);
        m_changes.references = true;
    }
    UpdateButtons();
}

void TFOptions::BModifierClick()
{
    int code = 0;
    QTreeWidgetItem* row = SelectedRow(code);
    // The cache item is looked up by code; a row whose code is no longer cached does nothing.
    TCodeLabel* item = row ? FindReference(m_db, ActiveKind(), code) : nullptr;
    // On success the cache item holds the stored labels, which ShowRow then copies to the tree
    // row.
    if (item && ModifyReference(m_db, ActiveKind(), *item, this)) {
        ShowRow(row, *item);
        m_changes.references = true;
    }
    UpdateButtons();
}

void TFOptions::BSupprimerClick()
{
    int code = 0;
    QTreeWidgetItem* row = SelectedRow(code);
    QTreeWidget* list = ActiveList();
    // The row is deleted from the table only after Ok, and from the tree only when
    // DeleteReferenceRow reports success.
    if (row && Interaction().askOkCancel(DeleteQuestion(ActiveKind(), row->text(1)), QStringLiteral("Supprimer"),
                                         TMsgIcon::Question, TAnswer::Cancel) == TAnswer::Ok &&
        DeleteReferenceRow(m_db, ActiveKind(), code)) {
        // The position is taken before delete, which removes the item from the tree, so
        // RowAfterDelete can pick a neighbour from the new count.
        const int position = list->indexOfTopLevelItem(row);
        delete row;
        SelectRow(list, RowAfterDelete(position, list->topLevelItemCount()));
        m_changes.references = true;
    }
    UpdateButtons();
}

// A double-click modifies the selected row when the list has rows and adds a row when the list is
// empty.
void TFOptions::ListDblClick()
{
    const QTreeWidget* list = ActiveList();
    if (list && list->topLevelItemCount() > 0) BModifierClick();
    else BAjouterClick();
}

void TFOptions::ShowOrganisation(const TOrganisation& org)
{
    for (const auto& [member, field] : m_organisationFields) {
        field->setText(org.*member);
        WidenToText(field);
        field->setCursorPosition(0);  // names longer than the screen allows show their beginning
    }
}

TOrganisation TFOptions::TypedOrganisation() const
{
    TOrganisation org;
    // Texts are trimmed, so what is written and compared never has leading or trailing spaces.
    for (const auto& [member, field] : m_organisationFields) org.*member = field->text().trimmed();
    return org;
}

bool TFOptions::OrganisationEdited() const
{
    const TOrganisation typed = TypedOrganisation();
    for (const auto& [member, field] : m_organisationFields)
        if (typed.*member != (m_stored.*member).trimmed()) return true;
    return false;
}

bool TFOptions::BEnregistrerClick()
{
    try {
        // A refused write leaves the fields as typed and m_stored unchanged, so closing still
        // offers to save.
        WriteOrganisation(m_db.Database1, TypedOrganisation());
    } catch (const SqlError& e) {
        ShowMessage(QStringLiteral(" --- :") + e.message());
        return false;
    }
    // Reading back after the write shows the row as the database holds it and makes that the new
    // reference for OrganisationEdited.
    ShowOrganisation(m_stored = ReadOrganisation(m_db.Database1));
    m_changes.organisation = true;
    return true;
}

void TFOptions::reject()
{
    // Closing goes ahead when nothing was edited, when saving is declined, or when the save
    // succeeds; only a failed save keeps the window open on the establishment page.
    if (OrganisationEdited() && ConfirmSave() && !BEnregistrerClick()) {
        PageControl1->setCurrentIndex(kOrganisationPage);
        return;
    }
    QDialog::reject();
}

bool TFOptions::eventFilter(QObject* watched, QEvent* event)
{
    // ActiveList is checked first because it is null on the establishment page; the double-click
    // is consumed so the tree does not also handle it.
    if (event->type() == QEvent::MouseButtonDblClick && ActiveList() && watched == ActiveList()->viewport()) {
        ListDblClick();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Enter and Down go through the establishment's texts, French then Arabic, line by line.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The list is rebuilt at each key press from m_organisationFields, so it follows the order
        // the fields were created in, with Enregistrer last.
        QList<QWidget*> fields;
        for (const auto& pair : m_organisationFields) fields << pair.second;
        fields << BEnregistrer;
        if (fields.contains(static_cast<QWidget*>(watched)) && FocusNextField(static_cast<QWidget*>(watched), key, fields))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

TOptionsChanges ShowOptions(Tfdb& db, QWidget* parent)
{
    TFOptions window(db, parent);
    window.exec();
    return window.Changes();
}
