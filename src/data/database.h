#pragma once
// The database connection and the engine session of the data module. The
// connection reaches its file through a data-source alias registered for the
// process (RegisterDataSource); nothing is written to system settings.

#include "data/engine.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class TDataSet;

// Process-wide alias → file map that stands in for named data sources.
class TDataSources {
public:
    static void Register(const QString& alias, const QString& file);
    static QString FileOf(const QString& alias);  // empty when unknown
};

class TDatabase : public QObject {
    Q_OBJECT
public:
    explicit TDatabase(QObject* parent = nullptr);
    ~TDatabase() override;

    QString AliasName;
    QString UserName = QStringLiteral("admin");
    // Opens the file without writing to it (set before Open).
    bool ReadOnly = false;
    // Fills the login parameters ("PASSWORD=...") just before connecting.
    std::function<void(QStringList& params)> OnLogin;
    std::function<void()> AfterConnect;
    std::function<void()> AfterDisconnect;

    // Connects to the file of AliasName; throws SqlError when it cannot.
    void Open();
    // Closes every dataset bound to it, disconnects, runs AfterDisconnect.
    void Close();
    bool Connected() const;
    bool IsReadOnly() const;
    QString FileName() const;

    // One statement without rows; throws SqlError when refused.
    int Execute(const QString& sql);
    TEngine& Engine();

    void AttachDataSet(TDataSet* ds);
    void DetachDataSet(TDataSet* ds);

signals:
    void connectedChanged(bool connected);

private:
    std::unique_ptr<TEngine> m_engine;
    QList<TDataSet*> m_dataSets;
};

// The engine session: making it inactive disconnects its database.
class TSession {
public:
    explicit TSession(TDatabase* db = nullptr) : m_db(db) {}
    bool Active() const { return m_db && m_db->Connected(); }
    void SetActive(bool active);
    TDatabase* Database() const { return m_db; }

private:
    TDatabase* m_db;
};
