/*
 * Ties the tutorial data to named fields and finds the sequence of a level in it. The descriptions
 * nest as the data does: settings hold levels, a level holds windows and a window holds its
 * selection. Load gives the whole asset, and Find then searches its levels.
 */
#include "level/tutorial/tutorial_settings.h"

#include "engine/data/type.h"

namespace Corvella::Scripts {

void TutorialSelection::Describe(Type<TutorialSelection>& type) {
    using Self = TutorialSelection;
    // The keys are plain strings, so renaming a member does not rename its key.
    type.Field("selectionTypes", &Self::selectionTypes)
        .Field("selectMatch", &Self::selectMatch)
        .Field("condition", &Self::condition)
        .Field("selectBonusItemType", &Self::selectBonusItemType)
        .Field("selectAllBlocks", &Self::selectAllBlocks)
        .Field("selectBlock", &Self::selectBlock)
        .Field("selectRowColumn", &Self::selectRowColumn)
        .Field("SelectTutorial", &Self::SelectTutorial);
}

void TutorialLevelDescription::Describe(Type<TutorialLevelDescription>& type) {
    using Self = TutorialLevelDescription;
    type.Field("description", &Self::description)
        .Field("selection", &Self::selection)
        .Field("showButton", &Self::showButton)
        .Field("tutorialPopup", &Self::tutorialPopup)
        .Field("PopupAlignment", &Self::PopupAlignment)
        .Field("noFade", &Self::noFade)
        .Field("uiHighlightObject", &Self::uiHighlightObject)
        .Field("showNextWindowOn", &Self::showNextWindowOn)
        .Field("NextTutorialWaitTime", &Self::NextTutorialWaitTime);
}

void TutorialLevel::Describe(Type<TutorialLevel>& type) {
    type.Field("level", &TutorialLevel::level).Field("windows", &TutorialLevel::windows);
}

void TutorialSettings::Describe(Type<TutorialSettings>& type) { type.Field("tutorials", &TutorialSettings::tutorials); }

// The result is a reference, so callers share the asset and do not own it.
const TutorialSettings& TutorialSettings::Load() {
    return Resources::Asset<TutorialSettings>("Settings/TutorialSettings");
}

const TutorialLevel* TutorialSettings::Find(int level) const {
    // When two entries have the same level, the first one wins.
    const auto sequence = std::ranges::find(tutorials, level, &TutorialLevel::level);
    // The pointer leads into `tutorials` and holds only as long as that vector is neither changed
    // nor destroyed.
    return sequence == tutorials.end() ? nullptr : &*sequence;
}

}  // namespace Corvella::Scripts
