#pragma once
// Edit fields bound to the columns of one table's current row. Every window
// that edits a row binds its fields here: each field is limited to the
// column's declared width, shows the row's value, and writes back either as
// the user types (Live) or all at once when the window is accepted (OnStore).

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TTable;

class TFieldBinder : public QObject {
    Q_OBJECT
public:
    enum class TWrite {
        Live,     // every change goes into the pending row at once; the fields follow the current row
        OnStore,  // the row takes the fields only in Store(), when the window is accepted
    };
    // How a column's value reads as the field's text; by default the row's value as text.
    using TTextOf = std::function<QString(const QString& column)>;

    TFieldBinder(TTable& table, TWrite write, QObject* parent = nullptr);

    // Binds the field to the column; Load() shows the row's value in it.
    QLineEdit* Bind(QLineEdit* field, const QString& column);
    QPlainTextEdit* Bind(QPlainTextEdit* field, const QString& column);

    // Replaces how values read as texts (for windows that show numbers or
    // dates in their own format); takes effect at the next Load().
    void SetTextOf(TTextOf textOf) { m_textOf = std::move(textOf); }
    // Shows the current row's values in every bound field.
    void Load();

    QString Text(const QString& column) const;
    QWidget* Field(const QString& column) const;

    // Writes every field but the read-only ones into the pending row. Returns the engine's message
    // and the field at fault when the row refuses a value; the fields before
    // it are written, and the caller cancels or lets the user mend.
    struct TRefusal {
        QWidget* field = nullptr;
        QString message;
    };
    std::optional<TRefusal> Store();

signals:
    // The text of a bound field changed, by the user or by Load().
    void Changed(const QString& column);

private:
    struct TBinding {
        QString column;
        QLineEdit* line = nullptr;
        QPlainTextEdit* memo = nullptr;
        QWidget* widget() const;
        QString text() const;
        void setText(const QString& text) const;
    };
    void Add(const TBinding& binding);
    void Edited(const TBinding& binding);
    void Show(const TBinding& binding);

    TTable& m_table;
    TWrite m_write;
    TTextOf m_textOf;
    QList<TBinding> m_bindings;
    bool m_loading = false;
};
