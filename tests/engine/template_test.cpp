/*
 * Checks how scene data becomes objects: templates with parameters, copies whose references follow
 * them, and errors that name the place of a mistake. Template files are replaced in memory through
 * OverrideAsset, and Stage then loads a scene that extends them. The results are read from the
 * finished components or from the message of the exception.
 */
#include "engine/ui/text.h"
#include "tests/engine/engine_test.h"

namespace Corvella::Scripts {
namespace {

using Templates = EngineTest;

TEST_F(Templates, AnObjectExtendsATemplateWithArgumentsAndChanges) {
    // A params entry holds the default that applies when an object gives no such argument, so
    // Plain shows "none".
    Resources::OverrideAsset("Sign", R"({"params": {"words": "none", "size": null}, "Witness": {"friends": ["Label"]},
        "children": [{"name": "Board", "children": [{"name": "Label", "Text": {"text": "$words", "size": "$size"}}]}]})");
    // The path "Board/Label" changes a child that the template already has, while "Post" names
    // none and so adds a new one.
    Stage(R"({"name": "Plain", "extends": "Sign"},
             {"name": "Exit", "extends": "Sign", "args": {"words": "Out", "size": 40}, "LifeWitness": {},
              "children": [{"name": "Board/Label", "Text": {"wrap": false}}, {"name": "Post"}]})");

    const Ref<Text> label = The("Exit").GetInChildren<Text>();
    EXPECT_EQ(std::tuple(label->GetText(), label->size, label->wrap), std::tuple("Out", 40, false));
    EXPECT_EQ(The("Plain").GetInChildren<Text>()->GetText(), "none");
    // LifeWitness derives from Witness and takes the place of the template's one, keeping its
    // friends, so the object ends up with one witness instead of two.
    EXPECT_EQ(The("Exit").GetAll<Witness>().size(), 1u);
    EXPECT_EQ(The("Exit").Get<LifeWitness>()->friends[0], &label->object());
    EXPECT_TRUE(The("Exit").Find("Post"));
}

TEST_F(Templates, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    Stage(R"json({"name": "Outsider"}, {"name": "A", "children": [{"name": "Part", "Witness": {}}],
                  "Witness": {"friends": ["Part", "Outsider"], "whenCreated": "Part -> Witness::Note(hello)"}})json");
    // Renamed after loading, so the copy cannot find its part by the name written in the scene.
    The("Part").SetName("Renamed");
    // The function runs before the copy is created, which is why whenCreated already reports the
    // name Twin.
    const Ref<Object> copy = Instantiate(The("A"), nullptr, [](Object& made) { made.Child(0)->SetName("Twin"); });
    // Part lies inside the copied object and is replaced by the copy's own child; Outsider lies
    // outside and stays the same object.
    EXPECT_EQ(copy->Get<Witness>()->friends, (std::vector<Ref<Object>>{copy->Child(0), &The("Outsider")}));
    EXPECT_EQ(TakeDiary(), (Lines{"Part hello", "Twin hello"}));
}

TEST_F(Templates, AFaultNamesItsFileAndObjectAndLeavesTheSceneInPlace) {
    Resources::OverrideAsset("Circle", R"({"extends": "Circle"})");
    // Each pair holds a faulty member and a piece of the complaint. For the unknown fit the
    // message must offer a valid value, Contain.
    const std::pair<std::string, std::string> faults[]{
        {R"("Imagee": {})", "no such component"},
        {R"("Image": {"spirte": "x"})", "no such field"},
        {R"("Image": {"sprite": "icons/nothing"})", "no picture icons/nothing"},
        {R"("Image": {"fit": "Squash"})", "Contain"},
        {R"("Witness": {"friends": ["Nobody"]})", "no object Nobody"},
        {R"("Witness": {"friends": ["@Nothing"]})", "no file Nothing.json"},
        {R"("Button": {"onClick": "Witness::Dance"})", "an operation"},
        {R"x("Button": {"onClick": "Witness::NoteAfter(soon)"})x", "an argument"},
        {R"("AudioSource": {"clip": "Nothing"})", "no sound"},
        {R"("position": "here")", "expected a list"},
        {R"("extends": "Circle")", "in a circle"},
    };
    Stage(R"({"name": "Survivor"})");
    for (const auto& [member, complaint] : faults) {
        using testing::HasSubstr;
        EXPECT_THAT([&] { Stage(R"({"name": "Culprit", )" + member + "}"); },
                    testing::ThrowsMessage<DataError>(
                        AllOf(HasSubstr("Scenes/Stage"), HasSubstr("Culprit"), HasSubstr(complaint))));
    }
    // A failed load must leave the running scene alone, here after eleven failures in a row.
    EXPECT_TRUE(Scenes::Find("Survivor"));
}

}  // namespace
}  // namespace Corvella::Scripts
