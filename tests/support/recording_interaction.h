#pragma once
// An interaction for tests: records every message and question, answers
// questions from a script (the default answer when the script is empty),
// and counts the progress calls.

#include "common/interaction.h"

#include <QList>
#include <QString>

#include <deque>
#include <memory>

struct TRecordedMessage {
    QString text;
    QString caption;
    TMsgIcon icon;
};

class TRecordingInteraction final : public TInteraction {
public:
    QList<TRecordedMessage> messages;
    std::deque<TAnswer> answers;
    int progressOpens = 0, progressStarts = 0, progressSteps = 0, progressCloses = 0;
    int progressMaximum = 0;
    QString progressText;

    void message(const QString& text, const QString& caption, TMsgIcon icon) override;
    TAnswer askOkCancel(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def) override;
    TAnswer askYesNo(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def) override;
    void progressOpen() override { ++progressOpens; }
    void progressStart(int maximum, const QString& text) override
    {
        ++progressStarts;
        progressMaximum = maximum;
        progressText = text;
    }
    void progressStep(int n) override { progressSteps += n; }
    void progressClose() override { ++progressCloses; }
    void processEvents() override {}

    QString allText() const;
};

// Installs a recording interaction for the lifetime of the guard.
class TRecordingGuard {
public:
    TRecordingGuard();
    ~TRecordingGuard();
    TRecordingInteraction& operator*() { return *m_rec; }
    TRecordingInteraction* operator->() { return m_rec; }

private:
    TRecordingInteraction* m_rec;
    std::unique_ptr<TInteraction> m_previous;
};
