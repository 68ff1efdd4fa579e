/*
 * Prepares a separate store for each StoreTest case. For SQLite that is a file in the test's
 * temporary folder. For PostgreSQL it is a fresh schema on the server, which is dropped
 * afterwards. Schema creation and removal go through runOnServer, a short-lived admin connection
 * apart from the store's own.
 */
#include "StoreFixture.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace lumora::test {

namespace {

// Runs one statement on the server as the test's own administration.
QString runOnServer(const TStoreLocation &server, const QString &statement)
{
    // The QSqlDatabase handle lives in the inner block so it is gone before removeDatabase, as Qt
    // expects. The name is fixed, so calls must not overlap.
    const QString name = QStringLiteral("store-test-admin");
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(server.Host);
        db.setPort(server.Port);
        db.setDatabaseName(server.Database);
        db.setUserName(server.User);
        db.setPassword(server.Password);
        if (!db.open()) {
            problem = db.lastError().text();
        } else {
            QSqlQuery query(db);
            // Keeps server notices, such as those a CASCADE drop emits, out of the test output.
            query.exec(QStringLiteral("SET client_min_messages TO WARNING"));
            if (!query.exec(statement))
                problem = query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // An empty string means the connection opened and the statement ran.
    return problem;
}

} // namespace

void StoreTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    if (GetParam() == StoreEngine::SQLite) {
        location.Engine = StoreEngine::SQLite;
        // The file sits in a subfolder that the test does not create.
        location.Path = dir.filePath(QStringLiteral("data/Comments.sqlite"));
        return;
    }
    const QString connection = qEnvironmentVariable("LUMORA_TEST_PG");
    if (connection.isEmpty()) {
        // The skip reason comes from LUMORA_TEST_PG_PROBLEM when it is set, otherwise from this
        // hint.
        const QString why = qEnvironmentVariable("LUMORA_TEST_PG_PROBLEM",
                                                 QStringLiteral("LUMORA_TEST_PG is not set (scripts/test.sh starts a server)"));
        GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        GTEST_SKIP() << "no PostgreSQL server: the QPSQL driver of Qt Sql is not installed";
    location = ParseServerConnection(connection);
    // The process ID plus a random number below 2^30 keeps concurrent runs on one server apart.
    schema = QStringLiteral("store_test_%1_%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->bounded(1u << 30));
    const QString problem = runOnServer(location, QStringLiteral("CREATE SCHEMA %1").arg(schema));
    ASSERT_TRUE(problem.isEmpty()) << "the server named by LUMORA_TEST_PG refused a schema: " << problem.toStdString();
    // The search_path option sends the store's tables into this schema.
    location.Options = QStringLiteral("options=-csearch_path=%1").arg(schema);
}

void StoreTest::TearDown()
{
    // Only PostgreSQL cases set a schema, and the drop's result is ignored.
    if (!schema.isEmpty())
        runOnServer(location, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema));
}

std::string EngineName(const ::testing::TestParamInfo<StoreEngine> &info)
{
    return info.param == StoreEngine::SQLite ? "SQLite" : "PostgreSQL";
}

} // namespace lumora::test
