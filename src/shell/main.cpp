/*
 * Starts the application. The French texts, the saved profile, the Qt interaction and the desktop
 * login are set up before the main window exists, and the profile is saved after the event loop
 * ends.
 */
#include "dossier/app_paths.h"
#include "dossier/fdb.h"
#include "common/profile.h"
#include "shell/main_window.h"
#include "shell/qt_interaction.h"
#include "shell/qt_translations.h"
#include "users/ui/desktop_login.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvane"));
    InstallQtFrenchTexts();
    Profile().Load(ProfileFile());
    SetInteraction(std::make_unique<TQtInteraction>());
    InstallDesktopLogin();

    int rc = 0;
    {
        // The block destroys the window and the data module before the profile is saved and the
        // interaction removed.
        TFTolvane window;
        // Without a window manager "maximised" means nothing: give the window the screen first.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        Tfdb db;
        window.SetDataModule(&db);
        window.StartTimerConnect();
        rc = app.exec();
    }
    Profile().Save();
    SetInteraction(nullptr);
    return rc;
}
