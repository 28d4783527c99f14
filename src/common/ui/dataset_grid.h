#pragma once
// A grid bound to a dataset: the grid's current row is the dataset's current
// row, whichever of the two moves.

class QTableView;
class TDataSetModel;

void BindDataSetGrid(QTableView* grid, TDataSetModel* model);
