#include "engine/assets/Catalogues.h"

#include <fmt/format.h>

#include "engine/assets/Locations.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/io/Digest.h"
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

class InForce {
public:
    InForce() {
        const std::string packaged = Resolve(Paths::Join(Locations::runtimeFolder(), Locations::k_PackagedCatalogue));
        if (Files::Exists(packaged)) {
            Use(Files::ReadText(packaged), packaged);
            m_Address = catalogue.address;
        }
        if (!m_Address.empty() && !TryFile(Resolve(m_Address), &InForce::UseDelivered)) {
            TryFile(lastGoodFile(), &InForce::UseFile);
        }
    }

    /// Of the published catalogue. It is the package's for good, whatever a later catalogue says.
    const std::string& address() const { return m_Address; }
    std::string hashAddress() const { return Catalogue::HashFileOf(m_Address); }
    std::string id() const { return std::string(Paths::FileName(m_Address)); }

    bool Matches(std::string_view hashFile) const { return Text::Trim(hashFile) == m_Hash; }

    void UsePublished(const std::string& text, std::string_view hashFile) {
        if (Text::Trim(hashFile) != HashOf(text)) {
            throw FormatError(fmt::format("{} does not match its hash file.", id()));
        }
        Catalogue published = Catalogue::Parse(text, id());
        if (!Files::Exists(lastGoodFile()) || Files::ReadText(lastGoodFile()) != text) {
            Files::WriteText(lastGoodFile(), text);
        }
        catalogue = std::move(published);
        m_Hash = HashOf(text);
    }

    Catalogue catalogue;

private:
    /// Its name has the package's version in it, so a newer package does not see it.
    std::string lastGoodFile() const { return Paths::Join(Locations::cacheFolder(), id()); }

    void Use(const std::string& text, const std::string& source) {
        catalogue = Catalogue::Parse(text, source);
        m_Hash = HashOf(text);
    }

    void UseFile(const std::string& path) { Use(Files::ReadText(path), path); }

    /// A catalogue that came before the first use is in force at once, yet the next check still compares with the one
    /// in use before it, so that the update that brought it is told of.
    void UseDelivered(const std::string& path) {
        const std::string hashBefore = Files::Exists(lastGoodFile()) ? HashOf(Files::ReadText(lastGoodFile())) : m_Hash;
        UsePublished(Files::ReadText(path), Files::ReadText(Resolve(hashAddress())));
        m_Hash = hashBefore;
    }

    bool TryFile(const std::string& path, void (InForce::*use)(const std::string&)) {
        if (Http::IsUrl(path) || !Files::Exists(path)) {
            return false;
        }
        try {
            (this->*use)(path);
            return true;
        } catch (const Error& error) {
            Console::Warning(fmt::format("A catalogue is passed over. {}", error.what()));
            return false;
        }
    }

    std::string m_Address;
    std::string m_Hash;
};

InForce& TheOneInForce() {
    static Immortal<InForce> inForce;
    return *inForce;
}

/// Reads a few of the catalogue's files side by side, from the server or from the disk.
class FileReads {
public:
    /// The first call starts them. Nothing until all have arrived; throws when one could not be read.
    std::optional<Texts> Advance(const Texts& addresses, Pace pace) {
        for (size_t i = m_Requests.size(); i < addresses.size(); ++i) {
            m_Requests.push_back(WebRequest::Get(Resolve(addresses[i])));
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

} // namespace

Catalogue& current() {
    return TheOneInForce().catalogue;
}

WorkHandle Initialize() {
    return WorkHandle(Operation::Start([](Pace, DownloadStatus&) {
        TheOneInForce();
        return Operation::Result();
    }));
}

OperationHandle<Texts> CheckForUpdates() {
    return OperationHandle<Texts>(
        Operation::Start([reads = FileReads()](Pace pace, DownloadStatus&) mutable -> std::optional<Operation::Result> {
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
    return WorkHandle(Operation::Start(
        [ids, reads = FileReads()](Pace pace, DownloadStatus&) mutable -> std::optional<Operation::Result> {
            InForce& inForce = TheOneInForce();
            if (std::ranges::find(ids, inForce.id()) != ids.end()) {
                const std::optional<Texts> texts = reads.Advance({inForce.address(), inForce.hashAddress()}, pace);
                if (!texts) {
                    return std::nullopt;
                }
                inForce.UsePublished(texts->front(), texts->back());
            }
            return Operation::Result();
        }));
}

} // namespace orrin::engine::Catalogues
