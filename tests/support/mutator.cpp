/*
 * Makes damaged variants of a file and runs a check on them, round after round. Fuzz gives each
 * round a fresh Mutator with its own seed, so a failing round can be repeated from the seed in its
 * trace. Bytes may break the syntax of a file, whereas Numbers only swaps numbers.
 */
#include "tests/support/mutator.h"

#include <gtest/gtest.h>

#include <cstdlib>

std::string Mutator::Bytes(std::string file) {
    constexpr const char* kTokens[]{"\"", ",",  "\n", "\r",   "{",    "}",    "[",  "]",
                                    ":",  "\\", "-",  "null", "\xff", "\xd0", "{9}"};
    // Truncation can empty the file, and the positions drawn below need at least one byte.
    for (int changes = chance.Range(1, 5); changes > 0 && !file.empty(); --changes) {
        const std::size_t at = Below(file.size()), length = 1 + Below(40);
        switch (Below(8)) {
            case 0: file.resize(at); break;
            case 1: file.erase(at, length); break;
            case 2: file.insert(Below(file.size()), file.substr(at, length)); break;
            case 3: file.insert(at, chance.Pick(kTokens)); break;
            case 4: file[at] = file[Below(file.size())]; break;
            case 5: file[at] = static_cast<char>(Below(256)); break;
            // Takes both 6 and 7, so flipping a single bit is twice as likely as each other
            // change.
            default: file[at] ^= static_cast<char>(1 << Below(8));
        }
    }
    return file;
}

std::string Mutator::Numbers(std::string file) {
    constexpr const char* kNumbers[]{"0",  "1",   "-1",   "2",          "7",           "15",   "50",
                                     "99", "0.5", "1001", "2147483647", "-2147483648", "1e30", "99999999999"};
    for (int changes = chance.Range(1, 8); changes > 0; --changes) {
        const std::size_t digit = file.find_first_of("0123456789", Below(file.size()));
        if (digit == file.npos) continue;
        // Widens the digit found to the whole number, sign included: in "-80", a hit on the 8 or
        // the 0 goes back to the minus, and all three characters are replaced.
        const std::size_t start = file.find_last_not_of("0123456789.-e", digit) + 1;
        file.replace(start, file.find_first_not_of("0123456789.e", digit) - start, chance.Pick(kNumbers));
    }
    return file;
}

void Fuzz(int rounds, const std::function<void(Mutator&)>& round) {
    if (const char* times = std::getenv("HOLLIVAR_FUZZ")) rounds *= std::atoi(times);
    for (int seed = 1; seed <= rounds && !testing::Test::HasFailure(); ++seed) {
        Mutator mutator(seed);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // An exception counts as a failure, which also ends the loop, so the seed in the trace is
        // the first that failed.
        EXPECT_NO_THROW(round(mutator));
    }
}
