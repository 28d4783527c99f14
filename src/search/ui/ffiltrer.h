#pragma once
// The dialog "Filtrer": edits the criteria of a register or print filter.
// The lists offer "~" (no criterion) above the cached codes; each date
// criterion is ticked on and then bounded by its "DU" and "AU" fields.

#include "search/user_filter.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFFiltrer : public QDialog {
    Q_OBJECT
public:
    // Fills the lists from the filter's caches and shows its criteria.
    explicit TFFiltrer(const TUserFilter& filter, QWidget* parent = nullptr);

    // The criteria the controls hold now, as "Appliquer" reads them.
    TUserFilterData Criteria() const;

    QComboBox* CBAffectation;
    QComboBox* CBProvenance;
    QComboBox* CBEtat;
    QCheckBox* CKEntree;
    QCheckBox* CKSortie;
    QLabel* LEntreeDu;
    QLabel* LEntreeAu;
    QLabel* LSortieDu;
    QLabel* LSortieAu;
    QLineEdit* EEntreeDu;
    QLineEdit* EEntreeAu;
    QLineEdit* ESortieDu;
    QLineEdit* ESortieAu;
    QPushButton* BClear;
    QPushButton* BAppliquer;
    QPushButton* BAnnuler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreatePage();
    void FormCreate(const TUserFilter& filter);
    void CKEntreeToggled(bool checked);
    void CKSortieToggled(bool checked);
    void BClearClick();
    QList<QWidget*> Fields() const;
};

// Shows the dialog modally; when "Appliquer" closes it the filter takes its
// criteria and the result is true, otherwise the filter is left unchanged.
bool ShowDialog(TUserFilter& filter, QWidget* parent = nullptr);
