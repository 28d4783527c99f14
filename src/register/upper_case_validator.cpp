/*
 * Upper-cases every edit, keeps the cursor in range, and accepts any input.
 */
#include "register/upper_case_validator.h"

QValidator::State TUpperCaseValidator::validate(QString& input, int& pos) const
{
    input = input.toUpper();
    pos = std::min(pos, int(input.size()));
    return Acceptable;
}
