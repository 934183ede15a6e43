/*
 * Small components for tutorial windows: one copies a booster's icon into a step, two start
 * animations and one leafs through pages. The first three do their work once, from OnStart. The
 * page popup sends opening, Next and Back through ShowPage, so that the stored index, the visible
 * page and the two buttons change together.
 */
#include "level/tutorial/tutorial_parts.h"

#include "engine/data/type.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "level/boosters/boost_button.h"
#include "level/tutorial/tutorial_game_popup.h"

namespace Corvella::Scripts {

void BoostTutorialIcon::Describe(Type<BoostTutorialIcon>& type) {
    type.Field("popup", &BoostTutorialIcon::popup).Field("image", &BoostTutorialIcon::image);
}

Routine BoostTutorialIcon::CopyIcon() {
    // The highlighted object may be set after this component starts, so the routine waits before
    // it reads through the pointer.
    co_await Until([this] { return popup->hightLightedUIObject != nullptr; });
    const auto booster = popup->hightLightedUIObject->Get<BoostButton>();
    if (!booster || !image) co_return;

    const Ref<Image> copy = CreateObject("Icon", image)->Add<Image>();
    copy->sprite = booster->icon->sprite;
    copy->SetNativeSize();
    copy->object().SetLocalScale(0.7f);
}

void FingerAnimation::Describe(Type<FingerAnimation>& type) { type.Field("trigger", &FingerAnimation::trigger); }

void FingerAnimation::OnStart() {
    if (!trigger.empty()) object().Get<Animator>()->SetTrigger(trigger);
}

void FingerTutorial::Describe(Type<FingerTutorial>& type) { type.Field("animator", &FingerTutorial::animator); }

void FingerTutorial::OnStart() { animator->SetEnabled(true); }

void TutorialPopup::Describe(Type<TutorialPopup>& type) {
    type.Extends<Popup>()
        .Field("tutorials", &TutorialPopup::tutorials)
        .Field("next", &TutorialPopup::next)
        .Field("back", &TutorialPopup::back)
        .Operation("Next", &TutorialPopup::Next)
        .Operation("Back", &TutorialPopup::Back);
}

void TutorialPopup::ShowPage(int page) {
    i = page;
    // With three pages, page 0 hides `back`, page 1 shows both buttons and page 2 hides `next`. An
    // empty list makes LastPage() -1, so the loop is skipped and both buttons are hidden.
    for (int other = 0; other <= LastPage(); ++other) tutorials[other]->SetActive(other == page);
    back->SetActive(page > 0);
    next->SetActive(page < LastPage());
}

}  // namespace Corvella::Scripts
