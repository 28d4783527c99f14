#pragma once
// The desktop program's answer to the core's messages, questions and
// progress: message boxes owned by the active window, and the progress window.

#include "common/interaction.h"

#include "common/ui/fprogression.h"

#include <QPointer>



class TQtInteraction final : public TInteraction {
public:
    ~TQtInteraction() override;
    void message(const QString& text, const QString& caption, TMsgIcon icon) override;
    TAnswer askOkCancel(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def) override;
    TAnswer askYesNo(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def) override;
    void progressOpen() override;
    void progressStart(int maximum, const QString& text) override;
    void progressStep(int n) override;
    void progressClose() override;
    void processEvents() override;


private:
    QPointer<TFProgression> m_progress;
};
