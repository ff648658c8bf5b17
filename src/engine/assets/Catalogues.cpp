#include "engine/assets/Catalogues.h"

#include <future>

#include <fmt/format.h>

#include "engine/assets/Locations.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/base/threads/BlockingPool.h"
#include "engine/io/Digest.h"
#include "engine/io/InputLimits.h"
#include "engine/io/WebRequest.h"

namespace orrin::engine::Catalogues {
namespace {

using Pace = Operation::Pace;
using Texts = std::vector<std::string>;

std::string HashOf(std::string_view text) {
    return Digest::Of(Digest::Kind::Sha256, AsBytes(text));
}

std::string Resolve(const std::string& address) {
    return Locations::Resolve(Location::Kind::Catalogue, Paths::FileName(address), address);
}

std::string ReadFile(const std::string& path) {
    return Files::ReadText(path, k_MaxCatalogueBytes);
}

/// A catalogue with the hash of its text. Reading, hashing and parsing are for another thread: a real catalogue takes
/// longer than a frame.
struct Parsed {
    static Parsed Of(const std::string& text, const std::string& source) {
        return {Catalogue::Parse(text, source), HashOf(text)};
    }

    /// The published catalogue, which is then kept as the last good one.
    static Parsed OfPublished(const std::string& text, std::string_view hashFile, const std::string& id,
                              const std::string& lastGoodFile) {
        if (Text::Trim(hashFile) != HashOf(text)) {
            throw FormatError(fmt::format("{} does not match its hash file.", id));
        }
        Parsed published = Of(text, id);
        if (!Files::Exists(lastGoodFile) || ReadFile(lastGoodFile) != text) {
            Files::WriteText(lastGoodFile, text);
        }
        return published;
    }

    Catalogue catalogue;
    std::string hash;
};

/// What `read` gives of a local file; nothing, with a warning when it fails.
std::optional<Parsed> TryFile(const std::string& path, const std::function<Parsed()>& read) {
    if (Http::IsUrl(path) || !Files::Exists(path)) {
        return std::nullopt;
    }
    try {
        return read();
    } catch (const Error& error) {
        Console::Warning(fmt::format("A catalogue is passed over. {}", error.what()));
        return std::nullopt;
    }
}

/// Waits for the future at `Pace::Block`; nothing while it is not ready.
template <class T>
std::optional<T> TakeWhenReady(std::future<T>& future, Pace pace) {
    if (pace == Pace::Block) {
        future.wait();
    }
    return IsReady(future) ? std::optional<T>(future.get()) : std::nullopt;
}

class InForce {
public:
    /// Of the published catalogue. It is the package's for good, whatever a later catalogue says.
    const std::string& address() const { return m_Address; }
    std::string hashAddress() const { return Catalogue::HashFileOf(m_Address); }
    std::string id() const { return std::string(Paths::FileName(m_Address)); }
    /// Its name has the package's version in it, so a newer package does not see it.
    std::string lastGoodFile() const { return Paths::Join(Locations::cacheFolder(), id()); }

    bool Matches(std::string_view hashFile) const { return Text::Trim(hashFile) == m_Hash; }
    const std::string& hash() const { return m_Hash; }

    void Use(Parsed parsed) {
        catalogue = std::move(parsed.catalogue);
        m_Hash = std::move(parsed.hash);
    }

    void UsePackaged(Parsed parsed) {
        Use(std::move(parsed));
        m_Address = catalogue.address;
    }

    Catalogue catalogue;

private:
    std::string m_Address;
    std::string m_Hash;
};

/// The first choice: the packaged catalogue names the published one, and the published one, when the transform hook
/// makes it a local file and it is sound, wins; else the last good one. Paths are resolved here, on the main thread.
class FirstChoice {
public:
    FirstChoice() {
        const std::string packaged = Resolve(Paths::Join(Locations::runtimeFolder(), Locations::k_PackagedCatalogue));
        m_Packaged = BlockingPool::Run([packaged] {
            return Files::Exists(packaged) ? std::optional(Parsed::Of(ReadFile(packaged), packaged)) : std::nullopt;
        });
    }

    /// Answers whether the choice is made.
    bool Advance(InForce& inForce, Pace pace) {
        if (m_Packaged.valid()) {
            std::optional<std::optional<Parsed>> packaged = TakeWhenReady(m_Packaged, pace);
            if (!packaged) {
                return false;
            }
            if (!*packaged) {
                return true;
            }
            inForce.UsePackaged(std::move(**packaged));
            if (inForce.address().empty()) {
                return true;
            }
            m_Later = ReadLocalOne(inForce);
        }
        std::optional<std::optional<Parsed>> later = TakeWhenReady(m_Later, pace);
        if (later && *later) {
            inForce.Use(std::move(**later));
        }
        return later.has_value();
    }

private:
    /// The published catalogue when it is a local file and sound, else the last good one.
    ///
    /// A delivered catalogue is in force at once, yet the next check still compares with the one in use before it, the
    /// last good or else the packaged one, so that the update that brought it is told of.
    static std::future<std::optional<Parsed>> ReadLocalOne(const InForce& inForce) {
        return BlockingPool::Run([delivered = Resolve(inForce.address()), hash = Resolve(inForce.hashAddress()),
                                  id = inForce.id(), lastGood = inForce.lastGoodFile(), packagedHash = inForce.hash()] {
            const auto readDelivered = [&] {
                const std::string hashBefore = Files::Exists(lastGood) ? HashOf(ReadFile(lastGood)) : packagedHash;
                Parsed parsed = Parsed::OfPublished(ReadFile(delivered), ReadFile(hash), id, lastGood);
                parsed.hash = hashBefore;
                return parsed;
            };
            std::optional<Parsed> parsed = TryFile(delivered, readDelivered);
            return parsed ? parsed : TryFile(lastGood, [&] { return Parsed::Of(ReadFile(lastGood), lastGood); });
        });
    }

    std::future<std::optional<Parsed>> m_Packaged;
    std::future<std::optional<Parsed>> m_Later;
};

struct State {
    InForce inForce;
    std::optional<FirstChoice> firstChoice;
    bool isChosen = false;
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

InForce& TheOneInForce() {
    Prepare(Pace::Block);
    return TheState().inForce;
}

/// Reads a few of the catalogue's files side by side, from the server or from the disk.
class FileReads {
public:
    /// The first call starts them. Nothing until all have arrived; throws when one could not be read.
    std::optional<Texts> Advance(const Texts& addresses, Pace pace) {
        for (size_t i = m_Requests.size(); i < addresses.size(); ++i) {
            m_Requests.push_back(std::make_shared<WebRequest>(
                HttpRequest{.url = Resolve(addresses[i]), .maxSize = k_MaxCatalogueBytes}));
        }
        Texts texts;
        for (const std::shared_ptr<WebRequest>& request : m_Requests) {
            if (pace == Pace::Block) {
                request->Wait();
            }
            if (!request->isDone()) {
                return std::nullopt;
            }
            if (!request->succeeded()) {
                throw HttpError(request->result(), request->error(), request->status());
            }
            texts.push_back(request->text());
        }
        return texts;
    }

private:
    std::vector<std::shared_ptr<WebRequest>> m_Requests;
};

/// Fetches the published catalogue and its hash file, and checks and parses them on another thread.
class PublishedUpdate {
public:
    /// Answers whether the catalogue is in force.
    bool Advance(InForce& inForce, Pace pace) {
        if (!m_Parsing.valid()) {
            const std::optional<Texts> texts = m_Reads.Advance({inForce.address(), inForce.hashAddress()}, pace);
            if (!texts) {
                return false;
            }
            m_Parsing = BlockingPool::Run([texts = *texts, id = inForce.id(), lastGood = inForce.lastGoodFile()] {
                return Parsed::OfPublished(texts.front(), texts.back(), id, lastGood);
            });
        }
        std::optional<Parsed> parsed = TakeWhenReady(m_Parsing, pace);
        if (parsed) {
            inForce.Use(std::move(*parsed));
        }
        return parsed.has_value();
    }

private:
    FileReads m_Reads;
    std::future<Parsed> m_Parsing;
};

} // namespace

Catalogue& current() {
    return TheOneInForce().catalogue;
}

bool Prepare(Pace pace) {
    State& state = TheState();
    try {
        if (!state.isChosen) {
            FirstChoice& choice = state.firstChoice ? *state.firstChoice : state.firstChoice.emplace();
            state.isChosen = choice.Advance(state.inForce, pace);
        }
    } catch (...) {
        // A package whose own catalogue is broken fails every use of it, and each use tries again.
        state.firstChoice.reset();
        throw;
    }
    if (state.isChosen) {
        state.firstChoice.reset();
    }
    return state.isChosen;
}

WorkHandle Initialize() {
    return WorkHandle(Operation::Start([](Pace pace, DownloadStatus&) -> std::optional<Operation::Result> {
        return Prepare(pace) ? std::optional(Operation::Result()) : std::nullopt;
    }));
}

OperationHandle<Texts> CheckForUpdates() {
    return OperationHandle<Texts>(
        Operation::Start([reads = FileReads()](Pace pace, DownloadStatus&) mutable -> std::optional<Operation::Result> {
            if (!Prepare(pace)) {
                return std::nullopt;
            }
            const InForce& inForce = TheOneInForce();
            if (inForce.address().empty()) {
                return Texts();
            }
            const std::optional<Texts> texts = reads.Advance({inForce.hashAddress()}, pace);
            if (!texts) {
                return std::nullopt;
            }
            return inForce.Matches(texts->front()) ? Texts() : Texts{inForce.id()};
        }));
}

WorkHandle Update(const Texts& ids) {
    return WorkHandle(Operation::Start([ids, update = std::make_shared<PublishedUpdate>()](
                                           Pace pace, DownloadStatus&) -> std::optional<Operation::Result> {
        if (!Prepare(pace)) {
            return std::nullopt;
        }
        InForce& inForce = TheOneInForce();
        if (std::ranges::find(ids, inForce.id()) != ids.end() && !update->Advance(inForce, pace)) {
            return std::nullopt;
        }
        return Operation::Result();
    }));
}

} // namespace orrin::engine::Catalogues
