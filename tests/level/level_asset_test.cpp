/*
 * Gives the level loader small JSON texts and checks what it makes of them. Parse puts a text in
 * place of the asset of level 0 and loads it; a null result means that the level was refused.
 */
#include "engine/data/resources.h"
#include "level/data/level.h"
#include "tests/support/game_test.h"

namespace Corvella::Scripts {
namespace {

class LevelAsset : public GameTest {
protected:
    void SetUp() override { Launch(""); }

    static const Level* Parse(std::string json) {
        Resources::OverrideAsset(Level::Path(0), std::move(json));
        return Level::Load(0);
    }
};

TEST_F(LevelAsset, ALevelsOwnLegendGoesBeforeTheSharedOne) {
    const Level* level = Parse(R"({"colors": 3, "legend": {"r": {"overlay": "Cage"}}, "rows": ["_r|", "..3"]})");
    ASSERT_TRUE(level);
    // Blocks run row by row, so the 3 at column 2 of row 1 is block 1 * 3 + 2 = 5. The level's own
    // r puts a cage on block 1, and three colours give the first three of six weights a 1.
    EXPECT_EQ(level->size, Vec2i(3, 2));
    EXPECT_EQ(level->Blocks[0].type, BlocksTypes::None);
    EXPECT_EQ(level->Blocks[1].type, BlocksTypes::Overlap);
    EXPECT_TRUE(level->Blocks[2].rotate);
    EXPECT_EQ(level->Blocks[5].layer, 3);
    EXPECT_EQ(level->ColorProbability, (std::array<float, 6>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(level->stars.GetEarnedStars(200), 2);
}

TEST_F(LevelAsset, InvalidFilesAreRefused) {
    // A piece of two by two cells for the last refused cases: in one it would reach past the right
    // edge, in the other over the cell marked with an underscore.
    Resources::OverrideAsset("Blocks/Big", R"({"extends": "Board/Piece", "Item": {"size": [2, 2]}})");
    for (const char* json : {
             R"({"rows": []})",
             R"({"rows": ["..", "."]})",
             R"({"rows": ["....................."]})",
             R"({"rows": [".\t"]})",
             R"({"rows": [".."], "moves": 0})",
             R"({"rows": [".."], "colors": 7})",
             R"({"rows": [".."], "targets": [{"kind": "Nothing"}]})",
             R"({"rows": [".x"], "legend": {"x": {"overlay": "Bomb"}}})",
             R"({"rows": [".x"], "legend": {"x": {"piece": "Item", "color": 6}}})",
             R"({"rows": [".x", ".."], "legend": {"x": {"piece": "Big"}}})",
             R"({"rows": ["x.", "._"], "legend": {"x": {"piece": "Big"}}})",
         }) {
        EXPECT_FALSE(Parse(json)) << json;
    }
    EXPECT_TRUE(Parse(R"({"rows": ["x+", "++"], "legend": {"x": {"piece": "Big"}}})"));
}

TEST_F(LevelAsset, TargetsExpandToOneEntryForEachShownPictureThatCounts) {
    Resources::OverrideAsset("Targets/Mixed", R"({"targetSprites": [
        "pieces/tile_0", "pieces/tile_1", "pieces/tile_2", {"icon": "pieces/bomb", "uiSprite": false}]})");
    // The second picture has a count of 0 and drops out. The bomb is not shown by itself, so it
    // joins the entry of the picture before it, and Crate, which names no count, takes its number
    // from the field.
    const auto entries = ExpandTargets(
        Parse(R"({"rows": ["."], "targets": [{"kind": "Mixed", "count": [4, 0, 7]}, {"kind": "Crate"}]})")->targets);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].count, 7);
    EXPECT_EQ(entries[1].sprites,
              (std::vector{Resources::Picture("pieces/tile_2"), Resources::Picture("pieces/bomb")}));
    EXPECT_TRUE(entries[2].countFromField);
}

}  // namespace
}  // namespace Corvella::Scripts
