#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/settings/game_settings.h"
#include "engine/data/type.h"
#include "level/data/level.h"
#include "platform/desktop/install_paths.h"
#include "tests/support/board_test.h"
#include "tests/support/level_test.h"
#include "tools/player/level_check.h"
#include "tools/player/reference_player.h"

namespace Corvella::Scripts {
namespace {

/// The last level: MatchLevelMax in the content's settings. It is read from the file, before any game runs, because the
/// batches of levels below are laid out before the tests start.
int LastLevel() {
    static const int last = [] {
        std::ifstream file(platform::InstallPaths::Content() + "/Settings/GameSettings.json");
        return nlohmann::json::parse(file).at("MatchLevelMax").get<int>();
    }();
    return last;
}

/// The first level of each batch of `size`, and one past the last of the batch that begins at `first`.
auto Batches(int size) { return testing::Range(1, LastLevel() + 1, size); }
int BatchEnd(int first, int size) { return std::min(first + size, LastLevel() + 1); }

/// A kind of piece, as a row of the table in content/Blocks/README.md gives it.
struct Taught {
    int level;       ///< The first that shows it.
    bool cageRuled;  ///< Whether it has rules of its own under a cage.
};

/// The table's rows by template, and the plain tile that a designer places, which the first level shows. Like the last
/// level, it is read from the file, because the teaching levels below are laid out before the tests start.
const std::map<std::string, Taught>& Pieces() {
    static const std::map<std::string, Taught> pieces = [] {
        std::map<std::string, Taught> rows{{"Item", {1, false}}};
        std::ifstream table(platform::InstallPaths::Content() + "/Blocks/README.md");
        for (std::string line; std::getline(table, line);) {
            if (!line.starts_with("| `")) continue;
            std::vector<std::string> cells;
            std::istringstream row(line.substr(1));
            for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
            const std::string name = cells.at(0).substr(2, cells[0].find('`', 2) - 2);
            rows[name] = {std::stoi(cells.at(1)), cells.at(4).find_first_not_of(' ') != std::string::npos};
        }
        // Without its rows, the tests that read the table would hold the levels to nothing.
        if (rows.size() == 1) throw std::runtime_error("content/Blocks/README.md has no table of pieces");
        return rows;
    }();
    return pieces;
}

/// The level at which each kind of piece is first seen.
const std::map<std::string, int>& TaughtAt() {
    static const std::map<std::string, int> levels = [] {
        std::map<std::string, int> firstLevels;
        for (const auto& [kind, taught] : Pieces()) firstLevels[kind] = taught.level;
        return firstLevels;
    }();
    return levels;
}

/// The mean win rate aimed at over each stretch of levels, in percent.
struct Stretch {
    int first, last, mean;
};
/// The last goes on to the last level.
const Stretch kStretches[]{{21, 100, 75}, {101, 300, 62}, {301, LastLevel(), 50}};
constexpr int kFirstHardLevel = 30;

std::string Fingerprint(const Level& level) {
    const auto nameOf = [](Ref<Object> block) { return block ? block->Name() : ""; };
    std::string print = std::to_string(level.size.x);
    for (const LevelBlock& block : level.Blocks) {
        print += fmt::format(" {}{}{}{}{}", NameOf(block.type), nameOf(block.prefab), nameOf(block.overlapBlockObject),
                             block.color, block.layer);
    }
    for (const TargetSprite& target : ExpandTargets(level.targets)) {
        print += fmt::format(" {}{}", target.sprites.front().Name(), target.count);
    }
    return print;
}

using Levels = LevelTest;

TEST_F(Levels, AreTheFilesFromOneToTheLast) {
    Launch("");
    std::set<std::string> wanted;
    for (int number = 1; number <= LastLevel(); ++number) wanted.insert(Level::Path(number));
    for (const std::string& file : Resources::List("Levels")) {
        EXPECT_TRUE(wanted.erase(file)) << file << " is not a level from 1 to MatchLevelMax, " << LastLevel();
    }
    for (const std::string& file : wanted) ADD_FAILURE() << file << " is missing, and MatchLevelMax is " << LastLevel();
}

TEST_F(Levels, AllAreSoundDistinctAndUseOnlyWhatHasBeenTaught) {
    Launch("");
    std::set<std::string> seen;
    std::map<std::string, int> firstSeen;
    for (int number = 1; number <= LastLevel(); ++number) {
        SCOPED_TRACE(fmt::format("level {}", number));
        const Level& level = Resources::Asset<Level>(Level::Path(number));
        EXPECT_THAT(FaultsOf(level), testing::IsEmpty());
        EXPECT_EQ(level.num, number);
        EXPECT_THAT(level.moves, testing::AllOf(testing::Ge(number > 10 ? 15 : 1), testing::Le(40)));
        EXPECT_THAT(level.simulationAggregate,
                    testing::ElementsAre(testing::Field(&TSVParseObject::moves, level.moves)));
        EXPECT_TRUE(seen.insert(Fingerprint(level)).second) << "repeats an earlier level";
        for (const LevelBlock& block : level.Blocks) {
            for (const Ref<Object>& kind : {block.prefab, block.overlapBlockObject}) {
                if (kind) firstSeen.try_emplace(kind->Name(), number);
            }
        }
    }
    EXPECT_THAT(firstSeen, testing::IsSupersetOf(TaughtAt()));
    for (const auto& [kind, level] : firstSeen) {
        const bool isTarget = Resources::Exists("Targets/" + kind);
        EXPECT_TRUE(!isTarget || TaughtAt().contains(kind)) << kind << " has no row in content/Blocks/README.md";
    }
}

TEST_F(Levels, EveryKindWithARuleUnderACageIsCagedInThreeLevels) {
    Launch("");
    std::map<std::string, int> cagedLevels;
    for (int number = 1; number <= LastLevel(); ++number) {
        std::set<std::string> caged;
        for (const LevelBlock& block : Resources::Asset<Level>(Level::Path(number)).Blocks) {
            const bool isCaged = block.overlapBlockObject && block.overlapBlockObject->Name() == "Cage";
            if (isCaged && block.prefab) caged.insert(block.prefab->Name());
        }
        for (const std::string& kind : caged) ++cagedLevels[kind];
    }
    for (const auto& [kind, taught] : Pieces()) {
        if (taught.cageRuled) {
            EXPECT_GE(cagedLevels[kind], 3) << kind;
        }
    }
}

/// The win rate that the reference player reached when the level was tuned, in percent.
int TunedWinRate(int number) {
    return Resources::Asset<Level>(Level::Path(number)).simulationAggregate.front().winChance;
}

TEST_F(Levels, GrowHarderWithAHardLevelAndABreatherInEachTen) {
    Launch("");
    for (int number = 1; number <= 20; ++number) EXPECT_GE(TunedWinRate(number), 90) << "level " << number;
    std::map<int, double> meanOf;  // By level.
    for (const Stretch& stretch : kStretches) {
        double sum = 0;
        for (int number = stretch.first; number <= stretch.last; ++number) sum += TunedWinRate(number);
        const double mean = sum / (stretch.last - stretch.first + 1);
        EXPECT_NEAR(mean, stretch.mean, 3) << "levels " << stretch.first << " to " << stretch.last;
        for (int number = stretch.first; number <= stretch.last; ++number) meanOf[number] = mean;
    }
    for (int ten = kFirstHardLevel; ten + 9 <= LastLevel(); ten += 10) {
        SCOPED_TRACE(ten);
        int hardest = ten;
        int hard = 0;
        for (int number = ten; number < ten + 10; ++number) {
            if (TunedWinRate(number) < TunedWinRate(hardest)) hardest = number;
            hard += TunedWinRate(number) <= 40;
        }
        EXPECT_EQ(hard, 1);
        EXPECT_THAT(TunedWinRate(hardest), testing::AllOf(testing::Ge(25), testing::Le(40)));
        ASSERT_LT(hardest, ten + 9) << "no breather after the hard level in its ten";
        EXPECT_GT(TunedWinRate(hardest + 1), meanOf[hardest + 1]) << "no breather after the hard level";
    }
}

TEST_F(Levels, TheCheckRejectsWhatCannotBePlayed) {
    Launch("");
    const std::tuple<std::string, std::string, std::string> cases[]{
        {R"({"kind": "Colors", "count": [5]})", R"("...........")", "fit the screen"},
        {"", R"("..")", "one to three"},
        {R"({"kind": "Colors", "count": [0, 0, 0, 0, 5]})", R"("..")", "cannot supply Colors"},
        {R"({"kind": "BallItemNoncolor", "count": [2]})", R"(".Q")", "cannot supply BallItemNoncolor"},
        {R"({"kind": "Ingredient", "count": [1], "spawn": {"chance": 9}})", R"("..")", "cannot supply Ingredient"},
        {R"({"kind": "Crate"})", R"("..")", "cannot supply Crate"},
        {R"({"kind": "Crate"})", R"("1.", "O.")", "no piece to lie on"},
    };
    for (const auto& [targets, rows, fault] : cases) {
        Resources::OverrideAsset("Draft", fmt::format(R"({{"targets": [{}], "rows": [{}]}})", targets, rows));
        EXPECT_THAT(FaultsOf(Resources::Asset<Level>("Draft")), testing::ElementsAre(testing::HasSubstr(fault)));
    }
}

class TeachingLevel : public LevelTest, public testing::WithParamInterface<std::pair<const std::string, int>> {};

TEST_P(TeachingLevel, StaysSoundUnderRandomPlay) {
    StartLevel(GetParam().second);
    PlayAtRandom(GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Every, TeachingLevel, testing::ValuesIn(TaughtAt()),
                         [](const auto& row) { return row.param.first; });

constexpr int kBoardsInBatch = 100;

/// The random tiles below a piece held in place go back to the pool at the start, so a level fills those cells itself.
class ShippedBoard : public BoardTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedBoard, StartsWithEveryPlayableCellFilled) {
    for (int number = GetParam(); number < BatchEnd(GetParam(), kBoardsInBatch); ++number) {
        StartShipped(number);
        EXPECT_THAT(Picture(), testing::Each(testing::Not(testing::HasSubstr(" ")))) << "level " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(From, ShippedBoard, Batches(kBoardsInBatch), testing::PrintToStringParamName());

constexpr int kLevelsInBatch = 25;

class SlowReferencePlayer : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SlowReferencePlayer, WinsEachLevelOnSomeSeed) {
    constexpr int kMostSeeds = 40;
    configure = [](DriverOptions& options) {
        options.fps = 30;
        options.disk = platform::MakeMemoryDisk();
    };
    Launch("3_GAME");
    ReferencePlayer player(*game);
    for (int level = GetParam(); level < BatchEnd(GetParam(), kLevelsInBatch); ++level) {
        auto outcome = ReferencePlayer::Outcome::OutOfMoves;
        for (int seed = 1; seed <= kMostSeeds && outcome == ReferencePlayer::Outcome::OutOfMoves; ++seed) {
            player.Open(level, seed);
            outcome = player.PlayOut();
        }
        EXPECT_EQ(NameOf(outcome), "Won") << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(From, SlowReferencePlayer, Batches(kLevelsInBatch), testing::PrintToStringParamName());

}  // namespace
}  // namespace Corvella::Scripts
