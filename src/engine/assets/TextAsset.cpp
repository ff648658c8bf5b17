/*
 * Decodes the stored bytes afresh on each call and keeps no decoded copy.
 */
#include "engine/assets/TextAsset.h"

#include "engine/base/strings/Text.h"

namespace orrin::engine {

std::string TextAsset::text() const {
    return Text::Decode(AsText(m_Bytes));
}

} // namespace orrin::engine
