/*
 * Installs on a line edit a validator that upper-cases the text and always accepts it, so nothing
 * typed is ever refused.
 */
#include "common/ui/upper_case_field.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class TUpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

void SetUpperCaseField(QLineEdit* field)
{
    if (!field) return;
    field->setValidator(new TUpperCaseValidator(field));
}
