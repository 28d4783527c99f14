#pragma once
// User and password editors answered from a script, recording how they were
// opened, for the tests of the user administration.

#include "users/user_list_model.h"

#include <QList>

#include <deque>
#include <optional>
#include <utility>

class TScriptedEditors final : public TUserEditors {
public:
    struct TUserCall {
        QString name, priority;
        bool lock;
    };
    struct TPasswordCall {
        QString password, userName;
        int width;
    };
    // (name, priority) to accept with, or nothing for "Annuler".
    std::deque<std::optional<std::pair<QString, QString>>> userAnswers;
    std::deque<std::optional<QString>> passwordAnswers;
    QList<TUserCall> userCalls;
    QList<TPasswordCall> passwordCalls;

    bool EditUser(QString& name, QString& priority, bool lock) override
    {
        userCalls.append({name, priority, lock});
        const auto answer = next(userAnswers);
        if (!answer) return false;
        name = answer->first;
        priority = answer->second;
        return true;
    }
    bool EditPassword(QString& password, const QString& userName, int width) override
    {
        passwordCalls.append({password, userName, width});
        const auto answer = next(passwordAnswers);
        if (!answer) return false;
        password = *answer;
        return true;
    }

private:
    template <typename T>
    static std::optional<T> next(std::deque<std::optional<T>>& answers)
    {
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};
