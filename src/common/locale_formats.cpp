#include "common/locale_formats.h"


QLocale ProgramLocale()
{
    // The C locale: "." as decimal point, no grouping, English names. The
    // program's own texts (amounts, dates) never come from a QLocale; this is
    // what widgets and any stray number conversion see instead of the
    // system's locale.
    return QLocale::c();
}

QString KeyboardLayoutId(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("FR")) return QStringLiteral("0000040c");
    if (upper == QLatin1String("AR")) return QStringLiteral("00000401");
    if (upper == QLatin1String("EN")) return QStringLiteral("00000409");
    return upper;
}

QString NextLangue(const QString& langue)
{
    return langue == QLatin1String("FR") ? QStringLiteral("AR") : QStringLiteral("FR");
}

QString TabCaption(int page, const QString& langue)
{
    const bool french = langue == QLatin1String("FR");
    switch (page) {
    case 0: return french ? QStringLiteral("Matériels par rubrique") : QStringLiteral("أثــاث بالتصنيـف");
    case 1: return french ? QStringLiteral("Enregistrement des objets") : QStringLiteral("تسجيل الأشياء المجرودة");
    case 2: return QStringLiteral("Historique des mvts");
    default: return {};
    }
}
