/*
 * Makes sprites of one texture from authored entries and finds them by name or by rectangle. The
 * entries serve only for loading: `OnLoaded` turns them into sprites, and the look-ups go through
 * those in order.
 */
#include "engine/gfx/resources/SpriteAtlas.h"

#include <algorithm>

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void SpriteAtlas::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("name", &Entry::name)
        .Field("rect", &Entry::rect)
        .Field("border", &Entry::border)
        .Field("pivot", &Entry::pivot)
        .Field("pixelsPerUnit", &Entry::pixelsPerUnit);
}

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
    type.Field("texture", &SpriteAtlas::m_Texture).Field("sprites", &SpriteAtlas::m_Entries);
}

AssetRef<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // Of two sprites with one name the first is found.
    const auto found =
        std::ranges::find_if(m_Sprites, [name](const AssetRef<Sprite>& own) { return own && own->name() == name; });
    return found == m_Sprites.end() ? nullptr : *found;
}

bool SpriteAtlas::CanBindTo(const Sprite& sprite) const {
    // Names are not compared, since a clone has another one. Border and pivot do not count either,
    // so a separately made sprite of the same texture and rectangle passes as well.
    return std::ranges::any_of(m_Sprites, [&](const AssetRef<Sprite>& own) {
        return own && own->texture() == sprite.texture() && own->rect() == sprite.rect();
    });
}

void SpriteAtlas::OnLoaded() {
    // Takes the entries out of the member, so none are kept after loading. An entry that the
    // `Sprite` constructor refuses makes the whole load throw.
    for (const Entry& entry : std::exchange(m_Entries, {})) {
        m_Sprites.push_back(MakeAsset<Sprite>(m_Texture, entry.rect, entry.border, entry.pivot, entry.pixelsPerUnit));
        m_Sprites.back()->SetName(entry.name);
    }
}

void SpriteAtlas::OnUnload() {
    m_Sprites.clear();
    m_Texture = nullptr;
}

} // namespace orrin::engine
