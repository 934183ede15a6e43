#include "engine/ui/canvas_group.h"

#include "engine/data/type.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("interactable", &CanvasGroup::interactable);
}

void CanvasGroup::Enclose(Appearance& appearance) const {
    appearance.alpha *= alpha;
    appearance.takesPointer &= blocksRaycasts;
}

void ClipMask::Enclose(Appearance& appearance) const {
    const Rect own = appearance.toWorld.Bounds(appearance.rect);
    const Rect clip = appearance.clip ? appearance.clip->Intersection(own) : own;
    appearance.clip = {clip.min, Max(clip.min, clip.max)};
}

}  // namespace engine
