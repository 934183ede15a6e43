#pragma once

#include "engine/draw/drawable.h"

namespace engine {

/// Fades an object and everything below it, or lets the pointer pass through them all.
class CanvasGroup : public Visual {
public:
    static void Describe(Type<CanvasGroup>& type);
    void Enclose(Appearance& appearance) const override;
    void OnEnable() override;
    void OnDisable() override;
    /// Whether the object, though inactive, is still fading from sight.
    bool Lingers() const;

    float alpha = 1;
    bool blocksRaycasts = true;
    /// When false, what is below still stops the pointer but none of it reacts.
    bool interactable = true;
    /// Seconds over which its picture fades out after the object is deactivated. The pointer passes through it.
    float linger = 0;

private:
    double shownAt_ = 0;
    double goneAt_ = 0;
};

/// Shows an object and everything below it only inside its rectangle.
class ClipMask : public Visual {
public:
    void Enclose(Appearance& appearance) const override;
};

}  // namespace engine
