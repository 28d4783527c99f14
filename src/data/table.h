#pragma once
// A table dataset: one table browsed in the order of its index fields, which
// must form a unique key of integers (true of every table the program browses).
//
// Opening, counting and filtering cost one query of keys; rows are read on
// demand, a page at a time, and kept in a small cache. Edits go through a
// pending row: Append/Edit fill it, Post writes it, Cancel drops it. The record
// rules are callbacks run at the moments the program relies on.
//
// Another program may change the dossier while a row is being edited. Edit
// reads the stored row afresh and keeps it as read; Post writes only the
// columns that differ from it, and refuses when the stored row no longer
// equals what was read (or is gone), rather than overwrite that change.

#include "data/dataset.h"

#include <QHash>

#include <functional>
#include <optional>

class TTable : public TDataSet {
    Q_OBJECT
public:
    TTable(TDatabase* db, const QString& tableName, const QStringList& indexFields, QObject* parent = nullptr);

    QString TableName() const { return m_tableName; }
    QStringList IndexFields() const { return m_indexFields; }

    void Open() override;
    void Close() override;
    // Reads the keys again, keeping the current row when it is still there.
    void Refresh();

    // Filter text in the program's SQL dialect, e.g. "(code_affectation=3)and(date_entree>='01/02/2020')".
    QString Filter() const { return m_filter; }
    void SetFilter(const QString& filter);
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool on);

    // Detail of a master dataset on one column: shows the rows whose detailField
    // equals the master's current masterField. nullptr removes the link.
    void SetMaster(TDataSet* master, const QString& masterField = {}, const QString& detailField = {});

    // Moves to the row whose leading index fields equal the values.
    bool FindKey(const QVariantList& values);

    void Append();
    // Reads the current row again from the dossier and starts editing it.
    void Edit();
    void SetValue(const QString& field, const QVariant& value);
    // The value SetValue would store for the column; throws SqlError, naming
    // the column, when the column cannot hold it. Nothing is written.
    QVariant Coerced(const QString& field, const QVariant& value) const;
    // Inserts the new row, or updates the columns changed since Edit after
    // checking, in the same transaction, that the stored row is still the
    // one that was read. A refusal leaves the row pending.
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return m_modified; }

    // Record rules (run with the table itself).
    std::function<void(TTable&)> OnNewRecord;
    std::function<void(TTable&)> BeforePost;
    std::function<void(TTable&)> AfterPost;
    std::function<void(TTable&)> AfterDelete;

protected:
    const QVariantList& RowAt(int recNo) const override;
    int RowCount() const override;
    const QVariantList& CurrentValues() const override;

private:
    QString Condition(QVariantList& params) const;
    QString WhereClause(QVariantList& params) const;
    void LoadKeys();
    bool KeysUpToDate() const;
    void KeysFollowOwnWrite(const TChangeStamp& before);
    void ReloadKeepingCurrent();
    QVariantList KeyOf(const QVariantList& values) const;
    QVariantList KeyAt(int recNo) const;
    int LowerBound(const QVariantList& key) const;
    bool PassesFilter(const QVariantList& key);
    void FetchPage(int recNo) const;
    QVariant Converted(const TFieldDef& field, const QVariant& value) const;
    void MasterMoved();
    void RequireEditing(const char* what) const;
    int ColumnIndex(const QString& field) const;
    std::optional<QVariantList> ReadStored(const QVariantList& key) const;
    void UpdateChanged();

    QString m_tableName;
    QStringList m_indexFields;
    QList<int> m_keyColumns;
    QString m_filter;
    bool m_filtered = false;
    TDataSet* m_master = nullptr;
    QString m_masterField, m_detailField;
    QMetaObject::Connection m_masterLinks[2];

    std::vector<qint64> m_keys;  // flat: RowCount() × key width
    int m_keyWidth = 1;
    // What the key list was read under: the condition, its values and the
    // dossier's change stamp. Equal again, a reading would give the same list.
    QString m_keysCondition;
    QVariantList m_keysParams;
    std::optional<TChangeStamp> m_keysStamp;
    mutable QHash<int, QVariantList> m_cache;  // by position; cleared when the key list changes

    QVariantList m_pending;  // the row being edited or inserted
    QVariantList m_original;  // the stored row as Edit read it
    QVariantList m_pendingKey;
    bool m_modified = false;
    int m_insertFrom = -1;  // row that was current when Append started
};
