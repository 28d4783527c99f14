// Qt's own texts in French: the standard buttons of message boxes and the
// captions of the file dialog, once the program's translation is installed.

#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Installs the program's French Qt translation before each test and removes it afterwards, so it
// does not outlast the test.
class QtFrenchTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm");
        // Without Qt's French catalogue the test is skipped rather than failed.
        if (!QFileInfo::exists(file))
            GTEST_SKIP() << file.toStdString()
                         << " is not on this machine (Debian package qt6-translations-l10n): Qt's texts stay English";
        // The fixture owns the translator that comes back, and a null one counts as a failure.
        translator = InstallQtFrenchTexts();
        ASSERT_NE(translator, nullptr);
    }
    void TearDown() override
    {
        // After a skip the pointer is still null, so nothing is removed and the delete does
        // nothing.
        if (translator) QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QTranslator* translator = nullptr;
};

}  // namespace

TEST_F(QtFrenchTexts, MessageBoxButtonsAreFrench)
{
    const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } cases[] = {{QMessageBox::Yes, "&Oui"}, {QMessageBox::No, "&Non"}, {QMessageBox::Ok, "OK"},
                 {QMessageBox::Cancel, "Annuler"}};
    // One box holds all four standard buttons, so each can be looked up by its role.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Enregistrer"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    for (const auto& c : cases) EXPECT_EQ(box.button(c.button)->text().toStdString(), c.text);
}

TEST_F(QtFrenchTexts, TheFileDialogSpeaksFrench)
{
    QFileDialog dialog(nullptr, QStringLiteral("Ouvrir un dossier"));
    // Forces Qt's own widget dialog, since a native dialog has no child labels or buttons to read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList captions;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) captions << label->text();
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) captions << button->text();
    // The expected texts keep their "&" shortcut markers and the space before each colon, and a
    // failure prints every caption found, separated by "|".
    for (const char* french : {"Voir dans :", "&Nom de fichier :", "&Ouvrir", "Annuler"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(french))) << french << " in " << captions.join(u'|').toStdString();
}
