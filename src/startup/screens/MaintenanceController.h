#pragma once

#include <functional>
#include <string>

#include "core/app/SingletonObj.h"
#include "core/events/IEventSink.h"
#include "core/loop/CoroutineHandle.h"
#include "startup/screens/PreGameForm.h"

namespace orrin {

/// The start scene's "UIMaintenanceDialogForm", which the two controllers below share.
class MaintenanceDialog {
public:
    /// Opens the game's social page.
    static void OnClickDiscord();

protected:
    ~MaintenanceDialog() = default;

    /// Finds the widgets and empties them.
    void Bind();
    void SetTexts(const std::string& title, const std::string& message) const;

    PreGameForm dialogObj;
};

/// Keeps the player out during maintenance, with a countdown at whose end it fetches the notice again.
class MaintenanceController : public SingletonObj<MaintenanceController>, public MaintenanceDialog, public IEventSink {
public:
    /// The callback runs once a notice says that maintenance is over; without one the hot-fix machine goes on.
    void Show(std::function<void()> callback);
    void Close();
    /// Shows the notice that is there.
    void RefreshUI();
    /// Fetches the notice again, and shows it when it comes.
    static void RefreshData();
    void OnRefreshDataBack() { RefreshUI(); }

    static std::string FormatTime(int64_t seconds);

    bool OnEvent(uint32_t nEventID, EventContextBase* context) override;

private:
    bool mAutoInit() const override { return true; }
    void OnCreate() override;
    void OnRelease() override {}

    Task CountDown();

    CoroutineHandle m_Coroutine;
    int64_t m_TimeLeft = 0;
    std::function<void()> m_Callback;
};

/// Says that the servers are closed. It has no way on.
class ServerClosedController : public SingletonObj<ServerClosedController>, public MaintenanceDialog {
public:
    void Show(const std::string& title, const std::string& message);
    void RefreshUI(const std::string& title, const std::string& message) { SetTexts(title, message); }

private:
    bool mAutoInit() const override { return true; }
    void OnCreate() override;
    void OnRelease() override {}
};

} // namespace orrin
