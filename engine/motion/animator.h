#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/data/action.h"
#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace engine {

/// One property of one object over a clip. Positions are anchored positions.
struct Track {
    enum class Property { X, Y, Position, Scale, Rotation, Alpha, Active, Fill, Shine };

    static void Describe(Type<Track>& type);

    Ref<Object> target;  ///< The animator's own object when not given.
    Property property = Property::Scale;
    Curve keys;
    int layer = 0;
};

/// A moment of a clip at which operations are called or a numbered signal is raised.
struct ClipEvent {
    static void Describe(Type<ClipEvent>& type);

    float time = 0;
    Action call;
    int signal = -1;
};

struct Clip {
    static void Describe(Type<Clip>& type);
    float Length() const;

    float length = 0;  ///< At least up to the last key and the last event.
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// An animator's clips, written as a record with a member for each name.
struct NamedClips {
    void RedirectReferences(const Counterparts& counterparts);
    friend void Read(const Data& data, NamedClips& clips);

    std::map<std::string, Clip, std::less<>> byName;
};

/// Plays one clip at a time; a trigger starts the clip of its name. However long a frame is, every event happens,
/// in order, with the tracks standing at its moment.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    bool HasTrigger(std::string_view name) const { return clips.byName.contains(name); }
    /// A name without a clip does nothing. An inactive animator plays it when it is next enabled.
    void SetTrigger(const std::string& name);
    /// Puts everything that the clips change back as it was at creation, and starts the initial clip.
    void Rebind();
    /// The tracks of a layer with no weight are not played.
    void SetLayerWeight(int layer, float weight) { layerWeights_[layer] = weight; }
    Event<>& Reaction(int signal) { return reactions_[signal]; }

    /// Raised with a clip's name as it starts.
    Event<const std::string&> OnClipStarted;

    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(playback_); }

    NamedClips clips;
    std::string initial;  ///< Played whenever the animator is enabled.

private:
    class Playback;

    void Pose(const Clip& clip, float time);

    std::vector<std::pair<const Track*, Vec2>> restPose_;
    std::map<int, float> layerWeights_;
    std::map<int, Event<>> reactions_;
    std::string pendingTrigger_;
    Ref<Task> playback_;
};

}  // namespace engine
