/*
 * Builds small objects from JSON written inside each test and checks how their components behave
 * in a running game. The JSON is registered as a content file, instantiated as a template and
 * given one frame before the test looks at it. The map is opened first in every test, so the
 * singletons used here, such as PopupManager, exist by then. Time passes only through the game
 * driver.
 */
#include "core/popups/popup_manager.h"
#include "core/text/localization_service.h"
#include "core/text/ui_localization.h"
#include "economy/menu/home_page_manager.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

/// Components that the shipped scenes leave to the designers.
class SceneBehaviours : public EconomyTest {
protected:
    void SetUp() override { OpenMap(); }

    // The running number gives each sample its own file name, so a later sample in the same test
    // can't pick up the template of an earlier one.
    Ref<Object> Make(std::string json, Object* parent = nullptr) {
        const std::string name = fmt::format("Sample{}", ++samples_);
        Resources::Content().OverrideFile(name + ".json", std::move(json));
        const Ref<Object> made = Instantiate(*Resources::Template(name), parent);
        game->RunFrame();
        return made;
    }

private:
    int samples_ = 0;
};

TEST_F(SceneBehaviours, AValueIsFoundAlongItsPath) {
    const auto shown = [this](std::string_view path) {
        constexpr char kSample[] = R"({"Text": {"size": 12.5}, "GUICounter": {"value": 7, "guiObject": "."},
            "ValueFromProperty": {"instanceObject": ".", "propertyPath": "{0}"}})";
        return Make(FillPlaces(kSample, {std::string(path)}))->Get<Text>()->GetText();
    };
    EXPECT_EQ(shown("GUICounter.value"), "Level 7");
    EXPECT_EQ(shown("GUICounter.guiObject.size"), "Level 12.5");
    // The four paths fail differently: no property named, a step into a plain number, an unknown
    // property, and a component the object lacks. Each must leave the text empty and log an error.
    for (const char* wrong : {"GUICounter", "GUICounter.value.size", "GUICounter.guiObject.weight", "Camera.size"}) {
        EXPECT_EQ(shown(wrong), "");
        ExpectError("Properties path is not correct");
    }
}

TEST_F(SceneBehaviours, ATextOfSeveralKeysFollowsTheLanguage) {
    const Ref<Object> label =
        Make(R"({"Text": {}, "UILocalizationKeys": {"Key": "{1}: {0}", "Keys": ["play", "level"]}})");
    EXPECT_EQ(TextObject(*label).Text(), "Level: Play");
    EXPECT_EQ(label->Get<UILocalization>()->GetTextType(), TextObject::TextType::MeshText);
    Resources::Content().OverrideFile("Localization/Korean.csv", "Key,Text\nplay,A\nlevel,B\n");
    LocalizationService::Instance->SetLocalization("Korean");
    EXPECT_EQ(TextObject(*label).Text(), "B: A");
}

TEST_F(SceneBehaviours, ATouchDisablesItsObjectOnlyAfterTheWait) {
    const Ref<Object> hint = Make(R"({"TouchAndDisableObj": {"RestrictTouchTimeToDisable": 1}})");
    // The first tap falls within the one second of waiting and is ignored; the second comes after
    // it and disables the object.
    for (const bool stays : {true, false}) {
        game->Tap({640, 100});
        game->Wait(1);
        EXPECT_EQ(hint->IsActive(), stays);
    }
}

TEST_F(SceneBehaviours, APanelStaysAwayUntilTheLastPopupHasGone) {
    const Ref<Object> panel =
        Make(R"({"AnyPopupActivation": {"panel": "Panel"}, "children": [{"name": "Panel"}]})")->Child(0);
    PopupManager::Instance->Show("morestars");
    PopupManager::Instance->Show("gamequit");
    // Two popups are open, so the first Back still leaves one and the panel stays hidden.
    for (const bool isBack : {false, true}) {
        PressBack();
        EXPECT_EQ(panel->IsActive(), isBack);
    }
}

TEST_F(SceneBehaviours, AHomePageSlidesItsOwnButtons) {
    Make(
        R"({"HomePageManager": {"TaskButtonObj": "A", "LevelButtonObj": "B", "ShareButtonObj": "C", "CloseButtonObj": "D"},
             "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]})");
    HomePageManager& page = *HomePageManager::Instance;
    page.TakeScreenItemsOutSideTheScreen();
    game->Wait(0.7);
    EXPECT_EQ(page.TaskButtonObj->LocalPosition().x, -400);
    EXPECT_EQ(page.LevelButtonObj->LocalPosition().x, 400);
}

}  // namespace
}  // namespace Corvella::Scripts
