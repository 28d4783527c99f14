// libFuzzer target for the SQL dialect translator: any text goes in; what
// comes out is SQLite text or a refusal (SqlError), never a crash, a hang, a
// NUL, or text whose quotes, names or statements no longer hold together.
//
// Build and run (clang only, in a build folder of its own; about a minute):
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DTOLVANE_BUILD_FUZZ=ON \
//         -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF
//   cmake --build build-fuzz --target tolvane-fuzz-dialect
//   mkdir -p build-fuzz/corpus
//   build-fuzz/bin/tolvane-fuzz-dialect build-fuzz/corpus tests/fuzz/seeds \
//         -dict=tests/fuzz/dialect.dict -max_total_time=60
// New inputs go to build-fuzz/corpus; a failing input is written to ./crash-* and can be
// replayed with: build-fuzz/bin/tolvane-fuzz-dialect crash-FILE

#include "data/engine.h"
#include "data/sqlite_dialect.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

TDialectSchema schema()
{
    static const QSet<QString> dates = {"DATE_ENTREE", "DATE_SORTIE", "DATE_MVT"};
    static const QStringList objects = {"num_inv",     "code_art",        "code_rub", "date_entree",
                                        "date_sortie", "code_provenance", "valeur",   "code_affectation",
                                        "num_serie",   "obs",             "code_etat"};
    return TDialectSchema{
        [](const QString& c) { return dates.contains(c.toUpper()); },
        [](const QString& t) { return t.compare(QLatin1String("inventaire"), Qt::CaseInsensitive) == 0 ? objects : QStringList(); },
        [](const QString& c) { return objects.contains(c, Qt::CaseInsensitive); },
    };
}

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s\n%s\n", what, text.toUtf8().constData());
    std::abort();
}

// Refusals that SQLite text made by the translator must never earn when read again.
bool brokenText(const QString& message)
{
    static const char* const broken[] = {"non terminé", "caractère nul", "Une seule instruction"};
    for (const char* b : broken)
        if (message.contains(QString::fromUtf8(b))) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TSqliteDialect dialect(schema());
    static const TSqliteDialect plain(TDialectSchema{});
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)TSqliteDialect::changesSchema(sql);
    (void)TSqliteDialect::isoDate(sql);
    QStringList out;
    try {
        out = dialect.translate(sql);
    } catch (const SqlError&) {
        return 0;
    }
    for (const QString& native : out) {
        if (native.trimmed().isEmpty()) fail("blank statement in the translation of", sql);
        if (native.contains(QChar(u'\0'))) fail("NUL in the translation of", sql);
        try {
            if (plain.translate(native).size() != 1) fail("not one statement when read again", native);
        } catch (const SqlError& e) {
            if (brokenText(e.message())) fail(e.what(), native);
        }
    }
    return 0;
}
