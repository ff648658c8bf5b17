#pragma once

#include <functional>
#include <memory>
#include <string>

#include "startup/hotfix/HotFixFSM.h"

namespace orrin {

/// One state of `HotFixFSM`, made anew for each visit.
class HotFixStatusBase : public std::enable_shared_from_this<HotFixStatusBase>, NonCopyable {
public:
    virtual ~HotFixStatusBase() = default;

    void Enter();
    void Refresh() { OnRefresh(); }
    void Update() { OnUpdate(); }
    void Leave();

    virtual void Reset() { tip.clear(); }
    virtual bool CanShowProgress() const { return false; }
    virtual float GetProgress() const { return 1; }
    virtual std::string GetProgressStr() const { return {}; }
    virtual std::string GetStatusTipStr() const { return tip; }
    virtual void OnOperate(int32_t /*operateType*/) {}

    bool isDone = false;

protected:
    using StatusType = HotFixFSM::StatusType;

    virtual void OnEnter() = 0;
    virtual void OnRefresh() { OnEnter(); }
    virtual void OnUpdate() {}
    virtual void OnLeave() {}

    /// Makes a callback that does nothing once this state has been left, and keeps the state alive while it runs.
    template <class Action>
    auto WhileCurrent(Action action) {
        return [weak = weak_from_this(), action](auto... args) {
            if (const auto self = weak.lock(); self && self->m_IsCurrent) {
                action(args...);
            }
        };
    }

    /// The "Update" dialog with one button, which closes it and, while this state is current, runs the action.
    void Offer(const std::string& content, const std::string& buttonKey, std::function<void()> action);
    void OfferRetry(std::function<void()> retry);

    static void ChangeTo(StatusType type);
    /// On the loading screen, by the key of a pre-game text.
    static void ShowTip(const std::string& key);
    static void SendEvent(const std::string& name);

    std::string tip;

private:
    bool m_IsCurrent = false;
};

} // namespace orrin
