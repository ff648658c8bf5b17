/*
 * Runs the delivery system's requests as steps that are polled on the main thread. `Start` tries a
 * step at once and lists the operation only if it is unfinished; `PollRunning` then calls
 * `Advance` on it each frame until it ends or is released.
 */
#include "engine/assets/Operation.h"

#include "engine/base/app/Application.h"
#include "engine/base/app/FrameStep.h"

namespace orrin::engine {
namespace {

struct State {
    /// In the order they were started, which is the order in which those of one frame complete.
    std::vector<std::shared_ptr<Operation>> running;
    Operation::ExceptionHook exceptionHook;
    int openCount = 0;
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

void Report(const std::exception& exception) {
    // The hook is copied, so it may replace itself while it runs.
    if (const Operation::ExceptionHook hook = TheState().exceptionHook) {
        RunGuarded([&] { hook(exception); });
    } else {
        Console::Exception(exception);
    }
}

} // namespace

std::shared_ptr<Operation> Operation::Start(Step step) {
    [[maybe_unused]] static const SignalToken polling = OnFrameStep(FrameStep::Completions).Add(PollRunning);
    [[maybe_unused]] static const SignalToken stopping = Application::onShutdown().Add([] {
        // The list is emptied first, so that nothing set off by a release can change it during the
        // loop.
        for (const auto& operation : std::exchange(TheState().running, {})) {
            operation->Release();
        }
    });

    auto operation = std::make_shared<Operation>(std::move(step));
    operation->Advance(Pace::Poll);
    if (operation->m_Step) {
        TheState().running.push_back(operation);
    }
    return operation;
}

void Operation::SetExceptionHook(ExceptionHook hook) {
    TheState().exceptionHook = std::move(hook);
}

int Operation::openCount() {
    return TheState().openCount;
}

Operation::Operation(Step step) : m_Step(std::move(step)) {
    ++TheState().openCount;
}

Operation::~Operation() {
    Release();
}

void Operation::PollRunning() {
    std::vector<std::shared_ptr<Operation>>& running = TheState().running;
    // Goes by index and holds its own reference, because a callback may start operations and so
    // reallocate the list. Finished ones are removed only after the loop.
    for (size_t i = 0; i < running.size(); ++i) {
        const std::shared_ptr<Operation> operation = running[i];
        operation->Advance(Pace::Poll);
    }
    std::erase_if(running, [](const auto& operation) { return !operation->m_Step; });
}

// The caller must hold a reference throughout, as a callback may drop the last handle. A nested
// call from inside the step finds none and returns at once.
void Operation::Advance(Pace pace) {
    // The step is taken out while it runs, because the hooks of a new asset may wait for this operation or release it.
    Step step = std::exchange(m_Step, nullptr);
    if (!step) {
        return;
    }
    try {
        std::optional<Result> result = step(pace, m_Download);
        // Released during its own step: the result is dropped and the step is not put back.
        if (m_IsReleased) {
            return;
        }
        if (!result) {
            m_Step = std::move(step);
            return;
        }
        m_Result = std::move(*result);
        m_Download.percent = 1;
        m_Status = OperationStatus::Succeeded;
    } catch (const std::exception& exception) {
        m_Error = exception.what();
        m_Status = OperationStatus::Failed;
        Report(exception);
    }
    // Frees what the step captured before any callback runs.
    step = nullptr;
    m_OnCompleted.EmitGuarded();
    m_OnCompleted.Clear();
}

void Operation::Release() {
    // The destructor calls this too, so the flag keeps `openCount` from falling twice.
    if (!std::exchange(m_IsReleased, true)) {
        --TheState().openCount;
        m_OnCompleted.Clear();
        m_Step = nullptr;
        m_Result = {};
    }
}

} // namespace orrin::engine
