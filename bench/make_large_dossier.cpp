// Builds a large dossier for the benchmarks:
//   tolvane-bench-make OUT.MDB [--objects N] [--history M]
// The template beside the program is copied to OUT, then filled with N objects,
// M movements of the history and a few hundred inventory sheets. The content
// looks like a real register of a large establishment: objects arrive in lots
// of identical items numbered consecutively, on working days, with values that
// follow the kind of article and the prices of their year. The same arguments
// always give the same file (fixed seed, own generator and distributions).

#include "dossier/app_paths.h"
#include "data/sqlite_engine.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A small generator of our own: std distributions differ between libraries,
// and the file must be the same wherever it is built.
class Rng {
public:
    // The seed is the starting state. Equal seeds give equal sequences, so the file depends only
    // on the arguments and on the order of the draws.
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t next()
    {
        // Each call moves the state on by a fixed constant and mixes it with shifts and
        // multiplications. The output depends only on the seed and on how many calls came before.
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double's mantissa holds, and scales them by 2^-53.
    double unit() { return double(next() >> 11) * 0x1.0p-53; }  // [0, 1)
    // Remainder of a draw, from 0 to n - 1. An n of 0 or 1 returns 0 without drawing, so such
    // calls do not move the sequence.
    int below(int n) { return n <= 1 ? 0 : int(next() % uint64_t(n)); }
    // Example: between(-20, 20) is -20 + below(41), from -20 to 20.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }  // inclusive
    bool chance(double p) { return unit() < p; }
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }
    // Index drawn with the given weights.
    int weighted(const std::vector<double>& w)
    {
        // Draws r in [0, total) and subtracts each weight in turn until r falls within one.
        // Example: weights {40, 30, 30} and unit 0.5 give r = 50; 50 is not below 40, leaving 10,
        // and 10 < 30 picks index 1. A zero weight is never picked by the loop. The last index is
        // returned when no weight caught r, as when all weights are zero.
        double total = 0;
        for (double x : w) total += x;
        double r = unit() * total;
        for (size_t i = 0; i < w.size(); ++i) {
            if (r < w[i]) return int(i);
            r -= w[i];
        }
        return int(w.size()) - 1;
    }

private:
    uint64_t m_state;
};

// What a kind of article (a section of the nomenclature) looks like in a register.
struct Kind {
    const char* section;   // the section's identifier in the predefined nomenclature
    double priceLo, priceHi;  // unit price before tax, in 2020
    int lotMax;            // largest lot bought at once
    double weight;         // share of the register
    std::vector<int> rooms;  // usual assignments
    const char* serialPrefix;  // nullptr: objects of this kind rarely carry a serial number
};

// Built once, on the first call. Article::kind points into this vector, and kindIndex turns those
// pointers back into positions.
const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> k = {
        {"11", 3000, 60000, 20, 6, {1, 2, 3, 4}, nullptr},
        {"12", 2500, 25000, 40, 14, {8, 8, 8, 4, 5}, nullptr},
        {"13", 8000, 70000, 10, 5, {1, 2, 3, 5, 11}, nullptr},
        {"14", 3000, 30000, 40, 4, {11}, nullptr},
        {"21", 45000, 350000, 25, 4, {7, 7, 1, 2, 3, 5}, "CN"},
        {"22", 8000, 120000, 15, 4, {7, 1, 2, 3}, "SN"},
        {"23", 5000, 300000, 8, 2, {7, 1, 3}, "SN"},
        {"31", 15000, 900000, 3, 1, {2, 3}, "SN"},
        {"32", 3000, 90000, 5, 1.5, {1, 2, 3}, nullptr},
        {"33", 2500, 250000, 10, 1.5, {1, 2, 3}, "SN"},
        {"41", 1200000, 2500000, 1, 0.05, {1, 11}, "VF1"},
        {"42", 900000, 2500000, 1, 0.05, {11}, "VF6"},
        {"43", 1800000, 2500000, 1, 0.03, {11}, "VNE"},
        {"51", 4000, 60000, 4, 1, {11}, nullptr},
        {"52", 500, 25000, 10, 1.5, {11}, nullptr},
        {"53", 6000, 250000, 3, 1, {11}, nullptr},
        {"61", 1500, 400000, 20, 4, {6}, nullptr},
        {"62", 800, 180000, 15, 3, {8, 6, 5}, nullptr},
        {"63", 6000, 180000, 8, 2.5, {8, 4, 5, 7}, "SN"},
        {"71", 25000, 600000, 2, 1, {9}, nullptr},
        {"72", 35000, 1500000, 3, 0.8, {9}, "SN"},
        {"73", 2500, 60000, 40, 3, {9}, nullptr},
        {"81", 8000, 120000, 4, 1, {10}, nullptr},
        {"82", 500, 90000, 20, 1.5, {10}, nullptr},
        {"91", 4000, 400000, 12, 3, {1, 2, 3, 4, 8, 5}, nullptr},
        {"92", 3000, 350000, 15, 2, {1, 3, 8, 6, 9, 11}, nullptr},
        {"93", 2000, 1800000, 2, 0.5, {11}, "SN"},
    };
    return k;
}

// Kind of an article whose section matches none in kinds(). It has no usual rooms, so usualRoom
// picks any room, and no serial prefix. kindIndex gives it the slot after the last kind.
const Kind& otherKind()
{
    static const Kind k{"", 1000, 200000, 10, 1, {}, nullptr};
    return k;
}

// Articles bought far more often than the others of their section.
double popularity(const QString& label)
{
    // A label that contains any of these words anywhere weighs four times as much. The space after
    // LIT keeps words that only begin with those letters from matching.
    static const char* common[] = {"CHAISE", "TABLE D'ELEVE", "MATELAS", "LIT ", "EXTINCTEUR", "BANC", "MICRO-ORDINATEUR"};
    for (const char* word : common)
        if (label.contains(QLatin1String(word))) return 4;
    return 1;
}

// An article read from the template, with the kind found from its section and a price drawn for
// it. code_rub stays a QVariant and is written to the objects as it was read.
struct Article {
    qint64 code_art = 0;
    QVariant code_rub;
    QString label;
    const Kind* kind = nullptr;
    double price2020 = 0;
};

// A run of count consecutive num_inv bought together. Its objects share the article, entry date,
// unit value and provenance, and start in the lot's room.
struct Lot {
    int first = 0;  // num_inv of its first object
    int count = 0;
    int article = 0;  // index into the articles
    QDate entry;
    double value = 0;
    qint64 provenance = 0;
    qint64 room = 0;
};

// Per-object data indexed by num_inv. room and state start from the lot and, for objects that get
// movements, are replaced by where the last movement leaves them. An invalid exit means the object
// is still held.
struct Object {
    int lot = 0;
    QDate exit;
    int state = 1;
    qint64 room = 0;
    QString serial, remark;
};

// One row of inventaire_hist: room and state before the movement and after it, on date.
struct Movement {
    int num = 0;
    QDate date;
    qint64 room, state, roomNew, stateNew;
};

// Entries fall between kFirstDay and kLastEntry. Exits and movements may go on to kLastMovement,
// which is later than the last entry.
const QDate kFirstDay(1995, 1, 1);
const QDate kLastEntry(2020, 12, 31);
const QDate kLastMovement(2021, 6, 30);

// Offices close on the weekend, which moved from Thursday-Friday to Friday-Saturday
// in August 2009, and on the public holidays of fixed date.
bool workingDay(const QDate& d)
{
    const int w = d.dayOfWeek();  // Monday = 1
    const bool weekend = d < QDate(2009, 8, 14) ? (w == 4 || w == 5) : (w == 5 || w == 6);
    // md is month × 100 + day, so each fixed holiday is a single number. Example: month 11, day 1
    // gives 1101.
    const int md = d.month() * 100 + d.day();
    return !weekend && md != 101 && md != 501 && md != 705 && md != 1101;
}

// Moves forward one day at a time to the first working day; d is returned unchanged if it already
// is one. previousWorkingDay does the same backwards.
QDate nextWorkingDay(QDate d)
{
    while (!workingDay(d)) d = d.addDays(1);
    return d;
}

QDate previousWorkingDay(QDate d)
{
    while (!workingDay(d)) d = d.addDays(-1);
    return d;
}

// Rounds to two decimals, e.g. 1234.567 to 1234.57.
double cents(double v) { return std::round(v * 100.0) / 100.0; }

// Value of one item of a lot: the article's price brought back to the year of
// purchase, rounded as suppliers quote, plus the VAT of the time (gifts and
// transfers are entered at an estimated value, without tax).
double lotValue(Rng& rng, const Article& a, const QDate& entry, qint64 provenance)
{
    // The price falls by 4.5% for each year before 2020 and then varies from 85% to 115%. Example:
    // an article at 10,000 bought ten years earlier gives 10,000 × 0.955^10 ≈ 6,310 before that
    // spread.
    const int yearsBefore = 2020 - entry.year();
    double price = a.price2020 * std::pow(0.955, yearsBefore) * (0.85 + 0.3 * rng.unit());
    // A step of 100, 50 or 1 is drawn with weights 40, 30 and 30, and the price is rounded to a
    // multiple of it: 6,310 with a step of 100 becomes 6,300.
    const double step = std::vector<double>{100, 50, 1}[size_t(rng.weighted({40, 30, 30}))];
    price = std::round(price / step) * step;
    // Provenance codes of 5 and above are entered without tax. Other codes are multiplied by 1.17,
    // or by 1.19 for entries from 2017 on, then rounded to cents: 6,300 entered in 2010 gives
    // 7,371.00.
    const double value = provenance >= 5 ? price : cents(price * (entry.year() >= 2017 ? 1.19 : 1.17));
    // Nothing under the threshold of a fixed asset is registered.
    if (value < 500) return cents(500 + 250 * rng.unit());
    // Capped at 2,500,000, the top of the dearest kinds' price ranges.
    return std::min(value, 2500000.0);
}

// The state code is 1 plus the drawn index. Objects under 2 years reach only states 1 to 3; older
// ones reach up to 6, with middle states more likely as age grows. makeObjects passes 2021 minus
// the entry year.
int stateForAge(Rng& rng, int years)
{
    if (years < 2) return 1 + rng.weighted({80, 15, 5});
    if (years < 8) return 1 + rng.weighted({15, 50, 28, 4, 2, 1});
    return 1 + rng.weighted({5, 35, 45, 7, 5, 3});
}

QString serialNumber(Rng& rng, const char* prefix)
{
    // The alphabet leaves out I, O and Q. Taking sizeof minus one drops the terminating null, so
    // it is never drawn.
    static const char digits[] = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";
    QString s = QString::fromLatin1(prefix);
    // The prefix counts within the length. Example: SN with a drawn length of 12 gets 10 more
    // signs.
    const int length = s.startsWith(u'V') ? 17 : rng.between(10, 14);  // a vehicle's chassis number has 17 signs
    while (s.size() < length) s += QChar::fromLatin1(digits[rng.below(int(sizeof digits) - 1)]);
    return s;
}

const std::vector<QString>& remarks()
{
    static const std::vector<QString> r = {
        QStringLiteral("A REPARER"),
        QStringLiteral("RECU SANS NOTICE"),
        QStringLiteral("TRANSFERE DU CEM VOISIN"),
        QStringLiteral("PV DE RECEPTION N° 12/2008"),
        QStringLiteral("SOUS GARANTIE"),
        QStringLiteral("MANQUE UNE PIECE"),
        QStringLiteral("DON DE L'ASSOCIATION DES PARENTS"),
        QStringLiteral("EN ATTENTE DE COMMISSION DE REFORME"),
        QStringLiteral("PRETE A L'INTERNAT"),
        QStringLiteral("هبة من جمعية أولياء التلاميذ"),
        QStringLiteral("في انتظار الإصلاح"),
        QStringLiteral("محول من المتوسطة"),
    };
    return r;
}

const std::vector<QString>& features()
{
    static const std::vector<QString> f = {
        QStringLiteral("STRUCTURE METALLIQUE, PLATEAU EN BOIS AGGLOMERE"),
        QStringLiteral("CONFORME AU BON DE COMMANDE, LIVRE MONTE"),
        QStringLiteral("COULEUR GRISE, DIMENSIONS STANDARD"),
        QStringLiteral("GARANTIE UN AN PIECES ET MAIN D'OEUVRE"),
        QStringLiteral("MODELE HOMOLOGUE, NOTICE EN FRANCAIS ET EN ARABE"),
        QStringLiteral("LIVRE AVEC ACCESSOIRES ET CABLES"),
        QStringLiteral("مطابق لسند الطلب"),
    };
    return f;
}

struct Options {
    QString out;
    int objects = 100000;
    int history = 20000;
};

// Accepts one output path, the first argument not starting with --, and the two flags in any
// order. A second path, an unknown flag, a flag with no value after it or a value that is not a
// number makes it fail. So do fewer than one object or a negative history.
bool parse(const QStringList& args, Options& o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        if (a == QLatin1String("--objects") && i + 1 < args.size()) o.objects = args[++i].toInt(&ok);
        else if (a == QLatin1String("--history") && i + 1 < args.size()) o.history = args[++i].toInt(&ok);
        else if (!a.startsWith(QLatin1String("--")) && o.out.isEmpty()) o.out = a;
        else return false;
        if (!ok) return false;
    }
    return !o.out.isEmpty() && o.objects >= 1 && o.history >= 0;
}

// Builds all content in memory from the template's reference tables, then writes it. run's order
// is needed: lots draw from the articles and their weights, objects are laid out by lot, movements
// rewrite objects, and write reads all of them.
class Generator {
public:
    Generator(TEngine& engine, const Options& o) : m_engine(engine), m_options(o) {}

    void run()
    {
        readReferences();
        makeLots();
        makeObjects();
        makeMovements();
        write();
    }

private:
    // First column of every row, in the query's order.
    std::vector<qint64> codes(const QString& sql)
    {
        std::vector<qint64> out;
        auto c = m_engine.query(sql);
        while (c->next()) out.push_back(c->intValue(0));
        return out;
    }

    // Every later draw picks from the lists read here, so an empty list of articles, rooms,
    // provenances or states stops generation with SqlError.
    void readReferences()
    {
        QHash<qint64, QString> sectionIdent;
        auto r = m_engine.query(QStringLiteral("select code_rub, rub_ident from rubriques"));
        while (r->next()) sectionIdent.insert(r->intValue(0), r->value(1).toString().trimmed());
        auto c = m_engine.query(QStringLiteral("select code_art, code_rub, lib_fr from articles order by code_art"));
        while (c->next()) {
            Article a;
            a.code_art = c->intValue(0);
            a.code_rub = c->value(1);
            a.label = c->value(2).toString();
            // Stays otherKind unless a kind's section equals the identifier. A code_rub absent
            // from rubriques gives an empty identifier, which matches no kind.
            a.kind = &otherKind();
            const QString ident = sectionIdent.value(a.code_rub.toLongLong());
            for (const Kind& k : kinds())
                if (ident == QLatin1String(k.section)) a.kind = &k;
            m_articles.push_back(a);
        }
        if (m_articles.empty()) throw SqlError(QStringLiteral("le modèle ne contient aucun article"));
        m_rooms = codes(QStringLiteral("select code_affectation from affectations order by 1"));
        m_origins = codes(QStringLiteral("select code_provenance from provenances order by 1"));
        std::vector<qint64> states = codes(QStringLiteral("select code_etat from etats order by 1"));
        if (m_rooms.empty() || m_origins.empty() || states.empty())
            throw SqlError(QStringLiteral("listes de référence du modèle incomplètes"));

        // Each article gets its own price within the range of its kind (evenly
        // spread on a log scale: a section holds cheap and dear articles) and
        // its share of the register.
        std::vector<int> perKind(kinds().size() + 1, 0);
        // perKind counts articles per kind, with its last slot for otherKind, so a kind's weight
        // is shared among its articles. Example: weight 6 over 30 articles gives 0.2 each, times
        // popularity and a factor from 0.4 to 1.6.
        for (const Article& a : m_articles) perKind[kindIndex(a)]++;
        for (Article& a : m_articles) {
            const Kind& k = *a.kind;
            // Log-uniform price. With priceLo 3000, priceHi 60000 and unit 0.5 it gives 3000 ×
            // 20^0.5 ≈ 13,416.
            a.price2020 = k.priceLo * std::pow(k.priceHi / k.priceLo, m_rng.unit());
            m_articleWeights.push_back(k.weight / perKind[kindIndex(a)] * popularity(a.label) *
                                       (0.4 + 1.2 * m_rng.unit()));
        }
        // Usual weights of the provenances: budgets first, gifts and transfers rare.
        for (qint64 code : m_origins) {
            // Codes 1 to 6 take these weights in order, and any other code gets 4.
            static const double usual[] = {35, 35, 10, 12, 4, 4};
            m_originWeights.push_back(code >= 1 && code <= 6 ? usual[code - 1] : 4);
        }
    }

    // Position of the article's kind in kinds(), taken from the pointer's offset in the vector, or
    // kinds().size() for otherKind. It indexes perKind.
    size_t kindIndex(const Article& a) const
    {
        return a.kind == &otherKind() ? kinds().size() : size_t(a.kind - kinds().data());
    }

    bool roomExists(qint64 code) const { return std::find(m_rooms.begin(), m_rooms.end(), code) != m_rooms.end(); }

    // 85% of the time it draws from the kind's usual rooms and keeps the code only if the template
    // has that room. Otherwise, or when the kind has none, it picks any room. A code listed
    // several times, like 8 in one kind, is likelier.
    qint64 usualRoom(const Kind& k)
    {
        if (!k.rooms.empty() && m_rng.chance(0.85)) {
            const qint64 code = m_rng.pick(k.rooms);
            if (roomExists(code)) return code;
        }
        return m_rng.pick(m_rooms);
    }

    // Cuts num_inv 1 to n into consecutive lots until every number is covered. The last lot is cut
    // short so the total is exactly n.
    void makeLots()
    {
        const int n = m_options.objects;
        const int span = int(kFirstDay.daysTo(kLastEntry));
        int num = 1;
        while (num <= n) {
            Lot lot;
            lot.first = num;
            lot.article = m_rng.weighted(m_articleWeights);
            const Article& a = m_articles[size_t(lot.article)];
            // Small lots are the rule; the large ones furnish whole classrooms.
            const double u = m_rng.unit();
            // Squaring u favours small lots. Example: lotMax 40 and u 0.5 give 1 + int(40 × 0.25)
            // = 11, and any u below about 0.16 gives a lot of one.
            lot.count = std::min(1 + int(a.kind->lotMax * u * u), n - num + 1);
            // Numbers are given in order of arrival; a lot entered late now and then.
            const double progress = double(num) / double(n);
            // The day follows num through the span, so dates rise with the numbers, give or take
            // 20 days. 1% of lots move 30 to 400 days earlier. A negative day is put back into the
            // first 20 days, and a working-day shift past kLastEntry is pulled back before it.
            int day = int(progress * span) + m_rng.between(-20, 20);
            if (m_rng.chance(0.01)) day -= m_rng.between(30, 400);
            if (day < 0) day = m_rng.between(0, 20);
            lot.entry = nextWorkingDay(kFirstDay.addDays(std::min(day, span)));
            if (lot.entry > kLastEntry) lot.entry = previousWorkingDay(kLastEntry);
            lot.provenance = m_origins[size_t(m_rng.weighted(m_originWeights))];
            lot.value = lotValue(m_rng, a, lot.entry, lot.provenance);
            lot.room = usualRoom(*a.kind);
            m_lots.push_back(lot);
            num += lot.count;
        }
    }

    void makeObjects()
    {
        m_objects.resize(size_t(m_options.objects) + 1);  // by num_inv; 0 unused
        for (int l = 0; l < int(m_lots.size()); ++l) {
            const Lot& lot = m_lots[size_t(l)];
            const Kind& k = *m_articles[size_t(lot.article)].kind;
            // Serials are decided per lot. 60% of lots of a kind with a prefix carry one, each
            // object getting its own number. Any other object gets an N serial with a 0.3% chance.
            const bool carriesSerial = k.serialPrefix && m_rng.chance(0.6);
            for (int num = lot.first; num < lot.first + lot.count; ++num) {
                Object& o = m_objects[size_t(num)];
                o.lot = l;
                o.room = lot.room;
                o.state = stateForAge(m_rng, 2021 - lot.entry.year());
                // Only lots entered before the cutoff can have exits, at 3.5% per object. The exit
                // falls between 90 days (or the days left, if fewer) and kLastMovement after
                // entry, moved back to a working day. If that lands on or before the entry, the
                // day after entry is used. An exited object gets state 6 (70%) or 5.
                if (lot.entry < QDate(2019, 7, 1) && m_rng.chance(0.035)) {
                    const int left = int(lot.entry.daysTo(kLastMovement));
                    o.exit = previousWorkingDay(lot.entry.addDays(m_rng.between(std::min(90, left), left)));
                    if (o.exit <= lot.entry) o.exit = lot.entry.addDays(1);
                    o.state = m_rng.chance(0.7) ? 6 : 5;
                }
                if (carriesSerial) o.serial = serialNumber(m_rng, k.serialPrefix);
                else if (m_rng.chance(0.003)) o.serial = serialNumber(m_rng, "N");
                if (m_rng.chance(0.02)) o.remark = m_rng.pick(remarks());
            }
        }
    }

    // Movements walk each chosen object from its lot's room and a state near new
    // to the room and state it has now; the object's own row is the last step.
    void makeMovements()
    {
        const int wanted = m_options.history;
        std::vector<char> chosen(m_objects.size(), 0);
        int tries = 0;
        // Stops at the wanted count or after 50 draws per wanted movement, so a dossier whose
        // objects cannot take enough movements still ends, with fewer rows. Each object gets
        // movements at most once.
        while (int(m_movements.size()) < wanted && tries < 50 * std::max(wanted, 1)) {
            ++tries;
            const int num = m_rng.between(1, m_options.objects);
            if (chosen[size_t(num)]) continue;
            Object& o = m_objects[size_t(num)];
            const Lot& lot = m_lots[size_t(o.lot)];
            const QDate from = lot.entry.addDays(30);
            // The window runs from 30 days after entry to the day before exit, or to
            // kLastMovement. An object with under 10 days is skipped unmarked and may be drawn
            // again.
            const QDate to = o.exit.isValid() ? o.exit.addDays(-1) : kLastMovement;
            const int window = int(from.daysTo(to));
            if (window < 10) continue;
            // From 1 to 3 steps, with weights 70, 20 and 10, never more than still wanted. Equal
            // dates collapse after sorting, so steps may shrink.
            int steps = 1 + m_rng.weighted({70, 20, 10});
            steps = std::min(steps, wanted - int(m_movements.size()));
            std::vector<QDate> dates;
            for (int i = 0; i < steps; ++i) dates.push_back(previousWorkingDay(from.addDays(m_rng.between(0, window))));
            std::sort(dates.begin(), dates.end());
            dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
            steps = int(dates.size());
            chosen[size_t(num)] = 1;

            // The walk starts at state 1, or 2 for provenance 5 and above, unless the object's
            // state is lower. Each unit of wear up to o.state lands on a random step, so the last
            // step ends exactly at o.state. Example: from 1 to 4 over three steps, wear may be {0,
            // 2, 1}.
            const int firstState = std::min(o.state, lot.provenance >= 5 ? 2 : 1);
            std::vector<int> wear(size_t(steps), 0);
            for (int d = firstState; d < o.state; ++d) wear[size_t(m_rng.below(steps))]++;
            qint64 room = lot.room;
            int state = firstState;
            for (int i = 0; i < steps; ++i) {
                Movement m{num, dates[size_t(i)], room, state, room, state + wear[size_t(i)]};
                // A step without wear is always given a room change; a step with wear gets one 30%
                // of the time. Up to 20 redraws look for a room other than the current one.
                if (wear[size_t(i)] == 0 || m_rng.chance(0.3)) {
                    // Worn-out objects go to the store room; the others change room.
                    qint64 next = m.stateNew >= 5 && roomExists(11) ? 11 : m_rng.pick(m_rooms);
                    for (int guard = 0; next == room && guard < 20; ++guard) next = m_rng.pick(m_rooms);
                    m.roomNew = next;
                }
                room = m.roomNew;
                state = int(m.stateNew);
                m_movements.push_back(m);
            }
            // The object's row takes the walk's end, so inventaire agrees with the last movement
            // in inventaire_hist.
            o.room = room;
            o.state = state;
        }
    }

    void write()
    {
        // Sheets, history and objects of the template are all deleted before writing, so only
        // generated rows remain. Articles and the reference lists stay as the template has them.
        InTransaction(m_engine, [this] {
            m_engine.execute(QStringLiteral("delete from articles_fiche_inventaire"));
            m_engine.execute(QStringLiteral("delete from inventaire_hist"));
            m_engine.execute(QStringLiteral("delete from inventaire"));
            writeObjects();
            writeMovements();
            writeSheets();
        });
    }

    // Empty text is written as NULL, so absent serials and remarks are null, not empty strings.
    static QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

    void writeObjects()
    {
        const QString sql = QStringLiteral(
            "insert into inventaire (num_inv, code_art, code_rub, date_entree, date_sortie, code_provenance, valeur, "
            "code_affectation, num_serie, obs, code_etat) values (?,?,?,?,?,?,?,?,?,?,?)");
        QVariantList p;
        for (int num = 1; num <= m_options.objects; ++num) {
            const Object& o = m_objects[size_t(num)];
            const Lot& lot = m_lots[size_t(o.lot)];
            const Article& a = m_articles[size_t(lot.article)];
            // num is both the written num_inv and the index into m_objects. An invalid exit is
            // written as NULL.
            p = {num,        a.code_art,  a.code_rub, lot.entry,          o.exit.isValid() ? QVariant(o.exit) : QVariant(),
                 lot.provenance, lot.value, o.room,     textOrNull(o.serial), textOrNull(o.remark), o.state};
            m_engine.execute(sql, p);
        }
    }

    void writeMovements()
    {
        const QString sql = QStringLiteral(
            "insert into inventaire_hist (num_inv, date_mvt, code_affectation, code_etat, code_affectation_new, "
            "code_etat_new) values (?,?,?,?,?,?)");
        for (const Movement& m : m_movements)
            m_engine.execute(sql, {m.num, m.date, m.room, m.state, m.roomNew, m.stateNew});
    }

    // Sheets describe some of the lots, numbered per article in order of arrival.
    void writeSheets()
    {
        const QString sql = QStringLiteral(
            "insert into articles_fiche_inventaire (code_art, num_ficheinv, date_entree, num_inv_initial, nombre, "
            "Caract, code_provenance, valeur, code_affectation) values (?,?,?,?,?,?,?,?,?)");
        // target is one sheet per 300 objects, from 1 to 600. Each lot of two or more objects gets
        // a sheet with chance target divided by the number of such lots. Example: 100,000 objects
        // give 333, and 5,000 such lots a chance of about 0.067. With no such lot the chance is 0
        // and no sheet is written.
        int larger = 0;
        for (const Lot& lot : m_lots) larger += lot.count >= 2;
        const int target = std::clamp(m_options.objects / 300, 1, 600);
        const double share = larger ? std::min(1.0, double(target) / larger) : 0;
        QHash<qint64, int> lastSheet;
        for (const Lot& lot : m_lots) {
            if (lot.count < 2 || !m_rng.chance(share)) continue;
            const Article& a = m_articles[size_t(lot.article)];
            // Sheet numbers start at 1 for each article and rise in lot order, which is num_inv
            // order.
            const int sheet = ++lastSheet[a.code_art];
            const QString caract = a.label + QStringLiteral(" - ") + m_rng.pick(features());
            m_engine.execute(sql, {a.code_art, sheet, lot.entry, lot.first, lot.count, caract, lot.provenance,
                                   lot.value, lot.room});
        }
    }

    TEngine& m_engine;
    Options m_options;
    // Every draw comes from this one sequence in call order, so a draw added or moved anywhere
    // changes every value generated after it.
    Rng m_rng{20100626};
    std::vector<Article> m_articles;
    std::vector<double> m_articleWeights;
    std::vector<qint64> m_rooms, m_origins;
    std::vector<double> m_originWeights;
    std::vector<Lot> m_lots;
    std::vector<Object> m_objects;
    std::vector<Movement> m_movements;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    Options options;
    if (!parse(app.arguments(), options)) {
        err << "usage: tolvane-bench-make OUT.MDB [--objects N] [--history M]\n";
        return 2;
    }
    const QString model = TemplateFile();
    if (!QFileInfo::exists(model)) {
        err << "template not found: " << model << "\n";
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    // An existing OUT is removed first, since QFile::copy does not overwrite a file.
    QFile::remove(options.out);
    if (!QFile::copy(model, options.out)) {
        err << "cannot write " << options.out << "\n";
        return 1;
    }
    // A copy keeps the template's permissions, which may forbid writing.
    QFile::setPermissions(options.out, QFile::permissions(options.out) | QFile::WriteOwner);

    TSqliteEngine engine;
    try {
        engine.open(options.out);
        // An SqlError thrown while opening or generating ends the program with status 1, and the
        // copied file stays where it is.
        Generator(engine, options).run();
        const qint64 ms = clock.elapsed();
        out << "written " << options.out << " in " << ms << " ms\n";
        // Row counts read back from the written file, as a check of what generation produced.
        for (const char* table : {"inventaire", "inventaire_hist", "articles_fiche_inventaire", "articles"}) {
            auto c = engine.query(QStringLiteral("select count(*) from ") + QLatin1String(table));
            c->next();
            out << "  " << table << ": " << c->intValue(0) << " rows\n";
        }
        auto c = engine.query(QStringLiteral("select count(*) from inventaire where date_sortie is not null"));
        c->next();
        out << "  objects with an exit date: " << c->intValue(0) << "\n";
        engine.close();
    } catch (const SqlError& e) {
        err << e.message() << "\n";
        return 1;
    }
    out << "  file size: " << QFileInfo(options.out).size() / 1024 << " KiB\n";
    return 0;
}
