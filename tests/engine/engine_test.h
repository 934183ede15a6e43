/*
 * Turns a JSON fragment into a running scene and logs as text what happens to the objects in it.
 * Stage empties the diary, loads the scene and runs its first frame; a test then acts on the
 * objects and compares TakeDiary with the lines it expects. One static diary serves all witnesses,
 * so a test can check the order of events across objects.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/data/action.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "tests/support/game_test.h"

namespace Corvella::Scripts {

using Lines = std::vector<std::string>;

/// Writes what happens to it into a shared diary.
class Witness : public Component, public TriggerHandler, public PressHandler {
public:
    // Outlives the witnesses, so a test can still read the entries of an object that has been
    // destroyed.
    static inline Lines diary;

    static void Describe(Type<Witness>& type) {
        type.Field("friends", &Witness::friends)
            .Field("whenCreated", &Witness::whenCreated)
            .Operation("Note", &Witness::Note)
            .Operation("NoteAfter", &Witness::NoteAfter);
    }

    void Note(const std::string& what) { diary.push_back(object().Name() + " " + what); }
    Routine NoteAfter(float seconds) {
        co_await Seconds(seconds);
        Note("woke");
    }

    void OnTriggerEnter(Collider& other) override { Note("enters " + other.object().Name()); }
    void OnTriggerExit(Collider& other) override { Note("leaves " + other.object().Name()); }
    void OnPressed() override { Note("pressed"); }
    void OnCreate() override { whenCreated(); }

    std::vector<Ref<Object>> friends;
    Action whenCreated;
};

// Its OnCreate replaces the one in Witness without calling it, so whenCreated does not run here.
class LifeWitness : public Witness {
public:
    void OnCreate() override { Note("created"); }
    void OnEnable() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    void OnUpdate() override { Note("updated"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    void OnFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
};

/// Runs scenes that are written in the test itself.
class EngineTest : public GameTest {
protected:
    void SetUp() override {
        RegisterComponents<Witness, LifeWitness>();
        Launch("");
    }

    /// Loads a scene with these objects at its top, and runs its first frame.
    void Stage(const std::string& objects) {
        // Stage1, then Stage2: a later scene in the same test does not replace the asset of an
        // earlier one.
        const std::string name = "Stage" + std::to_string(++stages_);
        Resources::OverrideAsset("Scenes/" + name, R"({"children": [)" + objects + "]}");
        // Emptied before the load, because the end of the old scene and the creation of the new
        // one already write entries.
        Witness::diary.clear();
        game->LoadScene(name);
    }

    // The named object must exist, as the result is dereferenced at once.
    static Object& The(std::string_view name) { return *World::Get().Root().FindNearest(name); }
    static Witness& WitnessOn(std::string_view name) { return *The(name).Get<Witness>(); }
    static Lines TakeDiary() { return std::exchange(Witness::diary, {}); }

private:
    int stages_ = 0;
};

}  // namespace Corvella::Scripts
