#include "common/ui/locale_settings.h"

#include "common/locale_formats.h"
#include "dossier/fdb.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>

#include <clocale>

namespace {

QString g_keyboardLayout = KeyboardLayoutId(QStringLiteral("FR"));

const char* const kArabicFilterName = "TolvaneArabicField";

class TArabicFieldFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) SetKeyboardLayout(QStringLiteral("AR"));
        if (event->type() == QEvent::FocusOut) SetKeyboardLayout(QStringLiteral("FR"));
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void ForceDecimalPoint()
{
    // The user's regional settings are left as they are: on this desktop
    // they belong to the user's session and every program reads them, so
    // changing them for Tolvane would change them for everything else. What
    // the program needs is its own decimal point: QApplication has taken the
    // C library's numeric conventions from the environment (a "," under
    // fr_FR or ar_DZ), and anything that goes through strtod or printf would
    // follow them. Those conventions are put back to "C" for this process only.
    std::setlocale(LC_NUMERIC, "C");
}

void ApplyLocaleSettings()
{
    ForceDecimalPoint();
    SetKeyboardLayout(QStringLiteral("FR"));
    QLocale::setDefault(ProgramLocale());
}

void SetKeyboardLayout(const QString& name) { g_keyboardLayout = KeyboardLayoutId(name); }

QString CurrentKeyboardLayout() { return g_keyboardLayout; }

void SetArabicField(QWidget* field)
{
    if (!field) return;
    field->setLayoutDirection(Qt::RightToLeft);
    // Without AlignAbsolute, "right" would be mirrored to the left edge by
    // the right-to-left direction.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    if (field->findChild<QObject*>(QLatin1String(kArabicFilterName), Qt::FindDirectChildrenOnly)) return;
    auto* filter = new TArabicFieldFilter(field);
    filter->setObjectName(QLatin1String(kArabicFilterName));
    field->installEventFilter(filter);
}

void ToggleLangue(Tfdb& db) { db.Langue = NextLangue(db.Langue); }
