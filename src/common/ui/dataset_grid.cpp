/*
 * Ties a table view to a dataset both ways. A row change in the grid moves the dataset, and a
 * dataset move or a model reset moves the grid.
 */
#include "common/ui/dataset_grid.h"

#include "data/dataset.h"
#include "data/dataset_model.h"

#include <QTableView>

void BindDataSetGrid(QTableView* grid, TDataSetModel* model)
{
    grid->setModel(model);
    TDataSet* ds = model->DataSet();
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [ds](const QModelIndex& current) {
                         // Each side moves only when the rows differ, so a move does not bounce
                         // back as another.
                         if (current.isValid() && current.row() != ds->RecNo()) ds->MoveTo(current.row());
                     });
    auto follow = [grid, ds] {
        const int r = ds->RecNo();
        if (r >= 0 && grid->currentIndex().row() != r) grid->setCurrentIndex(grid->model()->index(r, 0));
    };
    QObject::connect(ds, &TDataSet::currentChanged, grid, follow);
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, follow);
    follow();
}
