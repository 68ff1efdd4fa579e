#pragma once
// TOperationState: the one operation the viewer may have under way (opening a
// sura, drawing a page, exporting or printing the pages, loading a recording).
// A command that would change the open book, the way or the page starts only
// when nothing is under way; otherwise it is refused, so that no command ever
// runs inside another one (a message box or a signal handler of the first
// command lets events run).
//
// The operation lasts as long as the guard Begin returns: for a command, its
// own run; for an export, until the last page is written; for a print job,
// until its last page is printed or it is cancelled; for a recording, until
// the audio engine has loaded it or failed. Nothing throws.

#include <optional>

namespace lumora {

enum class Operation { None, Open, Draw, Export, AudioLoad, Print };

class TOperationState;

// Ends the operation it was given when it goes out of scope; moved, it passes
// the operation on.
class TOperationGuard {
public:
    TOperationGuard(TOperationGuard &&other) noexcept;
    TOperationGuard &operator=(TOperationGuard &&other) noexcept;
    TOperationGuard(const TOperationGuard &) = delete;
    TOperationGuard &operator=(const TOperationGuard &) = delete;
    ~TOperationGuard();

private:
    friend class TOperationState;
    explicit TOperationGuard(TOperationState *state) : m_state(state) {}
    void end();

    TOperationState *m_state;
};

class TOperationState {
public:
    TOperationState() = default;
    TOperationState(const TOperationState &) = delete;
    TOperationState &operator=(const TOperationState &) = delete;

    Operation Current() const { return m_current; }
    bool Busy() const { return m_current != Operation::None; }

    // Starts the operation; nothing while another one is under way.
    std::optional<TOperationGuard> Begin(Operation operation);

private:
    friend class TOperationGuard;

    Operation m_current = Operation::None;
};

} // namespace lumora
