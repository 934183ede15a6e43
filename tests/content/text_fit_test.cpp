/*
 * Loads the splash, the map and a level in turn, switches the game through its languages, and
 * tries each text in the box that is to show it. InEveryLanguage sets a language and then runs the
 * helpers, which gather translated lines and hand them to ExpectFit, where the box is filled and
 * asked whether it overflows. Translations are looked up in the language set at that moment, so
 * lines have to be gathered inside the check and not before it. Trying a line changes the box,
 * which keeps the last line tried and the raised shrink limit.
 */
#include <ranges>

#include "core/popups/popup_manager.h"
#include "core/settings/boost_settings.h"
#include "core/settings/settings_page_manager.h"
#include "core/text/localization_service.h"
#include "core/text/ui_localization.h"
#include "economy/daily/daily_bonus_card_controller.h"
#include "economy/daily/daily_reward.h"
#include "economy/global_manager.h"
#include "economy/lives/life_timer.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/wheel/bonus_spin.h"
#include "economy/wheel/reward_icon.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "home/areas/area_information.h"
#include "home/areas/area_page_card_controller.h"
#include "home/areas/area_page_manager.h"
#include "home/icons/task_icon_ui_manager.h"
#include "home/story/conversation_ui.h"
#include "home/story/text_writer.h"
#include "home/tasks/new_task_unlock_controller.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_task_card.h"
#include "home/tasks/todo_tasks_ui_controller.h"
#include "level/boosters/boost_button.h"
#include "level/boosters/boost_panel.h"
#include "level/boosters/boost_shop.h"
#include "level/boosters/booster_unlock_controller.h"
#include "level/hud/game_ui_manager.h"
#include "level/hud/level_counter.h"
#include "level/popups/menu_complete.h"
#include "level/targets/target_object.h"
#include "level/tutorial/tutorial_game_popup.h"
#include "level/tutorial/tutorial_manager.h"
#include "level/tutorial/tutorial_settings.h"
#include "tests/content/content_test.h"

namespace Corvella::Scripts {
namespace {

using Lines = std::vector<std::string>;

/// A text may shrink further than this, but then it looks like an accident.
constexpr float kSmallestThatLooksMeant = 0.75f;
/// As long as a name can be, and wide.
constexpr char kPlayerName[] = "Wilhelmmma";

void ExpectFit(Text& box, const Lines& lines) {
    // The limit is only ever raised: a box that may shrink to 0.5 is tried at 0.75, while one that
    // stops at 0.9 keeps 0.9.
    box.smallest = std::max(box.smallest, kSmallestThatLooksMeant);
    for (const std::string& line : lines) {
        box.SetText(line);
        // An expectation and not an assertion, so that one line that overflows does not hide the
        // ones after it.
        EXPECT_FALSE(box.Overflows()) << box.object().Path() << ": " << line;
    }
}

/// For a text that a component fills, wherever the scene has one.
template <class T>
void ExpectFit(Ref<Text> T::*field, const Lines& lines) {
    // A scene without a T leaves nothing to check and the call passes, which lets
    // ExpectBoostersFit serve both the map and a level. An owner whose field is unset is passed
    // over too.
    for (const Ref<T>& owner : Scenes::FindComponents<T>()) {
        if (const Ref<Text> box = owner.get()->*field) ExpectFit(*box, lines);
    }
}

Lines Each(const auto& values, const auto& line) {
    Lines lines;
    // std::invoke lets `line` be a function, a lambda or a pointer to a member, as in Each(tasks,
    // &TaskDataModel::TaskName).
    for (const auto& value : values) lines.push_back(std::invoke(line, value));
    return lines;
}

Lines Translated(std::initializer_list<std::string_view> keys) { return Each(keys, Translate); }

/// Puts a copy of each template on the popups' canvas, without bringing it to life.
void LayOut(const Lines& templates) {
    const Ref<Object> shelf = CreateObject("Shelf", &PopupManager::Instance->object());
    // Has to come before the first copy is added, so that no copy ever has an active parent.
    shelf->SetActive(false);
    // The shelf takes the size of the whole canvas, so that the copies have the same room around
    // them as on the canvas itself.
    shelf->EditFrame() = {.size = PopupManager::Instance->object().Size()};
    for (const std::string& path : templates) {
        if (Resources::Template(path)->GetInChildren<Text>()) Instantiate(*Resources::Template(path), shelf);
    }
}

void ExpectLabelsFit() {
    for (const Ref<UILocalization>& label : Scenes::FindComponents<UILocalization>()) {
        // Puts the current language's text back into the box, which may still hold what an earlier
        // check wrote there.
        label->Localize();
        const Ref<Text> box = label->object().Get<Text>();
        if (label->Key) ExpectFit(*box, {box->GetText()});
    }
    for (const Ref<LevelCounter>& counter : Scenes::FindComponents<LevelCounter>()) {
        ExpectFit(*counter->object().Get<Text>(), {Translate("level") + " 1000"});
    }
    ExpectFit(&SetttingsPageManager::LanguageText,
              {LocalizationService::Instance->GetLocalizedStringOfLanguageSelected()});
}

void ExpectRoomsAndTasksFit() {
    const std::vector<TaskDataModel>& tasks = TaskList::Instance->TaskDataObj;
    ExpectFit(&TaskIconUiManager::TaskNameText, Each(tasks, &TaskDataModel::GetLocalizedTaskName));
    // These two boxes are tried with the stored name, which does not change with the language,
    // unlike the localised name above.
    ExpectFit(&TodoTaskCard::TaskNameText, Each(tasks, &TaskDataModel::TaskName));
    ExpectFit(&NewTaskUnlockController::TaskNameText, Each(tasks, &TaskDataModel::TaskName));

    // iota leaves out its upper end, hence the + 1: with a last area of 3 it gives 1, 2 and 3.
    const auto areas = std::views::iota(1, static_cast<int>(LastArea()) + 1);
    ExpectFit(&TodoTasksUiController::AreaNameText, Each(areas, AreaInformation::GetAreaName));
    ExpectFit(&AreaPageCardController::AreaTitleText, Each(areas, AreaPageManager::GetAreaTitleText));
    ExpectFit(&AreaPageCardController::AreaDescriptionText, Each(areas, AreaPageManager::GetAreaDescriptionText));
}

void ExpectStoryFits(const std::vector<ConversationData>& rows) {
    // The translation is picked first and the markup applied to it, so that the box is measured
    // with kPlayerName filled in and not with the raw row.
    ExpectFit(*TextWriter::TextWriterRef->TextObj, Each(rows, [](const ConversationData& row) {
        return ApplyStoryMarkup(row.translations.InCurrentLanguage(row.ConversationText), kPlayerName);
    }));
}

void ExpectRewardsFit() {
    ExpectFit(&LifeTimer::HeartTimerText, Translated({"full"}));
    ExpectFit(&BonusSpin::priceButton, Translated({"free"}));
    ExpectFit(&DayReward::textday, {Translate("day") + "7"});
    ExpectFit(&DailyBonusCardController::DayNumberText, {Translate("day") + "7"});
    // This translation has a place for its number, which FillPlaces fills with "50"; the day texts
    // above simply get theirs joined to the end, without a space.
    ExpectFit(&DailyReward::description, {FillPlaces(Translate("yougotncoins"), {"50"})});
    ExpectFit(&RewardIcon::text, Translated({"yougotcoins", "yougottheboost", "yougotlife"}));
    ExpectFit(&RewardGiftBoxManager::SubTitleText,
              Translated({"dailybonus", "taskscompletion", "consecutivelevelwin"}));
    ExpectFit(&MenuComplete::ResultTitleText,
              Translated({"greatjob", "welldone", "youdidit", "supercool", "keepitup", "youaregenius"}));
}

void ExpectBoostersFit() {
    std::vector<BoostType> boosters = ValuesOf<BoostType>();
    // None is a value of the enum but not a booster, so it has no title or description to try.
    std::erase(boosters, BoostType::None);
    const GlobalManager& texts = *GlobalManager::Instance;
    // Gathered anew on each call, because the titles depend on the language; each of the two lists
    // is then tried in three boxes.
    const Lines titles = Each(boosters, [&](BoostType type) { return texts.GetBoostTitleString(type); });
    const Lines descriptions = Each(boosters, [&](BoostType type) { return texts.GetBoostDescriptionString(type); });
    ExpectFit(&BoostShop::title, titles);
    ExpectFit(&BoostShop::boostDescription, descriptions);
    ExpectFit(&BoosterUnlockController::BonusTitleText, titles);
    ExpectFit(&BoosterUnlockController::BonusDescriptionText, descriptions);
    ExpectFit(&GameUiManager::BoosterSelectedTitle, titles);
    ExpectFit(&GameUiManager::BoosterSelectedDescription, descriptions);
    ExpectFit(&BoostButton::BoosterUnlockMessageText, {Translate("theboosterwill") + " 19"});
    ExpectFit(&BoostPanel::BoosterLockMessageText, {Translate("continueplaying..") + " 19"});
}

void ExpectTutorialsFit() {
    for (const TutorialLevel& sequence : TutorialSettings::Load().tutorials) {
        for (const TutorialLevelDescription& step : sequence.windows) {
            const std::string words = TutorialManager::GetTutorialText(step.description);
            // An empty text would fit into any box, so it has to be caught by itself.
            EXPECT_NE(words, "") << step.description;
            // The line is tried on the template itself and not on a copy, so no tutorial popup has
            // to be open.
            ExpectFit(*Resources::Template(step.tutorialPopup)->Get<TutorialGamePopup>()->textGUI, {words});
        }
    }
}

class TextFit : public Content {
protected:
    // Sets each language before it calls `check`. The last one stays set when the loop ends.
    static void InEveryLanguage(const std::function<void()>& check) {
        for (const LanguageInfo& language : Languages()) {
            LocalizationService::Instance->SetLocalization(std::string(language.table));
            check();
        }
    }
};

// No canvas is smaller than the reference, so what fits there fits on every screen.

TEST_F(TextFit, OnTheSplash) {
    Launch("1_SPLASH");
    game->RunFrame();
    InEveryLanguage(ExpectLabelsFit);
}

TEST_F(TextFit, OnTheMapAndInEveryPopup) {
    OpenMap();
    // Done once, ahead of the languages: the same copies are filled again in each of them.
    LayOut(WholeTemplates());
    // The rows carry their translations with them, so they can be read once; ExpectStoryFits picks
    // the language when it runs.
    const auto conversations = Conversations();
    InEveryLanguage([&] {
        ExpectLabelsFit();
        ExpectRoomsAndTasksFit();
        ExpectRewardsFit();
        ExpectBoostersFit();
        std::ranges::for_each(conversations, ExpectStoryFits);
    });
}

TEST_F(TextFit, InALevel) {
    StartFrom("3_GAME");
    InEveryLanguage([] {
        ExpectLabelsFit();
        ExpectBoostersFit();
        ExpectTutorialsFit();
        ExpectFit(*Resources::Template("Game/TargetTile")->Get<TargetObject>()->countUI, Translated({"all"}));
    });
}

}  // namespace
}  // namespace Corvella::Scripts
