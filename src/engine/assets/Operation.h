#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

/// `None` while the operation runs.
enum class OperationStatus { None, Succeeded, Failed };

struct DownloadStatus {
    int64_t downloadedBytes = 0;
    int64_t totalBytes = 0;
    /// From 0 to 1.
    float percent = 0;
};

/// One request to the delivery system, which callers see through an `OperationHandle`. Main thread only.
class Operation : NonCopyable, public std::enable_shared_from_this<Operation> {
public:
    using Result = std::variant<std::monostate, AssetRef<Asset>, int64_t, std::vector<std::string>>;
    using ExceptionHook = std::function<void(const std::exception&)>;

    /// Whether a step may wait for work on other threads.
    enum class Pace { Poll, Block };

    /// Everything that an operation does on the main thread. It is called at once and then in every frame, until it
    /// answers a result or throws. At `Pace::Block` it must do one or the other.
    using Step = std::function<std::optional<Result>(Pace pace, DownloadStatus& status)>;

    static std::shared_ptr<Operation> Start(Step step);

    /// Hears every failure, before the operation's completion does. Without a hook, failures go to the console.
    static void SetExceptionHook(ExceptionHook hook);

    /// How many operations have been started and are neither released nor dropped.
    static int openCount();

    explicit Operation(Step step);
    ~Operation();

private:
    template <class R>
    friend class OperationHandle;

    static void PollRunning();

    void Advance(Pace pace);
    void Release();

    Step m_Step;
    OperationStatus m_Status = OperationStatus::None;
    bool m_IsReleased = false;
    Result m_Result;
    std::string m_Error;
    DownloadStatus m_Download;
    Signal<> m_OnCompleted;
};

/// A load, a query or a download whose result is an `R`. Copies stand for the same operation.
///
///     m_Handle = Assets::Load<TextAsset>("UI/ui_mapping");
///     m_Handle.OnCompleted([this](const LoadHandle<TextAsset>& handle) { Use(handle.result()); });
///     m_Handle.Release();
///
/// An invalid handle (empty or released) is done, has not succeeded and has no result. Main thread only.
template <class R>
class OperationHandle {
public:
    OperationHandle() = default;
    explicit OperationHandle(std::shared_ptr<Operation> operation) : m_Operation(std::move(operation)) {}

    bool isValid() const { return m_Operation && !m_Operation->m_IsReleased; }
    OperationStatus status() const { return isValid() ? m_Operation->m_Status : OperationStatus::Failed; }
    bool isDone() const { return status() != OperationStatus::None; }
    bool succeeded() const { return status() == OperationStatus::Succeeded; }

    /// Empty, or 0, unless the operation has succeeded.
    R result() const {
        if (!succeeded()) {
            return {};
        }
        if constexpr (requires(R result) { result.asset(); }) {
            using T = std::remove_pointer_t<decltype(R().get())>;
            return std::get<AssetRef<Asset>>(m_Operation->m_Result).template As<T>();
        } else {
            return std::get<R>(m_Operation->m_Result);
        }
    }

    /// The message of the exception that failed the operation; empty when none did.
    std::string error() const { return isValid() ? m_Operation->m_Error : std::string(); }

    DownloadStatus downloadStatus() const { return isValid() ? m_Operation->m_Download : DownloadStatus(); }

    /// Calls back once when the operation ends, in `FrameStep::Completions` or inside `WaitForCompletion`; at once when
    /// it has ended already; never after `Release`. What the callback throws later goes to the console.
    void OnCompleted(std::function<void(const OperationHandle&)> callback) const {
        if (!isValid() || !callback) {
            return;
        }
        if (isDone()) {
            callback(OperationHandle(*this));
            return;
        }
        m_Operation->m_OnCompleted.Add([operation = m_Operation.get(), callback = std::move(callback)] {
            callback(OperationHandle(operation->shared_from_this()));
        });
    }

    /// Blocks until the operation has ended and its callbacks have run.
    R WaitForCompletion() const {
        // A callback may overwrite or destroy this handle.
        const OperationHandle self = *this;
        if (!self.isDone()) {
            self.m_Operation->Advance(Operation::Pace::Block);
        }
        return self.result();
    }

    /// Lets go of the result, or gives up waiting for it, and makes every copy invalid. Repeating it does nothing.
    void Release() {
        if (const std::shared_ptr<Operation> operation = std::exchange(m_Operation, nullptr)) {
            operation->Release();
        }
    }

private:
    std::shared_ptr<Operation> m_Operation;
};

template <class T>
using LoadHandle = OperationHandle<AssetRef<T>>;

/// Of an operation that only succeeds or fails.
using WorkHandle = OperationHandle<std::monostate>;

} // namespace orrin::engine
