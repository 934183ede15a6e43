/*
 * Checks movement over time: tweens that compete for one property, shakes that leave the real
 * position alone, and triggers that sweep past colliders faster than frames can show. The diary
 * gives the order of meetings, while positions are read from the objects directly.
 */
#include "engine/motion/animation.h"
#include "tests/engine/engine_test.h"

namespace Corvella::Scripts {
namespace {

using Motion = EngineTest;

TEST_F(Motion, ANewerTweenTakesOverButTheOlderStillCompletes) {
    Stage(R"({"name": "A", "Witness": {}})");
    Witness& witness = WitnessOn("A");
    // Would reach (10, 10) after 2 seconds. The second tween takes the position over at 0.5 and
    // ends at 1, yet the first still has to run its Then at 2.
    witness.Animate().LocalMove({10, 10}, 2).Then([&] { witness.Note("first done"); });
    witness.Animate().LocalMove({-3, 0}, 0.5f).After(0.5f);
    game->Wait(2.1);
    EXPECT_EQ(The("A").LocalPosition(), Vec2(-3, 0));
    EXPECT_EQ(TakeDiary(), Lines{"A first done"});
}

TEST_F(Motion, APunchMovesOnlyThePictureAndIsTakenBackWhenStopped) {
    Stage(R"({"name": "A", "Witness": {}})");
    WitnessOn("A").Animate().Punch({1, 0}, 1);
    game->Wait(0.1);
    // The offset lives in jolt, apart from the position, so game logic that reads Position sees no
    // shake.
    EXPECT_GT(The("A").jolt.offset.x, 0.2f);
    EXPECT_EQ(The("A").Position(), Vec2(0));
    StopTweens(The("A"));
    EXPECT_EQ(The("A").jolt.offset, Vec2(0));
}

TEST_F(Motion, AFastTriggerMeetsEverythingInOrderAtAnyFrameRateOrTimeScale) {
    // A frame lasts about 0.067 seconds at 15 a second, longer than the whole flight of 0.05. At
    // time scale 100 it spans 6.7 seconds of game time, so the entire clip falls into one frame.
    for (const auto& [fps, scale] : {std::pair{144, 1}, {15, 1}, {15, 100}}) {
        // The beam ends its flight by vanishing or by switching off its collider. Either way the
        // meetings on its path must be reported first.
        for (const std::string ending : {"Object::Destroy", "Beam -> BoxCollider::SetEnabled(false)"}) {
            configure = [fps](DriverOptions& options) { options.fps = fps; };
            Launch("");
            Time::SetScale(scale);
            // Far is listed before Near, so the order of creation cannot give the expected result
            // by luck. Aside lies off the path and must not be met.
            Stage(R"json(
                {"name": "Far", "position": [9, 0], "BoxCollider": {}},
                {"name": "Near", "position": [3, 0], "BoxCollider": {}},
                {"name": "Aside", "position": [5, 2], "BoxCollider": {}},
                {"name": "Beam", "Witness": {}, "BoxCollider": {"isTrigger": true, "size": 0.2, "enabled": false},
                 "Animator": {"initial": "fly", "clips": {"fly": {
                    "tracks": [{"property": "X", "keys": [[0.05, 0], [0.1, 12]]}],
                    "events": [{"time": 0.05, "call": "BoxCollider::SetEnabled(true)"},
                               {"time": 0.1, "call": ")json" +
                  ending + R"("}]}}}})");
            game->Wait(1);
            EXPECT_EQ(TakeDiary(),
                      (Lines{"Beam enters Near", "Beam leaves Near", "Beam enters Far", "Beam leaves Far"}))
                << fps << " frames a second at time scale " << scale;
        }
    }
}

TEST_F(Motion, AGrowingCircleMeetsTheNearestFirst) {
    // Near is 3 away and Far about 8.5, the root of 72. Far is again listed first.
    Stage(R"({"name": "Far", "position": [-6, 6], "BoxCollider": {}},
             {"name": "Near", "position": [3, 0], "BoxCollider": {}},
             {"name": "Wave", "Witness": {}, "CircleCollider": {"isTrigger": true}})");
    // No frame runs between the growth and the deactivation, so both meetings have to be reported
    // by then.
    The("Wave").Get<CircleCollider>()->radius = 20;
    The("Wave").SetActive(false);
    EXPECT_EQ(TakeDiary(), (Lines{"Wave enters Near", "Wave enters Far"}));
}

}  // namespace
}  // namespace Corvella::Scripts
