/*
 * Changes opacity, pointer blocking and clipping in the appearance that is passed through.
 * OnDisable sets when a group's fade ends, and Enclose reads that time.
 */
#include "engine/ui/canvas_group.h"

#include "engine/base/time.h"
#include "engine/data/type.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("linger", &CanvasGroup::linger);
}

void CanvasGroup::Enclose(Appearance& appearance) const {
    appearance.alpha *= alpha;
    // With a linger of 0.5 and 0.2 seconds left the factor is 0.4. A linger of 0 never gets here,
    // as its fade ends the moment it starts.
    if (Lingers()) appearance.alpha *= static_cast<float>(goneAt_ - Time::Now()) / linger;
    appearance.takesPointer &= blocksRaycasts;
}

// Also ends a running fade, so a group that is shown again isn't dimmed by it.
void CanvasGroup::OnEnable() { shownAt_ = goneAt_ = Time::Now(); }

void CanvasGroup::OnDisable() {
    // What is switched off as its scene starts was never seen.
    if (Time::HasReached(shownAt_ + linger)) goneAt_ = Time::Now() + linger;
}

bool CanvasGroup::Lingers() const { return !Time::HasReached(goneAt_); }

void ClipMask::Enclose(Appearance& appearance) const {
    const Rect own = appearance.toWorld.Bounds(appearance.rect);
    const Rect clip = appearance.clip ? appearance.clip->Intersection(own) : own;
    // Keeps max from lying below min when the two areas don't meet; the clip is then empty.
    appearance.clip = {clip.min, Max(clip.min, clip.max)};
}

}  // namespace engine
