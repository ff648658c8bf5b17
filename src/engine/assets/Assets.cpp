#include "engine/assets/Assets.h"

#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/AssetKey.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/BundleFetch.h"
#include "engine/assets/Catalogues.h"
#include "engine/assets/LiveAssets.h"
#include "engine/base/threads/BlockingPool.h"

namespace orrin::engine::Assets {
namespace {

using Pace = Operation::Pace;

LiveAssets& TheLiveAssets() {
    static Immortal<LiveAssets> live;
    return *live;
}

/// One file on its way from its bundle to a creator. The loads that need it at one time share it.
class Decoding : NonCopyable {
public:
    /// Null for a key that the catalogue does not have.
    static std::shared_ptr<Decoding> Of(const std::string& key) {
        static Immortal<std::unordered_map<std::string, std::weak_ptr<Decoding>>> byKey;
        const Catalogue& catalogue = Catalogues::current();
        const auto entry = catalogue.assets.find(key);
        if (entry == catalogue.assets.end()) {
            return nullptr;
        }
        std::weak_ptr<Decoding>& shared = (*byKey)[key];
        std::shared_ptr<Decoding> decoding = shared.lock();
        if (!decoding || decoding->m_IsUsedUp) {
            shared = decoding = std::make_shared<Decoding>(entry->second, At(catalogue.bundles, entry->second.bundle));
        }
        return decoding;
    }

    Decoding(const CatalogueEntry& entry, const BundleInfo& bundle) : m_Entry(entry), m_Fetch(BundleFetch::Of(bundle)) {
        m_Creator = BlockingPool::Run(
            [read = m_Fetch->reader(), file = entry.file, decode = AssetKinds::DecoderFor(entry.file)] {
                return decode({file, read(file)});
            });
    }

    const std::vector<std::string>& references() const { return m_Entry.references; }

    bool isReady() const { return m_IsUsedUp || IsReady(m_Creator); }

    /// Waits for the decoder. Every caller gets what the first one got, the failure too.
    AssetRef<Asset> Create(const AssetResolver& findAsset) {
        if (!std::exchange(m_IsUsedUp, true)) {
            try {
                m_Asset = AssetKinds::Create(m_Entry.file, m_Creator.get(), findAsset);
            } catch (...) {
                m_Failure = std::current_exception();
            }
        }
        if (m_Failure) {
            std::rethrow_exception(m_Failure);
        }
        return m_Asset;
    }

private:
    CatalogueEntry m_Entry;
    std::shared_ptr<BundleFetch> m_Fetch;
    std::future<AssetCreator> m_Creator;
    bool m_IsUsedUp = false;
    AssetRef<Asset> m_Asset;
    std::exception_ptr m_Failure;
};

[[noreturn]] void ThrowUnknownKey(const std::string& key) {
    throw KeyError(fmt::format("There is no asset with the key \"{}\".", key));
}

/// Decodes an asset and all that it may refer to side by side, and then makes those that are really asked for.
class KeyedLoad {
public:
    explicit KeyedLoad(const std::string& key) {
        if (!Catalogues::current().assets.contains(AssetKey(key).whole)) {
            ThrowUnknownKey(key);
        }
        std::vector<std::string> keys{key};
        std::unordered_set<std::string> seen;
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string next = AssetKey(keys[i]).whole;
            if (!seen.insert(next).second) {
                continue;
            }
            if (const AssetRef<Asset> live = TheLiveAssets().Find(next)) {
                m_Held.push_back(live);
            } else if (const std::shared_ptr<Decoding> decoding = Decoding::Of(next)) {
                m_Decodings.emplace(next, decoding);
                keys.insert(keys.end(), decoding->references().begin(), decoding->references().end());
            }
        }
    }

    bool isInMemory() const { return m_Decodings.empty(); }

    bool isDecoded() const {
        return std::ranges::all_of(m_Decodings, [](const auto& entry) { return entry.second->isReady(); });
    }

    /// Blocks for whatever is not decoded yet.
    AssetRef<Asset> Find(const std::string& key) {
        const AssetKey parsed(key);
        const AssetRef<Asset> asset = TheLiveAssets().FindOrMake(parsed.whole, [&] { return Make(parsed.whole); });
        return asset ? parsed.PartOf(asset) : BuiltInResources::Find(key);
    }

private:
    AssetRef<Asset> Make(const std::string& key) {
        const auto started = m_Decodings.find(key);
        const std::shared_ptr<Decoding> decoding = started == m_Decodings.end() ? Decoding::Of(key) : started->second;
        return decoding ? decoding->Create([this](const std::string& other) { return Find(other); }) : nullptr;
    }

    /// What was in memory at the start stays there until the end.
    std::vector<AssetRef<Asset>> m_Held;
    std::unordered_map<std::string, std::shared_ptr<Decoding>> m_Decodings;
};

} // namespace

std::shared_ptr<Operation> detail::StartLoad(const std::string& key, bool (*isWanted)(const Object&),
                                             std::string_view wantedName) {
    return Operation::Start([key, isWanted, wantedName, load = std::optional<KeyedLoad>()](
                                Pace pace, DownloadStatus&) mutable -> std::optional<Operation::Result> {
        if (!Catalogues::Prepare(pace)) {
            return std::nullopt;
        }
        // However quick the decoder, a load that has to read is never done inside the request.
        const bool isFirstStep = !load;
        if (isFirstStep ? !load.emplace(key).isInMemory() && pace == Pace::Poll
                        : pace == Pace::Poll && !load->isDecoded()) {
            return std::nullopt;
        }
        const AssetRef<Asset> asset = load->Find(key);
        if (!asset) {
            ThrowUnknownKey(key);
        }
        if (!isWanted(*asset)) {
            throw InvalidCastError(fmt::format("\"{}\" is a {}, not a {}.", key, asset->typeName(), wantedName));
        }
        return asset;
    });
}

} // namespace orrin::engine::Assets
