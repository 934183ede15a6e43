/*
 * Throws small pictures whose motion is a formula of age, so nothing is stepped from frame to
 * frame. Restart sets the clock and empties the state. Draw then emits the births that have fallen
 * due, erases the particles whose time is up and places the rest. An infinite start time means
 * idle, and Stop only brings the stop time forward, so living particles still run out.
 */
#include "engine/draw/particle_system.h"

#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/draw/painter.h"

namespace engine {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Drawable>()
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("whenDone", &ParticleSystem::whenDone)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("delay", &ParticleSystem::delay)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("duration", &ParticleSystem::duration)
        .Field("area", &ParticleSystem::area)
        .Field("radius", &ParticleSystem::radius)
        .Field("sprites", &ParticleSystem::sprites)
        .Field("colors", &ParticleSystem::colors)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("size", &ParticleSystem::size)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
        .Field("direction", &ParticleSystem::direction)
        .Field("speed", &ParticleSystem::speed)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : object().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : object().GetAllInChildren<ParticleSystem>()) {
        system->stopTime_ = std::min(system->stopTime_, Time::Now());
    }
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Restart();
}

// Also cancels the pending end, whose callback holds a bare `this`. The `engine::` is needed
// because the member Stop hides the free function.
void ParticleSystem::OnDisable() {
    engine::Stop(ending_);
    particles_.clear();
    startTime_ = kNever;
}

void ParticleSystem::Restart() {
    OnDisable();
    random_ = RandomStream(Random::Effects().Next());
    startTime_ = Time::Now() + delay;
    stopTime_ = duration > 0 ? startTime_ + duration : kNever;
    emitted_ = 0;
    lastPosition_.reset();
    if (whenDone == WhenDone::Stay) return;
    // With a duration, the last birth comes by its end and lives at most `lifetime.y`: delay 1,
    // duration 2 and lifetimes up to 1.5 end the object after 4.5 seconds.
    ending_ = CallAfter(delay + duration + lifetime.y,
                        [this] { whenDone == WhenDone::Destroy ? object().Destroy() : object().SetActive(false); });
}

void ParticleSystem::Draw(Painter& painter, const Appearance& appearance) {
    if (sprites.empty()) return;
    EmitUpToNow(appearance.toWorld);
    // Comes after emission, since a particle caught up on late may already be dead.
    std::erase_if(particles_, [](const Particle& each) { return Time::Now() >= each.birth + each.lifetime; });

    Affine space = appearance.toWorld;
    if (worldSpace) space.origin = {};
    for (const Particle& particle : particles_) DrawParticle(painter, space, particle);
}

/// Catches up on the births since the last drawn frame, spread along the way that the object has come since.
void ParticleSystem::EmitUpToNow(const Affine& toWorld) {
    const double now = Time::Now();
    // In world space Draw clears the origin of the space, so the object's place has to go into
    // each particle's start instead.
    const Vec2 position = worldSpace ? toWorld.Inverse().Vector(toWorld.origin) : Vec2{};
    if (now >= startTime_) {
        // Burst 5 and rate 10 give 5 + 2 = 7 births after 0.25 seconds: five at once, then one
        // each at 0.1 and 0.2.
        const auto bornBy = [this](double time) { return burst + static_cast<int>((time - startTime_) * rate); };
        // Passes over births that even the longest lifetime would have ended by now, so a long
        // undrawn gap is cheap to catch up on.
        if (now - lifetime.y > startTime_) emitted_ = std::max(emitted_, bornBy(now - lifetime.y));
        for (; emitted_ < bornBy(std::min(now, stopTime_)); ++emitted_) {
            const double birth = startTime_ + (emitted_ < burst ? 0 : (emitted_ - burst + 1) / rate);
            // If the last drawing was at 2.0 and now is 2.1, a birth at 2.05 lies halfway along
            // the path. The tiny addend keeps the divisor above zero when no time has passed.
            const float along = Clamp01(static_cast<float>((birth - lastDrawTime_) / (now - lastDrawTime_ + 1e-9)));
            particles_.push_back(Emit(birth, Lerp(lastPosition_.value_or(position), position, along)));
        }
    }
    lastDrawTime_ = now;
    lastPosition_ = position;
}

ParticleSystem::Particle ParticleSystem::Emit(double birth, Vec2 origin) {
    const auto draw = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    const float angle = draw(direction);
    const Vec2 inArea = area * Vec2{draw({-.5, .5}), draw({-.5, .5})};
    // The particle points into `sprites`, so that list must not change while particles live.
    return {.birth = birth,
            .lifetime = draw(lifetime),
            .size = draw(size),
            .rotation = draw(rotation),
            .spin = draw(spin),
            .start = origin + inArea + Direction(angle) * draw(radius),
            .velocity = Direction(angle) * draw(speed),
            .color = colors.empty() ? kWhite : random_.Pick(colors),
            .sprite = &random_.Pick(sprites)};
}

void ParticleSystem::DrawParticle(Painter& painter, const Affine& space, const Particle& particle) const {
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    const float life = age / particle.lifetime;
    // The integral of a speed that decays as e^(-drag * age): with drag 2 a particle coasts at
    // most half its starting speed. Gravity is not slowed.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec2 position = particle.start + particle.velocity * coasted - Vec2{0, gravity * age * age / 2};
    const Sprite& sprite = *particle.sprite;

    // Makes the particle's width one unit, so it must precede TextureOf, which measures in the
    // current space. A 64 by 32 picture becomes a quad of 1 by 0.5.
    painter.SetSpace(space * Affine::From(position, particle.rotation + particle.spin * age,
                                          particle.size * sizeOverLife.EvaluatePair(life)));
    if (platform::Texture* texture = painter.TextureOf(sprite, 1)) {
        painter.Quad(texture, Rect::Around({}, sprite->size / sprite->size.x), Painter::kWhole,
                     (color * particle.color).Faded(alphaOverLife.Evaluate(life)));
    }
}

}  // namespace engine
