/*
 * Keeps a process-wide map from alias to file and a TDatabase that opens the aliased file through
 * an SQLite engine. TDatabase keeps the datasets attached to it and closes them before it
 * disconnects. TSession only switches its database on or off.
 */
#include "data/database.h"

#include "data/dataset.h"
#include "data/sqlite_engine.h"

#include <QHash>

namespace {
QHash<QString, QString>& sources()
{
    static QHash<QString, QString> map;
    return map;
}
}  // namespace

// Aliases are stored and looked up upper-cased, so "tolvane" and "TOLVANE" name the same file.
// Registering an alias again replaces its file.
void TDataSources::Register(const QString& alias, const QString& file) { sources().insert(alias.toUpper(), file); }
QString TDataSources::FileOf(const QString& alias) { return sources().value(alias.toUpper()); }

TDatabase::TDatabase(QObject* parent) : QObject(parent), m_engine(std::make_unique<TSqliteEngine>()) {}

TDatabase::~TDatabase()
{
    // Datasets that outlive the database drop their pointer here, so their destructors do not call
    // back into a destroyed object.
    for (TDataSet* ds : std::as_const(m_dataSets)) ds->DetachDatabase();
}

void TDatabase::Open()
{
    if (Connected()) return;
    const QString file = TDataSources::FileOf(AliasName);
    if (file.isEmpty()) throw SqlError(QStringLiteral("Source de données inconnue : ") + AliasName);
    // The engine file has no password; the login step is kept for the parameters it documents.
    QStringList params;
    // OnLogin fills the parameters before the engine opens. AfterConnect runs only after
    // connectedChanged has been emitted.
    if (OnLogin) OnLogin(params);
    m_engine->open(file, ReadOnly);
    emit connectedChanged(true);
    if (AfterConnect) AfterConnect();
}

void TDatabase::Close()
{
    if (!Connected()) return;
    // Datasets are closed before the engine, so none is left active over a closed connection.
    for (TDataSet* ds : std::as_const(m_dataSets)) ds->Close();
    m_engine->close();
    emit connectedChanged(false);
    if (AfterDisconnect) AfterDisconnect();
}

bool TDatabase::Connected() const { return m_engine->isOpen(); }
bool TDatabase::IsReadOnly() const { return m_engine->isReadOnly(); }
QString TDatabase::FileName() const { return m_engine->fileName(); }

int TDatabase::Execute(const QString& sql) { return m_engine->execute(sql); }
TEngine& TDatabase::Engine() { return *m_engine; }

void TDatabase::AttachDataSet(TDataSet* ds)
{
    // A dataset attached twice is listed once.
    if (!m_dataSets.contains(ds)) m_dataSets.append(ds);
}
void TDatabase::DetachDataSet(TDataSet* ds) { m_dataSets.removeAll(ds); }

void TSession::SetActive(bool active)
{
    if (!m_db) return;
    if (!active) m_db->Close();
    else m_db->Open();
}
