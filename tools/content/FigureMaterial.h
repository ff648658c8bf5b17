#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/gfx/decoders/GltfFile.h"

namespace orrin::content {

/// What a figure's one material takes from the glTF materials of its primitives, since a figure is one draw: their base
/// colour texture, which they must share, and where its alpha cuts holes.
///
/// OPAQUE, glTF's default, cuts none; MASK cuts below its "alphaCutoff" (0.5 when absent); BLEND, for which a figure
/// has no pass, cuts below 0.5. Where those with the texture differ, the lowest cut of those that cut holds for all of
/// it, so that every material that is cut in the artist's tool is cut here too. The parts of a material without the
/// texture sample it all the same.
class FigureMaterial {
public:
    /// `materials` are those of the file that the figure's primitives use, -1 for glTF's default one. Throws where they
    /// use more than one texture, or a mode that glTF has not.
    FigureMaterial(const GltfFile& file, std::span<const int> materials);

    /// Negative for none.
    int baseColorImage() const { return m_BaseColorImage; }
    /// Texels with less alpha are holes; 0 cuts none.
    float cutoff() const { return m_Cutoff; }
    /// Where and why the figure is drawn otherwise than its materials say, a sentence for each.
    const std::vector<std::string>& drawnOtherwise() const { return m_DrawnOtherwise; }

private:
    void FindBaseColorImage(const GltfFile& file, std::span<const int> materials);
    void FindCutoff(const GltfFile& file, std::span<const int> materials);
    void NoteUntexturedParts(const GltfFile& file, std::span<const int> materials);

    int m_BaseColorImage = -1;
    float m_Cutoff = 0;
    std::vector<std::string> m_DrawnOtherwise;
};

/// For a message: `image 0 "Hero.png"`, by its file where it has one, else by the name that the modelling tool gave it.
std::string NameOfImage(const GltfFile& file, int image);

} // namespace orrin::content
