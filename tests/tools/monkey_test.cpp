/*
 * Lets random play run over the real game for seeds 1 to 6, once straight through and once across
 * a kill, after which a new Monkey must find a way on in the same data folder.
 */
#include "tools/monkey/monkey.h"

#include <gtest/gtest.h>

#include "tools/driver/temp_folder.h"
#include "tools/monkey/kill_trial.h"

namespace Corvella::Scripts {
namespace {

/// `hollivar-monkey --seed N` repeats a run, and takes it further.
class MonkeyRun : public testing::TestWithParam<std::uint64_t> {
protected:
    TempFolder folder;
    // Declared after the folder, whose path it takes.
    MonkeyOptions options{.seed = GetParam(), .dataFolder = folder.Path()};
};

TEST_P(MonkeyRun, FindsNoFault) { Monkey(options).Play(120); }

TEST_P(MonkeyRun, GoesOnFromItsLastSaveAfterAKill) {
    KillWhilePlaying(options);
    Monkey(options).ProveWayOn();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range<std::uint64_t>(1, 7), testing::PrintToStringParamName());

}  // namespace
}  // namespace Corvella::Scripts
