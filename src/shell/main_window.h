#pragma once
// The main window of the desktop program.

#include "data/connection.h"

#include <QMainWindow>

class QAction;
class QLabel;
class Tfdb;

class TFTolvane : public QMainWindow {
    Q_OBJECT
public:
    explicit TFTolvane(QWidget* parent = nullptr);

    // Created by the program right after the window, as the data module.
    void SetDataModule(Tfdb* db);
    void StartTimerConnect();

    QAction* Action_connect = nullptr;
    QAction* Action_disconnect = nullptr;
    QAction* Action_exit = nullptr;

    void Connect();
    void Disconnect();
    void Refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TConnectUi ConnectUi();

    Tfdb* m_db = nullptr;
    TConnectCommand m_connect;
    QLabel* m_status = nullptr;
};
