/*
 * Moves text between the table's current row and bound fields, each binding pairing a column with
 * a line edit or a plain-text edit. Bind limits the field to the column's declared width and
 * routes its textChanged to Edited. Load pushes the row's values through m_textOf into every field
 * under the m_loading flag. In Live mode Edited writes each change at once and Load follows
 * currentChanged; in OnStore mode nothing is written until Store.
 */
#include "common/ui/field_binder.h"
#include "common/ignored_error.h"

#include "data/declared_width.h"
#include "data/table.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// A multi-line field has no length limit of its own: what goes past the
// column's width is cut as it is typed or pasted, as a line edit would refuse it.
void LimitLength(QPlainTextEdit* memo, int width)
{
    // Cutting with setPlainText fires textChanged again, now within the width, so the second call
    // returns early. Width 5 and a paste of "abcdefg" keep "abcde", with the cursor put back at
    // the end.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, width] {
        const QString text = memo->toPlainText();
        if (text.size() <= width) return;
        memo->setPlainText(text.left(width));
        memo->moveCursor(QTextCursor::End);
    });
}

}  // namespace

QWidget* TFieldBinder::TBinding::widget() const { return line ? static_cast<QWidget*>(line) : memo; }

QString TFieldBinder::TBinding::text() const { return line ? line->text() : memo->toPlainText(); }

void TFieldBinder::TBinding::setText(const QString& text) const
{
    // An equal text is not set again, so this path raises no textChanged and leaves the field's
    // cursor where it is.
    if (this->text() == text) return;
    if (line) line->setText(text);
    else memo->setPlainText(text);
}

TFieldBinder::TFieldBinder(TTable& table, TWrite write, QObject* parent)
    : QObject(parent), m_table(table), m_write(write)
{
    m_textOf = [this](const QString& column) {
        try {
            return m_table.AsString(column);
        } catch (const SqlError&) {
            return QString();  // no current row: the field shows nothing
        }
    };
    // Only Live fields follow the current row; in OnStore mode the caller has to call Load itself.
    if (m_write == TWrite::Live) connect(&m_table, &TDataSet::currentChanged, this, &TFieldBinder::Load);
}

QLineEdit* TFieldBinder::Bind(QLineEdit* field, const QString& column)
{
    if (const int width = DeclaredWidth(m_table.Fields(), column); width > 0) field->setMaxLength(width);
    const TBinding binding{column, field, nullptr};
    connect(field, &QLineEdit::textChanged, this, [this, binding] { Edited(binding); });
    Add(binding);
    return field;
}

QPlainTextEdit* TFieldBinder::Bind(QPlainTextEdit* field, const QString& column)
{
    if (const int width = DeclaredWidth(m_table.Fields(), column); width > 0) LimitLength(field, width);
    const TBinding binding{column, nullptr, field};
    connect(field, &QPlainTextEdit::textChanged, this, [this, binding] { Edited(binding); });
    Add(binding);
    return field;
}

void TFieldBinder::Add(const TBinding& binding)
{
    // A field without a name takes the column's, so it can be found by that name.
    if (binding.widget()->objectName().isEmpty()) binding.widget()->setObjectName(binding.column);
    m_bindings.append(binding);
}

void TFieldBinder::Load()
{
    for (const TBinding& binding : m_bindings) Show(binding);
}

void TFieldBinder::Show(const TBinding& binding)
{
    // What Load() shows is the row's own value: it is not written back.
    m_loading = true;
    binding.setText(m_textOf(binding.column));
    m_loading = false;
}

void TFieldBinder::Edited(const TBinding& binding)
{
    // m_loading keeps the value Show just put in the field from being written back. Changed is
    // still emitted, in both modes.
    if (m_write == TWrite::Live && !m_loading) {
        try {
            m_table.SetValue(binding.column, binding.text());
        } catch (const SqlError& e) {
            // A row that is not being edited takes nothing; the window's opener stores nothing either.
            IgnoreError(e, TOLVANE_WHERE);
        }
    }
    emit Changed(binding.column);
}

QString TFieldBinder::Text(const QString& column) const
{
    // Columns match case-insensitively and the first binding wins; an unknown column gives an
    // empty string.
    for (const TBinding& binding : m_bindings)
        if (binding.column.compare(column, Qt::CaseInsensitive) == 0) return binding.text();
    return QString();
}

QWidget* TFieldBinder::Field(const QString& column) const
{
    for (const TBinding& binding : m_bindings)
        if (binding.column.compare(column, Qt::CaseInsensitive) == 0) return binding.widget();
    return nullptr;
}

std::optional<TFieldBinder::TRefusal> TFieldBinder::Store()
{
    for (const TBinding& binding : m_bindings) {
        // Only line edits are checked for read-only; memos are always written.
        if (binding.line && binding.line->isReadOnly()) continue;  // shown, never written
        try {
            m_table.SetValue(binding.column, binding.text());
        } catch (const SqlError& e) {
            return TRefusal{binding.widget(), e.message()};
        }
    }
    return std::nullopt;
}
