/*
 * Pins down when callbacks run and what becomes of pending work as objects are created, switched
 * off and destroyed. The tests stage witnesses, change the scene or its objects, let frames pass
 * and compare the order of the diary entries. Many take the diary before running a frame as well
 * as after, to tell what happens at once from what waits for the next frame.
 */
#include "engine/motion/animation.h"
#include "tests/engine/engine_test.h"

namespace Corvella::Scripts {
namespace {

using LifeCycle = EngineTest;

TEST_F(LifeCycle, TheOldSceneGoesFirstThenAllAreCreatedBeforeAnyIsEnabled) {
    Stage(R"({"name": "Old", "LifeWitness": {}}, {"name": "Kept"})");
    The("Kept").KeepAcrossScenes();
    // Stage empties the diary before it loads, so the start of Old is gone from the entries below
    // while its end is in them.
    Stage(R"({"name": "A", "LifeWitness": {}}, {"name": "B", "LifeWitness": {}})");
    EXPECT_EQ(TakeDiary(), (Lines{"Old disabled", "Old destroyed", "A created", "B created", "A enabled", "B enabled",
                                  "A started", "B started", "A updated", "B updated"}));
    EXPECT_TRUE(Scenes::Find("Kept"));
}

TEST_F(LifeCycle, ActivatingCreatesOnceAndEnablesBeforeItReturns) {
    Stage(R"({"name": "A", "active": false, "LifeWitness": {}})");
    // The object starts inactive and is created by the first activation. The third step enables it
    // again without a second "created".
    for (const bool active : {true, false, true}) The("A").SetActive(active);
    EXPECT_EQ(TakeDiary(), (Lines{"A created", "A enabled", "A disabled", "A enabled"}));
    game->RunFrame();
    EXPECT_EQ(TakeDiary(), (Lines{"A started", "A updated"}));
}

TEST_F(LifeCycle, AHeldSceneWaitsAtNineTenths) {
    // An empty scene, so that a different one is active while Next loads.
    Stage("");
    Resources::OverrideAsset("Scenes/Next", "{}");
    const auto load = Scenes::LoadInBackground("Next", Scenes::Activation::Held);
    game->Wait(1);
    // Loading stops at this value for as long as activation is held, however long the wait. Once
    // allowed, the next frame finishes it.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_NE(Scenes::Active(), "Next");
    load->allowActivation = true;
    game->RunFrame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::Active(), "Next");
}

TEST_F(LifeCycle, AnInterruptionPausesTheGameUntilItsScreenGoes) {
    Stage(R"({"name": "A", "LifeWitness": {}})");
    Resources::OverrideAsset("Advert", R"({"Canvas": {}, "Button": {"onClick": "Object::Destroy"}})");
    // Drops the entries of the first frame, so that only those of the interruption remain.
    TakeDiary();
    const double before = Time::Now();
    Application::Interrupt(*Resources::Template("Advert"));
    // Frames run for a second, but the game clock stands still and A gets no update, as the single
    // "A updated" below shows.
    game->Wait(1);
    Click("Advert");
    EXPECT_EQ(Time::Now(), before);
    game->RunFrame();
    EXPECT_EQ(TakeDiary(), (Lines{"A unfocused", "A paused", "A resumed", "A focused", "A updated"}));
}

TEST_F(LifeCycle, NothingPendingTouchesADestroyedObject) {
    Stage(R"({"name": "Doomed", "Witness": {}}, {"name": "Other", "Witness": {}})");
    // The work below involves the doomed object as owner, as target or through what its callback
    // uses. Destroying it must cancel all of it.
    Witness &doomed = WitnessOn("Doomed"), &other = WitnessOn("Other");
    Event<const std::string&> event;
    event.Subscribe(&doomed, &Witness::Note);
    doomed.StartRoutine(doomed.NoteAfter(0.1f));
    other.StartRoutine(doomed.NoteAfter(0.1f));
    // Here the owner is doomed but the note would be written by the other witness. It must not
    // appear either, since a routine ends with its owner.
    doomed.StartRoutine(other.NoteAfter(0.1f));
    doomed.CallAfter(0.1f, [&] { doomed.Note("called"); });
    doomed.Animate(other).Scale(2, 0.1f).Then([&] { doomed.Note("scaled"); });
    other.Animate(doomed).Scale(2, 0.1f).Then([&] { doomed.Note("scaled"); });

    // A Ref turns false when its object is destroyed, which the plain C++ reference above cannot
    // do.
    const Ref<Witness> reference = &doomed;
    doomed.object().DestroyNow();
    game->Wait(1);
    event("raised");
    EXPECT_EQ(TakeDiary(), Lines{});
    EXPECT_FALSE(reference);
}

TEST_F(LifeCycle, DeactivationEndsRoutinesButNotDelayedCalls) {
    Stage(R"({"name": "A", "Witness": {}})");
    // For Invoke 0.5 is the argument of NoteAfter; for InvokeAfter it is the delay before Note is
    // called.
    WitnessOn("A").Invoke("NoteAfter", 0.5);
    WitnessOn("A").InvokeAfter(0.5f, "Note", "called");
    // Switching off and on again within one frame is enough to end the routine, so "A woke" never
    // comes.
    The("A").SetActive(false);
    The("A").SetActive(true);
    game->Wait(1);
    EXPECT_EQ(TakeDiary(), Lines{"A called"});
}

Routine DestroyOwnerMidway(Witness& witness) {
    // Waits for the inner routine to finish, so "woke" is written before the owner goes.
    co_await witness.NoteAfter(0);
    witness.object().DestroyNow();
    // Written straight to the diary, because the witness no longer exists here.
    Witness::diary.push_back("ran on");
    co_await NextFrame();
    Witness::diary.push_back("ran too far");
}

TEST_F(LifeCycle, ARoutineThatDestroysItsOwnerRunsOnToItsNextWait) {
    Stage(R"({"name": "A", "Witness": {}})");
    WitnessOn("A").StartRoutine(DestroyOwnerMidway(WitnessOn("A")));
    // Even a wait of 0 seconds does not finish within StartRoutine.
    EXPECT_EQ(TakeDiary(), Lines{});
    game->Wait(1);
    EXPECT_EQ(TakeDiary(), (Lines{"A woke", "ran on"}));
}

TEST_F(LifeCycle, AnEmptyReferenceEndsOneCallbackOnly) {
    Stage(R"({"name": "A", "Witness": {}})");
    // Using the empty reference ends this callback with an error, and the call queued after it
    // must still run in the same frame.
    WitnessOn("A").CallAfter(0, [] { Ref<Object>()->SetActive(true); });
    WitnessOn("A").InvokeAfter(0, "Note", "went on");
    game->RunFrame();
    ExpectError("empty reference to Object");
    EXPECT_EQ(TakeDiary(), Lines{"A went on"});
}

TEST_F(LifeCycle, OneSeedGivesOneResultWhateverTheEffectsDraw) {
    const auto draw = [](std::uint64_t seed, int effects) {
        Random::Seed(seed);
        // Effects draw from a generator of their own, so their number must not shift the results
        // of Range.
        for (int i = 0; i < effects; ++i) Random::Effects().Next();
        // Braces evaluate their elements from left to right, so the order of the draws is fixed.
        return std::array{Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};
    };
    EXPECT_EQ(draw(7, 0), draw(7, 5));
    EXPECT_NE(draw(7, 0), draw(8, 0));
}

}  // namespace
}  // namespace Corvella::Scripts
