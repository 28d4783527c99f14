/*
 * Records every message and question shown through the interaction and answers questions from a
 * queue. The guard installs a recorder and puts the previous interaction back when it is
 * destroyed.
 */
#include "support/recording_interaction.h"

void TRecordingInteraction::message(const QString& text, const QString& caption, TMsgIcon icon)
{
    messages.append({text, caption, icon});
}

TAnswer TRecordingInteraction::askOkCancel(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def)
{
    messages.append({text, caption, icon});
    // With an empty queue the caller's default is returned, so unscripted questions behave as
    // their default answer.
    if (answers.empty()) return def;
    const TAnswer a = answers.front();
    answers.pop_front();
    return a;
}

TAnswer TRecordingInteraction::askYesNo(const QString& text, const QString& caption, TMsgIcon icon, TAnswer def)
{
    // Yes/no questions share the same record and the same answer queue as OK/Cancel questions.
    return askOkCancel(text, caption, icon, def);
}

QString TRecordingInteraction::allText() const
{
    QStringList all;
    for (const auto& m : messages) all << m.text;
    return all.join(u'\n');
}

TRecordingGuard::TRecordingGuard()
{
    auto rec = std::make_unique<TRecordingInteraction>();
    // The raw pointer is taken before ownership moves into SetInteraction.
    m_rec = rec.get();
    m_previous = SetInteraction(std::move(rec));
}

TRecordingGuard::~TRecordingGuard() { SetInteraction(std::move(m_previous)); }
