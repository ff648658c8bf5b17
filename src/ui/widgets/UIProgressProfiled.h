#pragma once

#include <vector>

#include "ui/widgets/UIProgress.h"

namespace orrin::engine {
class Image;
}

namespace orrin {

/// A radial or shaped bar: the fill amount of filled images.
class UIProgressProfiled : public UIProgress {
public:
    static void Describe(TypeBuilder<UIProgressProfiled>& type);

    Ref<Image> fillImage;
    std::vector<Ref<Image>> subFills;

protected:
    void RefreshValue() override;
};

} // namespace orrin
