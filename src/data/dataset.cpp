/*
 * Implements the cursor that datasets share: a current-row index and an end flag, moved by First,
 * Next, Prior, Last and MoveTo over the RowAt and RowCount that subclasses supply. Stored columns
 * are found by upper-cased name, and calculated columns through handlers that read a TRecordView.
 * A dataset attaches itself to its database when built and detaches when destroyed, or the
 * database detaches it first. Reads throw SqlError for an inactive set, a missing current row or
 * an unknown field. ValueAt is the exception: it returns empty for a row out of range.
 */
#include "data/dataset.h"

#include "common/date_text.h"
#include "data/database.h"

QVariant TRecordView::Value(const QString& field) const { return m_ds.ValueOf(m_values, field); }

qint64 TRecordView::Int(const QString& field) const
{
    bool ok = false;
    const qint64 v = Value(field).toLongLong(&ok);
    // Anything that does not convert gives 0, for example "" or "A12".
    return ok ? v : 0;
}


TDataSet::TDataSet(TDatabase* db, QObject* parent) : QObject(parent), m_db(db)
{
    if (m_db) m_db->AttachDataSet(this);
}

TDataSet::~TDataSet()
{
    if (m_db) m_db->DetachDataSet(this);
}

void TDataSet::DetachDatabase() { m_db = nullptr; }

void TDataSet::Close()
{
    if (!Active()) return;
    m_recNo = -1;
    m_eof = true;
    SetState(TDataSetState::Inactive);
    emit dataChanged();
}

int TDataSet::RecordCount() const { return Active() ? RowCount() : 0; }

void TDataSet::Reposition(int recNo)
{
    const int n = RowCount();
    // With 5 rows, 7 becomes 4 and -3 becomes 0. With no rows the position is -1.
    m_recNo = n == 0 ? -1 : std::clamp(recNo, 0, n - 1);
}

void TDataSet::First()
{
    Reposition(0);
    m_eof = RowCount() == 0;
    emit currentChanged();
}

void TDataSet::Last()
{
    Reposition(RowCount() - 1);
    // Eof is set even when rows exist, unlike First, which sets it only for an empty set.
    m_eof = true;
    emit currentChanged();
}

void TDataSet::Next()
{
    // Moving past the last row sets Eof, keeps the position and emits nothing. On an empty set, -1
    // + 1 >= 0 sets Eof at once.
    if (m_recNo + 1 >= RowCount()) {
        m_eof = true;
        return;
    }
    ++m_recNo;
    emit currentChanged();
}

void TDataSet::Prior()
{
    // Prior on the first row, or with no row, does nothing and leaves Eof as it was.
    if (m_recNo <= 0) return;
    --m_recNo;
    m_eof = false;
    emit currentChanged();
}

bool TDataSet::MoveTo(int recNo)
{
    if (recNo < 0 || recNo >= RowCount()) return false;
    m_recNo = recNo;
    m_eof = false;
    emit currentChanged();
    return true;
}

QStringList TDataSet::FieldNames() const
{
    QStringList names;
    for (const auto& f : m_fields) names << f.name;
    // Stored names come first, then calculated names in the order they were added.
    return names + m_calcNames;
}

int TDataSet::FieldIndex(const QString& name) const { return m_index.value(name.toUpper(), -1); }

bool TDataSet::HasField(const QString& name) const
{
    return FieldIndex(name) >= 0 || m_calc.contains(name.toUpper());
}

void TDataSet::AddCalcField(const QString& name, TCalcHandler handler)
{
    // Adding a name again replaces its handler without listing the name twice.
    if (!m_calc.contains(name.toUpper())) m_calcNames << name;
    m_calc.insert(name.toUpper(), std::move(handler));
}

void TDataSet::SetFields(QList<TFieldDef> fields)
{
    m_fields = std::move(fields);
    m_index.clear();
    for (int i = 0; i < m_fields.size(); ++i) m_index.insert(m_fields[i].name.toUpper(), i);
}

void TDataSet::SetState(TDataSetState s)
{
    if (m_state == s) return;
    m_state = s;
    emit stateChanged();
}

const QVariantList& TDataSet::CurrentValues() const
{
    if (m_recNo < 0) throw SqlError(QStringLiteral("Aucun enregistrement courant dans « %1 ».").arg(objectName()));
    return RowAt(m_recNo);
}

QVariant TDataSet::ValueOf(const QVariantList& values, const QString& field) const
{
    const int i = FieldIndex(field);
    // A stored column wins over a calculated one of the same name. A stored index beyond the row's
    // values gives an empty value.
    if (i >= 0) return i < values.size() ? values[i] : QVariant();
    const auto calc = m_calc.constFind(field.toUpper());
    if (calc != m_calc.constEnd()) return (*calc)(TRecordView(*this, values));
    throw SqlError(QStringLiteral("Champ « %1 » introuvable dans « %2 ».").arg(field, objectName()));
}

QVariant TDataSet::Value(const QString& field) const
{
    if (!Active()) throw SqlError(QStringLiteral("« %1 » n'est pas ouvert.").arg(objectName()));
    return ValueOf(CurrentValues(), field);
}

qint64 TDataSet::AsInteger(const QString& field) const
{
    const QVariant v = Value(field);
    bool ok = false;
    qint64 n = 0;
    // A double is accepted only when it is whole: 12.0 gives 12, and 12.5 throws. A null value
    // throws too, because ok stays false.
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        ok = d == double(qint64(d));
        n = qint64(d);
    } else if (!v.isNull()) {
        // Other types go through their text, trimmed, so " 42 " gives 42.
        n = v.toString().trimmed().toLongLong(&ok);
    }
    if (!ok)
        throw SqlError(QStringLiteral("« %1 » n'est pas une valeur entière valide (champ %2).").arg(v.toString(), field));
    return n;
}

QString TDataSet::AsString(const QString& field) const
{
    const QVariant v = Value(field);
    if (v.typeId() == QMetaType::QDate) return DateToText(v.toDate());
    return v.toString();
}

QVariant TDataSet::ValueAt(int recNo, const QString& field) const
{
    if (!Active() || recNo < 0 || recNo >= RowCount()) return {};
    return ValueOf(RowAt(recNo), field);
}
