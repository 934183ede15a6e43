#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace engine {

/// A plain colour with soft, round-cornered windows where some other objects' rectangles are, as long as those are
/// active. The pointer passes through the windows.
class SoftMask : public Image {
public:
    static void Describe(Type<SoftMask>& type);

    void Draw(Painter& painter, const Appearance& appearance) override;
    bool Catches(Vec2 point, const Appearance& appearance) const override;

    std::vector<Ref<Object>> windows;
    float cornerRadius = 24;
    float softness = 18;

private:
    std::vector<Rect> OpenWindows() const;
    float Cover(Vec2 point, const std::vector<Rect>& open) const;
    float RadiusOf(const Rect& window) const;
};

}  // namespace engine
