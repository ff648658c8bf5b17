#pragma once

#include <span>
#include <string>

#include "engine/base/files/ByteStream.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

/// A file as it is: a text or any binary content. Its name is the file's, less the last extension.
class TextAsset final : public Asset {
public:
    explicit TextAsset(Bytes bytes) : m_Bytes(std::move(bytes)) {}
    explicit TextAsset(std::string_view text) : m_Bytes(text.begin(), text.end()) {}

    /// Valid until the asset is destroyed.
    const Bytes& bytes() const { return m_Bytes; }

    /// See `Text::Decode`.
    std::string text() const;

private:
    void OnUnload() override { m_Bytes = Bytes(); }

    Bytes m_Bytes;
};

} // namespace orrin::engine
