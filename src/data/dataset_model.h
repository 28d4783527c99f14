#pragma once
// Grids see a dataset through this model: one row per dataset row, one column
// per chosen field. Rows are read only when a view asks for them, so a grid
// over 100,000 objects reads just the rows it shows.

#include <QAbstractTableModel>
#include <QPointer>

class TDataSet;

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(TDataSet* dataSet, QObject* parent = nullptr);

    // The columns shown, by field name, with their header captions.
    void SetColumns(const QStringList& fields, const QStringList& captions = {});
    // Alignment of a column's texts (numbers go right, texts left, unless set here).
    void SetAlignment(const QString& field, Qt::Alignment alignment);
    TDataSet* DataSet() const { return m_dataSet; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Default text of a value: dates dd/mm/yyyy, amounts with two decimals in groups.
    static QString DefaultText(const QVariant& value);

private:
    void Reset();

    QPointer<TDataSet> m_dataSet;
    QStringList m_fields;
    QStringList m_captions;
    QHash<QString, Qt::Alignment> m_alignments;
};
