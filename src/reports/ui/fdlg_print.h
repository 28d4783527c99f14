#pragma once
// The dialog "Print": all pages, the current page or a range, the number of
// copies, and the platform's printer setup under "Properties".

#include "reports/preview_rules.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

class TFDLGPrint : public QDialog {
    Q_OBJECT
public:
    // The printer "Properties" sets up; it must outlive the dialog.
    TFDLGPrint(QPrinter& printer, QWidget* parent = nullptr);

    // Opens on "All" with the range and copies given.
    void Setup(int currentPage, int first, int last, int pageCount, int copies);
    // The pages and copies accepted by "Ok"; none before.
    std::optional<TPrintRequest> Request() const { return m_request; }
    // Whether "Properties" chose a printer.
    bool PrinterChosen() const { return m_printerChosen; }

    QRadioButton* RAll;
    QRadioButton* RCurrent;
    QRadioButton* RPages;
    QLineEdit* EFrom;
    QLineEdit* ETo;
    QLineEdit* ECopies;
    QPushButton* BOk;
    QPushButton* BCancel;
    QPushButton* BProperties;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateRange();
    QWidget* CreateCopies();
    void PlacePageFields();
    void BOkClick();
    void BPropertiesClick();

    QPrinter& m_printer;
    TPrintDialogInput m_input;
    std::optional<TPrintRequest> m_request;
    bool m_printerChosen = false;
};

// Shows the dialog modally on the current page, the range 1 to the page
// count and one copy; the pages and copies when "Ok" accepts them.
std::optional<TPrintRequest> AskPrint(QPrinter& printer, int currentPage, int pageCount, QWidget* parent = nullptr);
