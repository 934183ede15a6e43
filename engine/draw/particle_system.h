#pragma once

#include <limits>
#include <vector>

#include "engine/base/random.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"
#include "engine/motion/curve.h"

namespace engine {

/// Throws small pictures. Lengths are in the object's own units, and a pair is a range to draw from. A particle's
/// place is a formula of its age, so a system costs nothing in a frame that is not drawn.
class ParticleSystem : public Drawable {
public:
    enum class WhenDone { Stay, Deactivate, Destroy };

    static void Describe(Type<ParticleSystem>& type);

    /// Starts this system and those below it afresh.
    void Play();
    /// Lets this system and those below it run out.
    void Stop();

    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter, const Appearance& appearance) override;

    bool playOnEnable = true;
    WhenDone whenDone = WhenDone::Stay;  ///< What becomes of the object when the last particle has gone.
    bool worldSpace = false;             ///< Particles stay behind when the object moves.

    float delay = 0;
    int burst = 0;       ///< Particles at the start.
    float rate = 0;      ///< Particles a second after that,
    float duration = 0;  ///< for this long, or with 0 until it is stopped.
    Vec2 area{};         ///< They start anywhere in a box of this size,
    Vec2 radius{};       ///< and this far out along their direction.

    std::vector<Sprite> sprites;
    std::vector<Color> colors;  ///< One of these, times `color`.
    Vec2 lifetime{1, 1};
    Vec2 size{0.3f, 0.3f};  ///< The picture's width.
    Curve sizeOverLife{{{0, {1, 1}}}};
    Curve alphaOverLife{{{0.6f, {1, 1}}, {1, {0, 0}}}};

    Vec2 direction{0, 360};
    Vec2 speed{};
    float gravity = 0;
    float drag = 0;
    Vec2 rotation{};
    Vec2 spin{};

private:
    struct Particle {
        double birth;
        float lifetime, size, rotation, spin;
        Vec2 start, velocity;
        Color color;
        const Sprite* sprite;
    };

    void Restart();
    void EmitUpToNow(const Affine& toWorld);
    Particle Emit(double birth, Vec2 origin);
    void DrawParticle(Painter& painter, const Affine& space, const Particle& particle) const;

    static constexpr double kNever = std::numeric_limits<double>::infinity();

    std::vector<Particle> particles_;
    RandomStream random_;
    double startTime_ = kNever;
    double stopTime_ = kNever;
    int emitted_ = 0;
    double lastDrawTime_ = 0;
    std::optional<Vec2> lastPosition_;
    Ref<Task> ending_;
};

}  // namespace engine
