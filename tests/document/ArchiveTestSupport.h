#pragma once
// Small helpers shared by the archive and layout tests.

#include "foundation/Error.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>

namespace lumora::test {

// The message of the lumora::Error that action throws; fails the test when it
// throws nothing.
inline QString ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &error) {
        return error.message();
    }
    ADD_FAILURE() << "expected a lumora::Error";
    return QString();
}

// Checks that message contains every one of parts.
inline void ExpectMentions(const QString &message, std::initializer_list<QString> parts)
{
    for (const QString &part : parts)
        EXPECT_TRUE(message.contains(part)) << "\"" << message.toStdString() << "\" does not mention \""
                                            << part.toStdString() << "\"";
}

} // namespace lumora::test
