#pragma once
// The store under test on each engine: a SQLite file in a temporary folder,
// or a schema of its own on the PostgreSQL server named by LUMORA_TEST_PG
// ("host=.. port=.. dbname=.. user=..", set by scripts/test-postgres.sh).
// Without a server the PostgreSQL cases are skipped with the reason, never
// passed.

#include "bookmarks/SearchModule.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lumora::test {

class StoreTest : public ::testing::TestWithParam<StoreEngine> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new connection to the store of this test (the tables are made on the first).
    std::unique_ptr<TSearchModule> open() const { return std::make_unique<TSearchModule>(location); }

    QTemporaryDir dir;
    TStoreLocation location;
    QString schema; // the server's schema of this test
};

// The name of an engine for the test's name.
std::string EngineName(const ::testing::TestParamInfo<StoreEngine> &info);

} // namespace lumora::test
