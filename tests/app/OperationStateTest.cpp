// One operation at a time: a second one is refused until the guard of the
// first ends, wherever the guard was moved to.

#include "app/OperationState.h"

#include <gtest/gtest.h>

#include <optional>

namespace lumora {
namespace {

TEST(OperationState, ASecondOperationIsRefusedUntilTheFirstEnds)
{
    TOperationState state;
    EXPECT_FALSE(state.Busy());
    {
        const std::optional<TOperationGuard> open = state.Begin(Operation::Open);
        ASSERT_TRUE(open);
        EXPECT_EQ(state.Current(), Operation::Open);
        EXPECT_FALSE(state.Begin(Operation::Draw));
        EXPECT_FALSE(state.Begin(Operation::Open));
        EXPECT_EQ(state.Current(), Operation::Open);
    }
    EXPECT_FALSE(state.Busy());
    EXPECT_TRUE(state.Begin(Operation::Draw));
}

TEST(OperationState, AMovedGuardKeepsTheOperationUntilItEnds)
{
    TOperationState state;
    std::optional<TOperationGuard> kept;
    {
        std::optional<TOperationGuard> started = state.Begin(Operation::Export);
        ASSERT_TRUE(started);
        kept = std::move(started);
    }
    EXPECT_EQ(state.Current(), Operation::Export);
    kept.reset();
    EXPECT_FALSE(state.Busy());
}

} // namespace
} // namespace lumora
