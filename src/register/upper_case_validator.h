#pragma once
// Edit fields of codes, dates, numbers and French labels turn the letters
// the user types to upper case as they are typed.

#include <QValidator>

class TUpperCaseValidator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
