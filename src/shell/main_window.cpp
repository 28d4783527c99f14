#include "shell/main_window.h"

#include "data/app_paths.h"
#include "data/dossier_files.h"
#include "data/fdb.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

TFTolvane::TFTolvane(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tolvane version 1.00"));
    m_status = new QLabel(this);
    m_status->setAlignment(Qt::AlignCenter);
    setCentralWidget(m_status);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    Action_connect = file->addAction(QStringLiteral("Connecter"), this, &TFTolvane::Connect);
    Action_disconnect = file->addAction(QStringLiteral("Déconnecter"), this, &TFTolvane::Disconnect);
    file->addSeparator();
    Action_exit = file->addAction(QStringLiteral("Quitter"), this, &QWidget::close);
    // Until the data module exists only leaving the program is possible.
    Action_connect->setEnabled(false);
    Action_disconnect->setEnabled(false);
}

void TFTolvane::SetDataModule(Tfdb* db)
{
    m_db = db;
    Refresh();
}

void TFTolvane::StartTimerConnect()
{
    Action_connect->setEnabled(true);
    QTimer::singleShot(100, this, &TFTolvane::Connect);
}

TConnectUi TFTolvane::ConnectUi()
{
    TConnectUi ui;
    ui.chooseFile = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Ouvrir"), folder, QStringLiteral("*.mdb (*.mdb *.MDB)"));
    };
    ui.createDossier = [](const QString& templateFile) {
        TNewDossier created;
        const QString path = NextDossierPath(DatabasesFolder());
        if (path.isEmpty() || !CopyTemplate(templateFile, path)) return created;
        created.path = path;
        created.choice = QStringLiteral("11");
        return created;
    };
    ui.opened = [this] {
        setWindowTitle(QStringLiteral("Tolvane version 1.00 - ") + m_db->DossierPath);
        Refresh();
    };
    return ui;
}

void TFTolvane::Connect()
{
    if (!m_db) return;
    m_connect.Run(*m_db, ConnectUi());
    Refresh();
}

void TFTolvane::Disconnect()
{
    if (!m_db) return;
    DisconnectDossier(*m_db);
    setWindowTitle(QStringLiteral("Tolvane version 1.00"));
    Refresh();
}

void TFTolvane::Refresh()
{
    const bool connected = m_db && m_db->Connected();
    Action_connect->setEnabled(m_db && !connected);
    Action_disconnect->setEnabled(connected);
    if (!connected) {
        m_status->setText(QStringLiteral("Aucun dossier ouvert"));
        return;
    }
    m_status->setText(QStringLiteral("Nombre d'objet : %1\nDernier n°inv. : %2")
                          .arg(m_db->db_inventaire.RecordCount())
                          .arg(m_db->DernierNumInv));
}

void TFTolvane::closeEvent(QCloseEvent* event)
{
    if (m_db) DisconnectDossier(*m_db);
    event->accept();
}
