#pragma once

#include "core/app/SingletonObj.h"
#include "platform/SDKManager.h"
#include "startup/download/DownloadQueue.h"

namespace orrin {

/// The queue that `DLCManager` downloads through. The game-rules module calls its `LateUpdate`.
class HotfixDownloadManager : public SingletonObj<HotfixDownloadManager>, public DownloadQueue {
public:
    std::string urlStr() const { return SDKManager::Instance().hotfixUrl; }

private:
    void OnCreate() override {}
    void OnRelease() override {}
};

} // namespace orrin
