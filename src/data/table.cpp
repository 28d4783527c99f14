/*
 * Presents one database table as a navigable record set that stays cheap on large tables. The
 * table holds only the integer key of every visible row, in one flat sorted vector, and reads full
 * rows lazily in pages into a cache indexed by row number. Edits and inserts gather values in a
 * pending row. A post writes them, then patches the key list in place instead of reading it again.
 * A change stamp taken from the engine, together with the filter and master-link condition,
 * decides whether a refresh can keep the current key list. An update checks the stored row against
 * the row read at Edit, so another program's change is not overwritten.
 */
#include "data/table.h"

#include "data/database.h"
#include "data/key_list_plan.h"

#include "common/date_text.h"
#include "common/montant.h"

#include <cmath>

namespace {

// FetchPage reads a window that starts a quarter page before the requested row, so a short scroll
// back is already cached. For example, row 100 loads rows 84 to 147.
constexpr int kPage = 64;          // rows read at once for grids
// The limit is only checked when a page is fetched, so the cache can go past 4096 rows by up to
// one page before it is emptied.
constexpr int kCacheLimit = 4096;  // rows kept before the cache starts afresh

// Builds, for example, "a=? and b=?" from {a, b}, " and " and "=?". The parameters that go with it
// must follow the order of the fields.
QString joinKeys(const QStringList& fields, const QString& sep, const QString& suffix = {})
{
    QStringList parts;
    for (const QString& f : fields) parts << f + suffix;
    return parts.join(sep);
}

// Copies the cursor's row in column order. Callers read with "select *", so the order matches
// Fields() and m_keyColumns.
QVariantList rowOf(TCursor& c)
{
    QVariantList row;
    row.reserve(c.columnCount());
    for (int i = 0; i < c.columnCount(); ++i) row << c.value(i);
    return row;
}

// An invalid QVariant and a null QVariant count as the same value, and two nulls are equal. So a
// column read back as null matches a pending value that was left unset or cleared.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool nullA = !a.isValid() || a.isNull();
    const bool nullB = !b.isValid() || b.isNull();
    if (nullA || nullB) return nullA == nullB;
    return a == b;
}

// Rows of different lengths are never equal.
bool sameRow(const QVariantList& a, const QVariantList& b)
{
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i)
        if (!sameValue(a[i], b[i])) return false;
    return true;
}

}  // namespace

TTable::TTable(TDatabase* db, const QString& tableName, const QStringList& indexFields, QObject* parent)
    : TDataSet(db, parent), m_tableName(tableName), m_indexFields(indexFields), m_keyWidth(int(indexFields.size()))
{
    setObjectName(QStringLiteral("db_") + tableName);
}

// Does nothing when the table is already active. The key columns and fields must be set before
// LoadKeys and First, which depend on m_keyColumns.
void TTable::Open()
{
    if (Active()) return;
    if (!m_db || !m_db->Connected()) throw SqlError(QStringLiteral("La base de données n'est pas connectée."));
    // Reading no row still reports the columns, or the engine's own message for a missing table.
    auto probe = m_db->Engine().query(QStringLiteral("select * from ") + m_tableName + QStringLiteral(" where 1=0"));
    QList<TFieldDef> fields = probe->fields();
    // Releases the probe cursor before the key list is read.
    probe.reset();
    m_keyColumns.clear();
    // Index fields are matched without regard to case. If several columns match, the last one
    // wins. A missing field throws before SetFields, so the table stays inactive.
    for (const QString& k : std::as_const(m_indexFields)) {
        int column = -1;
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].name.compare(k, Qt::CaseInsensitive) == 0) column = i;
        if (column < 0) throw SqlError(QStringLiteral("Champ d'index « %1 » absent de la table %2.").arg(k, m_tableName));
        m_keyColumns << column;
    }
    SetFields(fields);
    LoadKeys();
    SetState(TDataSetState::Browse);
    First();
    emit dataChanged();
}

// Any pending edit or insert is dropped without being written.
void TTable::Close()
{
    m_keys.clear();
    m_keysStamp.reset();
    m_cache.clear();
    m_pending.clear();
    m_original.clear();
    m_modified = false;
    TDataSet::Close();
}

// Returns the condition without "where" and appends its parameters in the order of the ? marks.
// For example, filter "x>1" with detail field "idf" and master value 7 gives "(x>1) and idf=?"
// with params [7]. A master with no current row gives "1=0", so the detail table shows no rows
// rather than all of them.
QString TTable::Condition(QVariantList& params) const
{
    QStringList conditions;
    if (m_filtered && !m_filter.trimmed().isEmpty()) conditions << u'(' + m_filter + u')';
    if (m_master) {
        // A master being edited or inserted still has a current row: its pending values.
        const bool pending = m_master->State() == TDataSetState::Edit || m_master->State() == TDataSetState::Insert;
        if (m_master->Active() && (m_master->RecNo() >= 0 || pending)) {
            conditions << m_detailField + QStringLiteral("=?");
            params << m_master->Value(m_masterField);
        } else {
            conditions << QStringLiteral("1=0");
        }
    }
    return conditions.join(QStringLiteral(" and "));
}

QString TTable::WhereClause(QVariantList& params) const
{
    const QString condition = Condition(params);
    return condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition;
}

// The stamp is read before the query. If another write happens during the read, the stored stamp
// is older, and the next KeysUpToDate call reloads. Keys are stored row by row, so row r occupies
// [r*width, (r+1)*width). LowerBound bisects this vector, so the keys must arrive in ascending
// order.
void TTable::LoadKeys()
{
    TKeyListRead read{m_tableName, m_indexFields, {}, {}};
    read.condition = Condition(read.params);
    TEngine& engine = m_db->Engine();
    const TChangeStamp stamp = engine.changeStamp();
    std::vector<qint64> keys;
    auto c = engine.query(KeyListStatement(engine, read), read.params);
    while (c->next())
        for (int k = 0; k < m_keyWidth; ++k) keys.push_back(c->intValue(k));
    m_keys = std::move(keys);
    // Row numbers may now point at different rows, so every cached row is dropped.
    m_cache.clear();
    m_keysCondition = read.condition;
    m_keysParams = read.params;
    m_keysStamp = stamp;
}

bool TTable::KeysUpToDate() const
{
    // The list is current only if it has been loaded, the condition and parameters are unchanged
    // (a master move changes the parameters), and nothing has been written since.
    if (!m_keysStamp) return false;
    QVariantList params;
    const QString condition = Condition(params);
    return condition == m_keysCondition && params == m_keysParams && m_db->Engine().changeStamp() == *m_keysStamp;
}

// After this table's own write has been carried into the key list, the list
// is as current as a new reading would be, provided it was current before.
void TTable::KeysFollowOwnWrite(const TChangeStamp& before)
{
    // Callers must take the stamp before their write. If anything else wrote after the last load,
    // the stamps differ and the list is marked stale, so the next refresh reads it again.
    if (m_keysStamp && *m_keysStamp == before) m_keysStamp = m_db->Engine().changeStamp();
    else m_keysStamp.reset();
}

// For example, six stored values with a key width of 2 give three rows.
int TTable::RowCount() const { return int(m_keys.size() / size_t(m_keyWidth)); }

// Does no bounds check: recNo must be in [0, RowCount()).
QVariantList TTable::KeyAt(int recNo) const
{
    QVariantList key;
    for (int k = 0; k < m_keyWidth; ++k) key << m_keys[size_t(recNo) * m_keyWidth + k];
    return key;
}

// An index column beyond the end of values yields an invalid QVariant.
QVariantList TTable::KeyOf(const QVariantList& values) const
{
    QVariantList key;
    for (int column : m_keyColumns) key << values.value(column);
    return key;
}

// Returns the first row whose key is not less than the given key. Only the first min(key size,
// width) components are compared, so a partial key finds the first row with that prefix. For
// example, with keys (1,5),(2,3),(2,7): [2] gives 1, [2,4] gives 2, and [3] gives 3, which is
// RowCount(). Values are converted with toLongLong.
int TTable::LowerBound(const QVariantList& key) const
{
    const int width = std::min(int(key.size()), m_keyWidth);
    std::vector<qint64> wanted;
    for (int k = 0; k < width; ++k) wanted.push_back(key[k].toLongLong());
    int lo = 0, hi = RowCount();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const qint64* row = &m_keys[size_t(mid) * m_keyWidth];
        const bool less = std::lexicographical_compare(row, row + width, wanted.begin(), wanted.end());
        if (less) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

void TTable::FetchPage(int recNo) const
{
    if (m_cache.size() > kCacheLimit) m_cache.clear();
    const int n = RowCount();
    const int from = std::max(0, recNo - kPage / 4);
    const int to = std::min(n, from + kPage);
    const QString select = QStringLiteral("select * from ") + m_tableName + QStringLiteral(" where ");
    const QList<TFieldDef>& fields = Fields();
    // With a single key, all missing rows come from one "in" query. Result rows are placed by key
    // through position, so their order does not matter. Composite keys take one query per missing
    // row.
    if (m_keyWidth == 1) {
        QVariantList params;
        QHash<qint64, int> position;
        for (int r = from; r < to; ++r) {
            if (m_cache.contains(r)) continue;
            params << m_keys[size_t(r)];
            position.insert(m_keys[size_t(r)], r);
        }
        // Every row in the window is already cached, so nothing is read.
        if (params.isEmpty()) return;
        QString marks = QStringLiteral("?");
        for (int i = 1; i < params.size(); ++i) marks += QStringLiteral(",?");
        auto c = m_db->Engine().query(select + m_indexFields[0] + QStringLiteral(" in (") + marks + u')', params);
        while (c->next()) {
            // Rows whose key is not in the window are ignored.
            const auto it = position.constFind(c->intValue(m_keyColumns[0]));
            if (it != position.constEnd()) m_cache.insert(*it, rowOf(*c));
        }
    } else {
        const QString where = joinKeys(m_indexFields, QStringLiteral(" and "), QStringLiteral("=?"));
        for (int r = from; r < to; ++r) {
            if (m_cache.contains(r)) continue;
            auto c = m_db->Engine().query(select + where, KeyAt(r));
            if (c->next()) m_cache.insert(r, rowOf(*c));
        }
    }
    // A row deleted behind the program's back reads as its key alone.
    for (int r = from; r < to; ++r) {
        if (m_cache.contains(r)) continue;
        QVariantList row;
        // A placeholder row holds nulls, with its key columns filled in, so RowAt always finds any
        // row in range.
        for (int i = 0; i < fields.size(); ++i) row << QVariant();
        const QVariantList key = KeyAt(r);
        for (int k = 0; k < m_keyWidth; ++k) row[m_keyColumns[k]] = key[k];
        m_cache.insert(r, row);
    }
}

// The reference points into the cache. A later fetch may clear or grow the cache and invalidate
// it, so copy the row before reading others, as Edit does.
const QVariantList& TTable::RowAt(int recNo) const
{
    auto it = m_cache.constFind(recNo);
    if (it == m_cache.constEnd()) {
        FetchPage(recNo);
        it = m_cache.constFind(recNo);
    }
    return *it;
}

const QVariantList& TTable::CurrentValues() const
{
    // While editing or inserting, values are read from the pending row, so Value() returns what
    // SetValue stored.
    if (State() == TDataSetState::Edit || State() == TDataSetState::Insert) return m_pending;
    return TDataSet::CurrentValues();
}

void TTable::Refresh()
{
    if (!Active()) return;
    // Any pending edit or insert is discarded before the reload.
    if (State() != TDataSetState::Browse) Cancel();
    ReloadKeepingCurrent();
}

void TTable::ReloadKeepingCurrent()
{
    const QVariantList current = m_recNo >= 0 ? KeyAt(m_recNo) : QVariantList();
    // Nothing written since the keys were read (or only this table's own
    // posts, already carried into the list): reading them again would give
    // the same list, which on a large register costs a noticeable pause.
    if (!KeysUpToDate()) LoadKeys();
    // Returns to the same key if it still exists, otherwise to the first row after it. An empty
    // list or no current row starts at row 0.
    Reposition(current.isEmpty() ? 0 : LowerBound(current));
    m_eof = RowCount() == 0;
    emit dataChanged();
    emit currentChanged();
}

void TTable::SetFilter(const QString& filter)
{
    if (m_filter == filter) return;
    m_filter = filter;
    // A filter change alone reloads only while filtering is on. SetFiltered below reloads on every
    // switch.
    if (Active() && m_filtered) {
        LoadKeys();
        First();
        emit dataChanged();
    }
}

void TTable::SetFiltered(bool on)
{
    if (m_filtered == on) return;
    m_filtered = on;
    if (Active()) {
        LoadKeys();
        First();
        emit dataChanged();
    }
}

void TTable::SetMaster(TDataSet* master, const QString& masterField, const QString& detailField)
{
    // Disconnects the previous master first, so it no longer reloads this table. A null master
    // removes the link. The call at the end applies the new link at once.
    for (auto& link : m_masterLinks) disconnect(link);
    m_master = master;
    m_masterField = masterField;
    m_detailField = detailField;
    if (m_master) {
        m_masterLinks[0] = connect(m_master, &TDataSet::currentChanged, this, &TTable::MasterMoved);
        m_masterLinks[1] = connect(m_master, &TDataSet::dataChanged, this, &TTable::MasterMoved);
    }
    MasterMoved();
}

void TTable::MasterMoved()
{
    // Ignored while inactive or while an edit or insert is pending.
    if (!Active() || State() != TDataSetState::Browse) return;
    LoadKeys();
    First();
    emit dataChanged();
}

bool TTable::FindKey(const QVariantList& values)
{
    if (!Active() || values.isEmpty()) return false;
    // Partial keys are accepted. The candidate row must match every given component, otherwise
    // false is returned and the position is left unchanged.
    const int pos = LowerBound(values);
    if (pos >= RowCount()) return false;
    const QVariantList found = KeyAt(pos);
    for (int k = 0; k < std::min(int(values.size()), m_keyWidth); ++k)
        if (found[k].toLongLong() != values[k].toLongLong()) return false;
    return MoveTo(pos);
}

void TTable::RequireEditing(const char* what) const
{
    if (State() != TDataSetState::Edit && State() != TDataSetState::Insert)
        throw SqlError(QStringLiteral("%1 : « %2 » n'est pas en modification ni en ajout.")
                           .arg(QString::fromLatin1(what), objectName()));
}

void TTable::Append()
{
    if (!Active()) throw SqlError(QStringLiteral("« %1 » n'est pas ouvert.").arg(objectName()));
    if (State() != TDataSetState::Browse) Cancel();
    // Cancel returns to this row when the insert is abandoned.
    m_insertFrom = m_recNo;
    m_pending.clear();
    for (int i = 0; i < Fields().size(); ++i) m_pending << QVariant();
    m_pendingKey.clear();
    m_modified = false;
    SetState(TDataSetState::Insert);
    // OnNewRecord can set default values. If it throws, the insert is cancelled and the exception
    // passed on.
    if (OnNewRecord) {
        try {
            OnNewRecord(*this);
        } catch (...) {
            Cancel();
            throw;
        }
    }
    emit currentChanged();
}

void TTable::Edit()
{
    if (State() == TDataSetState::Edit || State() == TDataSetState::Insert) return;
    if (!Active() || m_recNo < 0) throw SqlError(QStringLiteral("Aucun enregistrement à modifier dans « %1 ».").arg(objectName()));
    // The edit starts from the row as stored now, not as a grid read it
    // earlier: Post checks the stored row against this one. A row gone
    // meanwhile keeps what was last read, and Post refuses it.
    if (auto stored = ReadStored(KeyAt(m_recNo))) m_cache.insert(m_recNo, *stored);
    // Copies the row. m_original is the baseline for both the conflict check and the detection of
    // changed columns.
    m_pending = RowAt(m_recNo);
    m_original = m_pending;
    // The key is taken at the start of the edit, so Post still finds the stored row if key fields
    // are changed.
    m_pendingKey = KeyOf(m_pending);
    m_modified = false;
    SetState(TDataSetState::Edit);
}

QVariant TTable::Converted(const TFieldDef& field, const QVariant& value) const
{
    if (!value.isValid() || value.isNull()) return {};
    const bool isText = value.typeId() == QMetaType::QString;
    const QString text = isText ? value.toString().trimmed() : QString();
    // Blank text becomes null for typed fields. Text and Unknown fields keep it, untrimmed,
    // through the default branch.
    if (field.type != TFieldType::Text && field.type != TFieldType::Unknown && isText && text.isEmpty()) return {};
    switch (field.type) {
    case TFieldType::Integer: {
        bool ok = false;
        qint64 n = 0;
        // A double is accepted only when whole: 3.0 gives 3, 3.5 throws. Text is trimmed first, so
        // " 12 " gives 12, while "12a" throws.
        if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            ok = d == double(qint64(d));
            n = qint64(d);
        } else if (isText) {
            n = text.toLongLong(&ok);
        } else {
            n = value.toLongLong(&ok);
        }
        if (!ok)
            throw SqlError(QStringLiteral("« %1 » n'est pas une valeur entière valide pour le champ %2.")
                               .arg(value.toString(), field.name));
        return n;
    }
    case TFieldType::Float: {
        bool ok = false;
        double d = 0;
        if (isText) {
            d = ParseMontant(text, &ok);
        } else {
            d = value.toDouble(&ok);
        }
        // Infinity and NaN are refused as well as unparsable text.
        if (!ok || !std::isfinite(d))
            throw SqlError(QStringLiteral("« %1 » n'est pas une valeur numérique valide pour le champ %2.")
                               .arg(value.toString(), field.name));
        return d;
    }
    case TFieldType::Date: {
        QDate d = value.typeId() == QMetaType::QDate ? value.toDate() : TextToDate(text);
        // An invalid QDate is treated as null rather than refused. Invalid text throws.
        if (value.typeId() == QMetaType::QDate && !d.isValid()) return {};
        if (!d.isValid())
            throw SqlError(QStringLiteral("« %1 » n'est pas une date valide (jj/mm/aaaa) pour le champ %2.")
                               .arg(value.toString(), field.name));
        return d;
    }
    default:
        // A QDate stored in a text field is written with DateToText.
        return value.typeId() == QMetaType::QDate ? QVariant(DateToText(value.toDate()))
                                                  : QVariant(value.toString());
    }
}

int TTable::ColumnIndex(const QString& field) const
{
    const int i = FieldIndex(field);
    if (i < 0) throw SqlError(QStringLiteral("Champ « %1 » introuvable dans « %2 ».").arg(field, objectName()));
    return i;
}

QVariant TTable::Coerced(const QString& field, const QVariant& value) const
{
    // Applies the same conversion as SetValue without storing the result, so callers can check a
    // value in advance.
    return Converted(Fields()[ColumnIndex(field)], value);
}

void TTable::SetValue(const QString& field, const QVariant& value)
{
    RequireEditing("SetValue");
    const int i = ColumnIndex(field);
    // Conversion happens before assignment, so a refused value leaves the pending row unchanged.
    // m_modified is set even when the value is the same.
    m_pending[i] = Converted(Fields()[i], value);
    m_modified = true;
    emit currentChanged();
}

// Tells whether a key just written still meets the filter and master link. With no condition, it
// answers true without a query. Otherwise, for example, "(x>1) and idf=? and id=?" is run with
// params [7, 42]: the condition's parameters first, then the key.
bool TTable::PassesFilter(const QVariantList& key)
{
    QVariantList params;
    const QString where = WhereClause(params);
    if (where.isEmpty()) return true;
    params += key;
    const QString sql = QStringLiteral("select count(*) from ") + m_tableName + where + QStringLiteral(" and ") +
                        joinKeys(m_indexFields, QStringLiteral(" and "), QStringLiteral("=?"));
    auto c = m_db->Engine().query(sql, params);
    return c->next() && c->intValue(0) > 0;
}

void TTable::Post()
{
    RequireEditing("Post");
    if (m_db->IsReadOnly()) throw SqlError(QStringLiteral("La base de données est ouverte en lecture seule."));
    // BeforePost can throw to stop the post before anything is written.
    if (BeforePost) BeforePost(*this);
    const bool inserting = State() == TDataSetState::Insert;
    const TChangeStamp before = m_db->Engine().changeStamp();
    if (inserting) {
        QStringList names;
        for (const auto& f : Fields()) names << f.name;
        QString marks = QStringLiteral("?");
        for (int i = 1; i < names.size(); ++i) marks += QStringLiteral(",?");
        // Every column is written, nulls included, in Fields() order.
        m_db->Engine().execute(QStringLiteral("insert into ") + m_tableName + QStringLiteral(" (") + names.join(u',') +
                                   QStringLiteral(") values (") + marks + u')',
                               m_pending);
    } else {
        // If UpdateChanged throws, nothing below runs: the table stays in Edit with the pending
        // row intact.
        InTransaction(m_db->Engine(), [this] { UpdateChanged(); });
    }
    // Keep the key list in order without reading it again.
    if (!inserting && m_recNo >= 0) {
        // The old entry is found by the key as it was when editing began, because key fields may
        // have changed. It is erased only if that key is actually in the list.
        const int old = LowerBound(m_pendingKey);
        if (old < RowCount() && KeyAt(old) == m_pendingKey)
            m_keys.erase(m_keys.begin() + ptrdiff_t(old) * m_keyWidth, m_keys.begin() + ptrdiff_t(old + 1) * m_keyWidth);
    }
    const QVariantList key = KeyOf(m_pending);
    // The position is found before the insertion. When the new key fails the filter it is not
    // inserted, and pos then points at the row that follows it.
    int pos = LowerBound(key);
    if (PassesFilter(key)) {
        std::vector<qint64> flat;
        for (const QVariant& k : key) flat.push_back(k.toLongLong());
        m_keys.insert(m_keys.begin() + ptrdiff_t(pos) * m_keyWidth, flat.begin(), flat.end());
    }
    KeysFollowOwnWrite(before);
    // Row numbers have shifted, so every cached row is dropped.
    m_cache.clear();
    m_pending.clear();
    m_original.clear();
    m_modified = false;
    Reposition(pos);
    m_eof = RowCount() == 0;
    SetState(TDataSetState::Browse);
    emit dataChanged();
    emit currentChanged();
    // AfterPost runs once the table is back in Browse on the written row.
    if (AfterPost) AfterPost(*this);
}

std::optional<QVariantList> TTable::ReadStored(const QVariantList& key) const
{
    auto c = m_db->Engine().query(QStringLiteral("select * from ") + m_tableName + QStringLiteral(" where ") +
                                      joinKeys(m_indexFields, QStringLiteral(" and "), QStringLiteral("=?")),
                                  key);
    if (!c->next()) return std::nullopt;
    return rowOf(*c);
}

// Any difference in the stored row, including columns that were not edited, stops the update. Only
// changed columns are assigned; with no changes, no statement runs. The parameters are the new
// values followed by m_pendingKey, so the key as it was read locates the row.
void TTable::UpdateChanged()
{
    // Run inside the transaction of the post, so that nothing can come
    // between the check of the stored row and the update.
    const std::optional<QVariantList> stored = ReadStored(m_pendingKey);
    if (!stored)
        throw SqlError(QStringLiteral("L'enregistrement a été supprimé par un autre programme depuis sa lecture "
                                      "(table %1) : la modification n'est pas enregistrée.")
                           .arg(m_tableName));
    if (!sameRow(*stored, m_original))
        throw SqlError(QStringLiteral("L'enregistrement a été modifié par un autre programme depuis sa lecture "
                                      "(table %1) : la modification n'est pas enregistrée, pour ne pas effacer "
                                      "la sienne.")
                           .arg(m_tableName));
    QStringList assignments;
    QVariantList params;
    for (int i = 0; i < m_pending.size(); ++i) {
        if (sameValue(m_pending[i], m_original.value(i))) continue;
        assignments << Fields()[i].name + QStringLiteral("=?");
        params << m_pending[i];
    }
    if (assignments.isEmpty()) return;
    const QString sql = QStringLiteral("update ") + m_tableName + QStringLiteral(" set ") +
                        assignments.join(u',') + QStringLiteral(" where ") +
                        joinKeys(m_indexFields, QStringLiteral(" and "), QStringLiteral("=?"));
    if (m_db->Engine().execute(sql, params + m_pendingKey) == 0)
        throw SqlError(QStringLiteral("L'enregistrement n'existe plus dans la table %1.").arg(m_tableName));
}

void TTable::Cancel()
{
    if (State() != TDataSetState::Edit && State() != TDataSetState::Insert) return;
    const bool inserting = State() == TDataSetState::Insert;
    m_pending.clear();
    m_original.clear();
    m_modified = false;
    // An abandoned insert returns to the row that was current before Append. An abandoned edit
    // stays on its row, whose cache entry holds the copy Edit re-read.
    if (inserting) Reposition(m_insertFrom);
    SetState(TDataSetState::Browse);
    emit currentChanged();
}

void TTable::Delete()
{
    // Deleting an unsaved insert only discards it; nothing is written.
    if (State() == TDataSetState::Insert) {
        Cancel();
        return;
    }
    if (State() == TDataSetState::Edit) Cancel();
    if (!Active() || m_recNo < 0) throw SqlError(QStringLiteral("Aucun enregistrement à supprimer dans « %1 ».").arg(objectName()));
    if (m_db->IsReadOnly()) throw SqlError(QStringLiteral("La base de données est ouverte en lecture seule."));
    const QVariantList key = KeyAt(m_recNo);
    const TChangeStamp before = m_db->Engine().changeStamp();
    m_db->Engine().execute(QStringLiteral("delete from ") + m_tableName + QStringLiteral(" where ") +
                               joinKeys(m_indexFields, QStringLiteral(" and "), QStringLiteral("=?")),
                           key);
    // The key is removed directly at the current row, and the table then moves to the row that
    // followed it.
    m_keys.erase(m_keys.begin() + ptrdiff_t(m_recNo) * m_keyWidth, m_keys.begin() + ptrdiff_t(m_recNo + 1) * m_keyWidth);
    KeysFollowOwnWrite(before);
    m_cache.clear();
    Reposition(m_recNo);
    m_eof = RowCount() == 0;
    emit dataChanged();
    emit currentChanged();
    if (AfterDelete) AfterDelete(*this);
}
