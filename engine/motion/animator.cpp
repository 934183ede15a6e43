/*
 * Plays keyed clips on objects and moves from one clip to the next. SetTrigger replaces the
 * running Playback, which the scheduler then steps; each step fires the events that are due and
 * poses the tracks through a table of property accessors. Playback refers to the Animator's own
 * clips, and the rest pose keeps pointers to their tracks, so the clips must stay in place once
 * the component is created. An event may stop or destroy what is playing, so that is checked after
 * each call.
 */
#include "engine/motion/animator.h"

#include <utility>

#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Every property travels as a Vec2. Those with a single number use x alone, even the vertical
// position.
struct Access {
    Vec2 (*get)(const Object&);
    void (*set)(Object&, Vec2);
};

/// In the order of `Track::Property`.
constexpr Access kProperties[]{
    {[](const Object& o) { return Vec2(o.AnchoredPosition().x); },
     [](Object& o, Vec2 v) { o.SetAnchoredPosition(Vec2(v.x, o.AnchoredPosition().y)); }},
    {[](const Object& o) { return Vec2(o.AnchoredPosition().y); },
     [](Object& o, Vec2 v) { o.SetAnchoredPosition(Vec2(o.AnchoredPosition().x, v.x)); }},
    {[](const Object& o) { return o.AnchoredPosition(); }, [](Object& o, Vec2 v) { o.SetAnchoredPosition(v); }},
    {[](const Object& o) { return o.LocalScale(); }, [](Object& o, Vec2 v) { o.SetLocalScale(v); }},
    {[](const Object& o) { return Vec2(o.LocalRotation()); }, [](Object& o, Vec2 v) { o.SetLocalRotation(v.x); }},
    {[](const Object& o) { return Vec2(Opacity(o)); }, [](Object& o, Vec2 v) { SetOpacity(o, v.x); }},
    {[](const Object& o) { return Vec2(o.IsActiveSelf()); }, [](Object& o, Vec2 v) { o.SetActive(v.x >= 1); }},
    {[](const Object& o) { return Vec2(o.Get<Image>()->fillAmount); },
     [](Object& o, Vec2 v) { o.Get<Image>()->fillAmount = v.x; }},
    {[](const Object& o) { return Vec2(o.Get<Drawable>()->shine); },
     [](Object& o, Vec2 v) { o.Get<Drawable>()->shine = v.x; }},
};

// The property's number is the index, so a new one needs its table entry at the same place in the
// order.
const Access& AccessOf(const Track& track) { return kProperties[static_cast<int>(track.property)]; }

}  // namespace

void Track::Describe(Type<Track>& type) {
    type.Field("target", &Track::target)
        .Field("property", &Track::property)
        .Field("keys", &Track::keys)
        .Field("layer", &Track::layer);
}

void ClipEvent::Describe(Type<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time).Field("call", &ClipEvent::call).Field("signal", &ClipEvent::signal);
}

void Clip::Describe(Type<Clip>& type) {
    type.Field("length", &Clip::length)
        .Field("loop", &Clip::loop)
        .Field("next", &Clip::next)
        .Field("tracks", &Clip::tracks)
        .Field("events", &Clip::events);
}

float Clip::Length() const {
    // The last event stands for the latest one only because Read sorts them. With a length of 1, a
    // last event at 1.2 and keys up to 0.8, the clip lasts 1.2.
    float end = events.empty() ? length : std::max(length, events.back().time);
    for (const Track& track : tracks) end = std::max(end, track.keys.EndTime());
    return end;
}

void NamedClips::RedirectReferences(const Counterparts& counterparts) {
    for (auto& [name, clip] : byName) counterparts.Redirect(clip);
}

void Read(const Data& data, NamedClips& clips) {
    data.ForEachMember([&](const std::string& name, const Data& value) {
        Clip& clip = clips.byName[name];
        Read(value, clip);
        // Events at the same time keep the order in which they were written.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
        // Playback steps a looping clip forward by its length until it catches up with the clock.
        // A length of zero would never get there.
        if (clip.loop && clip.Length() <= 0) throw DataError("a clip without length cannot loop");
        for (Track& track : clip.tracks) {
            if (!track.target) track.target = data.origin();
        }
    });
}

class Animator::Playback final : public Task {
public:
    Playback(Animator& animator, const Clip& clip) : animator_(&animator), clip_(clip), length_(clip.Length()) {}

    bool IsOrphaned() const override { return !animator_; }

    void Step() override {
        // The start moves on by whole lengths instead of to the present, so loops do not drift.
        // For a clip of length 1 started at 10, a step at 12.3 finishes two rounds with all their
        // events and then plays up to 0.3.
        for (; clip_.loop && Time::HasReached(startTime_ + length_); startTime_ += length_, nextEvent_ = 0) {
            if (!PlayUpTo(length_)) return;
        }
        const bool ended = Time::HasReached(startTime_ + length_);
        if (!PlayUpTo(ended ? length_ : static_cast<float>(Time::Now() - startTime_)) || !ended) return;
        Stop();
        // When next names no clip, SetTrigger does nothing and the last pose stays.
        animator_->SetTrigger(clip_.next);
    }

private:
    /// False once something that the clip set off has ended it.
    bool PlayUpTo(float time) {
        while (nextEvent_ < clip_.events.size() && clip_.events[nextEvent_].time <= time) {
            // The index moves on before the call, so an event cannot fire twice in one round.
            const ClipEvent& event = clip_.events[nextEvent_++];
            // The event finds the objects as they are at its own time, not at the end of the
            // frame. Going from 0.4 to 0.6 past an event at 0.5, the tracks are posed at 0.5, the
            // event is called, and then they are posed at 0.6.
            animator_->Pose(clip_, event.time);
            event.call();
            if (animator_ && event.signal >= 0) animator_->Reaction(event.signal)();
            // The event may have triggered another clip, and this one must then not pose over it.
            if (!IsAlive()) return false;
        }
        animator_->Pose(clip_, time);
        return IsAlive();
    }

    Ref<Animator> animator_;
    const Clip& clip_;
    float length_;
    double startTime_ = Time::Now();
    std::size_t nextEvent_ = 0;
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("clips", &Animator::clips)
        .Field("initial", &Animator::initial)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::OnLoaded() {
    const auto check = [this](const std::string& name) {
        // SetTrigger ignores unknown names in silence, so a wrong name in the data is reported
        // here, at loading.
        if (!name.empty() && !HasTrigger(name)) throw DataError("there is no clip " + name);
    };
    check(initial);
    for (const auto& [name, clip] : clips.byName) check(clip.next);
}

void Animator::OnCreate() {
    // The values are read before any clip has posed the objects. A property used by several clips
    // is stored once for each, with the same value.
    for (const auto& [name, clip] : clips.byName) {
        for (const Track& track : clip.tracks) restPose_.emplace_back(&track, AccessOf(track).get(*track.target));
    }
}

// A trigger that came while the component was not running takes the place of the initial clip,
// once.
void Animator::OnEnable() { SetTrigger(pendingTrigger_.empty() ? initial : std::exchange(pendingTrigger_, "")); }

void Animator::SetTrigger(const std::string& name) {
    const auto clip = clips.byName.find(name);
    if (clip == clips.byName.end()) return;
    if (!IsRunning()) {
        // Only the latest name is kept; earlier ones are forgotten.
        pendingTrigger_ = name;
        return;
    }
    Stop(playback_);
    playback_ = &Scheduler::Get().AddMotion<Playback>(*this, clip->second);
    // The first pose is applied at once, so the old clip's pose is not left until the next step.
    // Events at time 0 wait for that step.
    Pose(clip->second, 0);
    OnClipStarted(clip->first);
}

void Animator::Rebind() {
    Stop(playback_);
    pendingTrigger_.clear();
    for (const auto& [track, value] : restPose_) {
        // A target may have been destroyed since its value was stored.
        if (track->target) AccessOf(*track).set(*track->target, value);
    }
    SetTrigger(initial);
}

void Animator::Pose(const Clip& clip, float time) {
    for (const Track& track : clip.tracks) {
        const auto weight = layerWeights_.find(track.layer);
        // A weight is only a switch: a layer at 0.3 poses as fully as one at 1, a layer at 0 or
        // below is skipped, and one without an entry counts as on.
        if (!track.target || (weight != layerWeights_.end() && weight->second <= 0)) continue;
        AccessOf(track).set(*track.target, track.keys.EvaluatePair(time));
    }
}

}  // namespace engine
