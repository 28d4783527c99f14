/*
 * Shows a dataset as a Qt table model. Rows come from RecordCount, columns from a chosen list of
 * fields, and cells are read with ValueAt only when a view asks for them. Every dataChanged or
 * stateChanged resets the whole model. When no columns were chosen, the field names are taken from
 * the dataset once it is active. The dataset is held through a QPointer, so after the dataset is
 * destroyed the grid shows no rows.
 */
#include "data/dataset_model.h"
#include "common/ignored_error.h"

#include "common/date_text.h"
#include "common/montant.h"
#include "data/dataset.h"

TDataSetModel::TDataSetModel(TDataSet* dataSet, QObject* parent) : QAbstractTableModel(parent), m_dataSet(dataSet)
{
    if (!m_dataSet) return;
    connect(m_dataSet, &TDataSet::dataChanged, this, &TDataSetModel::Reset);
    connect(m_dataSet, &TDataSet::stateChanged, this, &TDataSetModel::Reset);
    if (m_dataSet->Active()) m_fields = m_dataSet->FieldNames();
}

void TDataSetModel::Reset()
{
    beginResetModel();
    // Fields are filled only while the list is empty, so columns set with SetColumns survive every
    // reset.
    if (m_fields.isEmpty() && m_dataSet && m_dataSet->Active()) m_fields = m_dataSet->FieldNames();
    endResetModel();
}

void TDataSetModel::SetColumns(const QStringList& fields, const QStringList& captions)
{
    beginResetModel();
    m_fields = fields;
    m_captions = captions;
    endResetModel();
}

void TDataSetModel::SetAlignment(const QString& field, Qt::Alignment alignment)
{
    // Keys are stored upper-cased and looked up the same way, so the field's case does not matter.
    m_alignments.insert(field.toUpper(), alignment);
}

int TDataSetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_dataSet) return 0;
    // RecordCount is 0 while the dataset is inactive, so a closed dataset shows no rows.
    return m_dataSet->RecordCount();
}

int TDataSetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_fields.size()); }

QString TDataSetModel::DefaultText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return DateToText(value.toDate());
    case QMetaType::Double:
        return FormatMontant(value.toDouble());
    default:
        return value.toString();
    }
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    if (!m_dataSet || !index.isValid() || index.column() >= m_fields.size()) return {};
    const QString& field = m_fields[index.column()];
    // The three roles share one read of the cell, since the alignment depends on the value's type.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::TextAlignmentRole) {
        // A column the dataset does not offer (yet) shows empty rather than failing the grid.
        QVariant v;
        try {
            v = m_dataSet->ValueAt(index.row(), field);
        } catch (const SqlError& e) {
            IgnoreError(e, TOLVANE_WHERE);
        }
        if (role == Qt::EditRole) return v;
        if (role == Qt::TextAlignmentRole) {
            const auto a = m_alignments.constFind(field.toUpper());
            // A set alignment still gets vertical centring added.
            if (a != m_alignments.constEnd()) return int(*a | Qt::AlignVCenter);
            // Only double and 64-bit integer values go to the right. Every other type, plain int
            // included, goes to the left.
            const bool number = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong;
            return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        return DefaultText(v);
    }
    return {};
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    // Row headers count from 1.
    if (orientation == Qt::Vertical) return section + 1;
    // An empty caption falls back to the field name.
    if (section < m_captions.size() && !m_captions[section].isEmpty()) return m_captions[section];
    return section < m_fields.size() ? QVariant(m_fields[section]) : QVariant();
}
