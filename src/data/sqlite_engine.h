#pragma once
// The embedded engine: one SQLite file per dossier. Everything that is
// SQLite's own (pragmas, registered functions, the backup API, the dialect's
// target forms) stays behind this class.

#include "data/engine.h"

#include <memory>

class TSqliteEngine final : public TEngine {
public:
    TSqliteEngine();
    ~TSqliteEngine() override;

    void open(const QString& file, bool readOnly = false) override;
    void close() override;
    bool isOpen() const override;
    bool isReadOnly() const override;
    QString fileName() const override;

    int execute(const QString& sql, const QVariantList& params = {}) override;
    std::unique_ptr<TCursor> query(const QString& sql, const QVariantList& params = {}) override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    void backupTo(const QString& file) override;
    QString integrityCheck() override;

    TChangeStamp changeStamp() override;

    QStringList tableNames() override;
    QList<TFieldDef> tableColumns(const QString& table) override;

    // How long a statement waits for another program's lock before it fails
    // as busy (SqlError::isBusy). Applies to the open file and to later opens.
    void setBusyTimeout(int milliseconds);

    // The SQLite statements a dialect statement becomes (for tests and tools).
    QStringList translate(const QString& sql);
    // Runs SQLite's own SQL unchanged (several statements allowed): used to
    // build the template dossier from its scripts.
    void executeNative(const QString& script);
    // Creates a new empty database file (the template builder's start).
    static void createEmpty(const QString& file);

    struct Connection;

private:
    std::shared_ptr<Connection> m_conn;
    int m_busyTimeoutMs = 3000;
};
