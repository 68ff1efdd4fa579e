#include "app/OperationState.h"

#include <utility>

namespace lumora {

TOperationGuard::TOperationGuard(TOperationGuard &&other) noexcept : m_state(std::exchange(other.m_state, nullptr)) {}

TOperationGuard &TOperationGuard::operator=(TOperationGuard &&other) noexcept
{
    if (this != &other) {
        end();
        m_state = std::exchange(other.m_state, nullptr);
    }
    return *this;
}

TOperationGuard::~TOperationGuard()
{
    end();
}

void TOperationGuard::end()
{
    if (m_state)
        m_state->m_current = Operation::None;
    m_state = nullptr;
}

std::optional<TOperationGuard> TOperationState::Begin(Operation operation)
{
    if (Busy() || operation == Operation::None)
        return std::nullopt;
    m_current = operation;
    return TOperationGuard(this);
}

} // namespace lumora
