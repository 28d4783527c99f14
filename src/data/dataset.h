#pragma once
// What table and query datasets share: a current row over an ordered list of
// rows, stored columns read by name without regard to case, calculated text
// columns filled by handlers, and change notifications for the views.

#include "data/engine.h"

#include <QHash>
#include <QObject>
#include <QVariant>

#include <functional>
#include <vector>

class TDatabase;
class TDataSet;

enum class TDataSetState { Inactive, Browse, Edit, Insert };

// One row as the calculated-column handlers see it.
class TRecordView {
public:
    TRecordView(const TDataSet& ds, const QVariantList& values) : m_ds(ds), m_values(values) {}
    QVariant Value(const QString& field) const;
    qint64 Int(const QString& field) const;  // 0 when empty or not a number

private:
    const TDataSet& m_ds;
    const QVariantList& m_values;
};

using TCalcHandler = std::function<QVariant(const TRecordView&)>;

class TDataSet : public QObject {
    Q_OBJECT
public:
    explicit TDataSet(TDatabase* db, QObject* parent = nullptr);
    ~TDataSet() override;

    virtual void Open() = 0;
    virtual void Close();
    bool Active() const { return m_state != TDataSetState::Inactive; }
    TDataSetState State() const { return m_state; }
    TDatabase* Database() const { return m_db; }
    void DetachDatabase();

    // Navigation. RecNo is the 0-based position of the current row, -1 when there is none.
    int RecordCount() const;
    int RecNo() const { return m_recNo; }
    bool Eof() const { return m_eof; }
    bool IsEmpty() const { return RecordCount() == 0; }
    void First();
    void Next();
    void Prior();
    void Last();
    bool MoveTo(int recNo);

    // Columns: the stored ones, then the calculated ones.
    const QList<TFieldDef>& Fields() const { return m_fields; }
    QStringList FieldNames() const;
    int FieldIndex(const QString& name) const;  // stored columns only, -1 when absent
    bool HasField(const QString& name) const;
    void AddCalcField(const QString& name, TCalcHandler handler);

    // Value of a stored or calculated column of the current row (of the
    // pending row while editing); throws SqlError for an unknown column or
    // when there is no current row.
    QVariant Value(const QString& field) const;
    qint64 AsInteger(const QString& field) const;  // throws when the value is no integer
    QString AsString(const QString& field) const;
    // Value of a column at any row, for grids; empty for a row out of range.
    QVariant ValueAt(int recNo, const QString& field) const;

signals:
    void stateChanged();
    void dataChanged();     // rows were reloaded, added, removed or changed
    void currentChanged();  // the current row moved

protected:
    friend class TRecordView;
    // Row at a position of the ordered list (fetched on demand by tables).
    virtual const QVariantList& RowAt(int recNo) const = 0;
    virtual int RowCount() const = 0;
    // Values of the current row as the columns see them (a pending row while editing).
    virtual const QVariantList& CurrentValues() const;

    void SetFields(QList<TFieldDef> fields);
    void SetState(TDataSetState s);
    void Reposition(int recNo);  // moves without notification checks; clamps to the rows
    QVariant ValueOf(const QVariantList& values, const QString& field) const;

    TDatabase* m_db;
    TDataSetState m_state = TDataSetState::Inactive;
    int m_recNo = -1;
    bool m_eof = true;

private:
    QList<TFieldDef> m_fields;
    QHash<QString, int> m_index;  // upper-case name → stored column
    QStringList m_calcNames;
    QHash<QString, TCalcHandler> m_calc;  // upper-case name → handler
};
