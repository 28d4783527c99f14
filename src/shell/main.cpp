#include "data/app_paths.h"
#include "data/fdb.h"
#include "data/profile.h"
#include "shell/main_window.h"
#include "shell/qt_interaction.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvane"));
    Profile().Load(ProfileFile());
    SetInteraction(std::make_unique<TQtInteraction>());

    int rc = 0;
    {
        TFTolvane window;
        window.showMaximized();
        Tfdb db;
        SetFdb(&db);
        window.SetDataModule(&db);
        window.StartTimerConnect();
        rc = app.exec();
        SetFdb(nullptr);
    }
    Profile().Save();
    SetInteraction(nullptr);
    return rc;
}
