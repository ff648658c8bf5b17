#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/SingletonObj.h"
#include "core/events/IEventSink.h"
#include "engine/assets/Locations.h"
#include "engine/io/WebRequest.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

struct InPackDataEntry {
    static void Describe(TypeBuilder<InPackDataEntry>& type);

    std::string BundlePath;
    std::string BundleName;
};

/// The bundles that ship in the package.
struct InPackData {
    static void Describe(TypeBuilder<InPackData>& type);

    std::vector<InPackDataEntry> allInPackBundle;
};

/// Decides where each bundle and catalogue is loaded from: the folder "download" first, then the package, then the
/// server. It also fixes the content address. Create it before the first keyed load.
class PlayAssetCustomInPackRuntimeData : public SingletonObj<PlayAssetCustomInPackRuntimeData>, public IEventSink {
public:
    static std::string InPackPath();

    /// The list of packaged bundles is loaded, or given up, and the content address is set.
    bool isDone() const { return m_BundlePackComplete && m_HotfixUrlComplete; }

    /// Takes the content address anew: once the notice has come, or at once when no platform SDK is in use.
    void Init();
    /// "HotFixUrl.txt" in the persistent folder overrides the address.
    void InitHotfixUrl();
    /// Only the first call counts. Any thread.
    void InitBundlePack(const std::string& text);

    std::string TransformFunc(const Location& location) const;

    bool OnEvent(uint32_t nEventID, EventContextBase* context) override;

private:
    enum class Attempt { First, Second };

    void OnCreate() override;
    void OnRelease() override {}

    void RequestBundlePack(Attempt attempt);
    void OnBundlePackArrived(const WebRequest& request, Attempt attempt);
    std::string TransformBundle(const Location& location) const;

    std::unique_ptr<WebRequest> m_Request;
    /// Written once, and read only after `m_BundlePackComplete` is set.
    std::map<std::string, std::string> m_BundleNameToAssetPack;
    std::atomic<bool> m_BundlePackComplete = false;
    bool m_HotfixUrlComplete = false;
};

} // namespace orrin
