/*
 * Edits the French and Arabic labels of one reference row in a modal dialog whose fields are bound
 * to the current row of the kind's table. ReferenceEditorWindow turns the dialog into the editor
 * callback of AddReferenceRow and ModifyReferenceRow, which get back only whether it was accepted.
 * The typed Add functions call AddReference with a fixed kind and cast the cache item it returns.
 */
#include "reflists/ui/fmaj_reference.h"

#include "common/ui/field_binder.h"
#include "common/ui/focus_next_field.h"
#include "common/ui/upper_case_field.h"
#include "dossier/fdb.h"
#include "common/ui/locale_settings.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QValidator>
#include <QVBoxLayout>

TFMAJReference::TFMAJReference(TTable& table, const TReferenceVariant& variant, const QString& heading,
                               QWidget* parent)
    : QDialog(parent), m_table(table)
{
    setWindowTitle(variant.windowCaption);
    SetKeyboardLayout(QStringLiteral("FR"));

    LHeading = new QLabel(heading, this);
    QFont bold = LHeading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    LHeading->setFont(bold);
    // The labels go into the pending row as they are typed; the opener posts or cancels it.
    auto* binder = new TFieldBinder(m_table, TFieldBinder::TWrite::Live, this);
    DBEdit1 = binder->Bind(new QLineEdit(this), QStringLiteral("lib_fr"));
    SetUpperCaseField(DBEdit1);
    DBEdit2 = binder->Bind(new QLineEdit(this), QStringLiteral("lib_ar"));
    // Load runs after both fields are bound, so each one shows the row's current label.
    binder->Load();
    SetArabicField(DBEdit2);

    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(LHeading);
    form->addRow(QStringLiteral("Libelle FR"), DBEdit1);
    form->addRow(QStringLiteral("Libelle AR"), DBEdit2);
    PageControl = new QTabWidget(this);
    PageControl->addTab(page, variant.pageCaption);

    BAccepter = new QPushButton(QStringLiteral("Accepter"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    connect(BAccepter, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BAccepter);
    buttons->addWidget(BAnnuler);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    // Only the two fields and the accept button take part in key navigation; Annuler is left out.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2),
                       static_cast<QWidget*>(BAccepter)})
        w->installEventFilter(this);
    connect(binder, &TFieldBinder::Changed, this, &TFMAJReference::DBEditChange);
    // Called once by hand so the accept button starts in the right state for the row's existing
    // labels.
    DBEditChange();
    DBEdit1->setFocus();
}

void TFMAJReference::DBEditChange()
{
    // At least one label must hold something other than blanks: lib_fr "  " with an empty lib_ar
    // leaves the button disabled.
    BAccepter->setEnabled(!DBEdit1->text().trimmed().isEmpty() || !DBEdit2->text().trimmed().isEmpty());
}

bool TFMAJReference::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter on "Accepter" presses it; in the fields it moves on like Down.
    if (watched == BAccepter && key != Qt::Key_Up && key != Qt::Key_Down) return false;
    // The result is returned as is, so a true result stops the key here.
    return FocusNextField(static_cast<QWidget*>(watched), key, {DBEdit1, DBEdit2, BAccepter});
}

TReferenceEditor ReferenceEditorWindow(Tfdb& db, TReferenceKind kind, QWidget* parent)
{
    // db is captured by reference, so the Tfdb must outlive the returned editor; the variant is
    // looked up again at each call.
    return [&db, kind, parent](const QString& heading) {
        const TReferenceVariant& variant = ReferenceVariant(kind);
        TFMAJReference window(db.*variant.table, variant, heading, parent);
        return window.exec() == QDialog::Accepted;
    };
}

TCodeLabel* AddReference(Tfdb& db, TReferenceKind kind, QWidget* parent)
{
    return AddReferenceRow(db, kind, ReferenceEditorWindow(db, kind, parent));
}

bool ModifyReference(Tfdb& db, TReferenceKind kind, TCodeLabel& item, QWidget* parent)
{
    return ModifyReferenceRow(db, kind, item, ReferenceEditorWindow(db, kind, parent));
}

TAffectation* AddAffectation(Tfdb& db, QWidget* parent)
{
    // The cast relies on the Affectation kind yielding a TAffectation; a null result stays null.
    return static_cast<TAffectation*>(AddReference(db, TReferenceKind::Affectation, parent));
}

TEtat* AddEtat(Tfdb& db, QWidget* parent)
{
    return static_cast<TEtat*>(AddReference(db, TReferenceKind::Etat, parent));
}

TProvenance* AddProvenance(Tfdb& db, QWidget* parent)
{
    return static_cast<TProvenance*>(AddReference(db, TReferenceKind::Provenance, parent));
}

bool ModifyAffectation(Tfdb& db, TAffectation& item, QWidget* parent)
{
    return ModifyReference(db, TReferenceKind::Affectation, item, parent);
}
