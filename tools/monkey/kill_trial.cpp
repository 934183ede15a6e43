/*
 * Tests that a save survives a sudden death of the process. A forked child plays through a
 * WitnessedDisk, which notes the hash of each save in a Ledger as the write begins and again once
 * it is in place. The parent kills the child, waits for it to end, and compares the save on disk
 * with those two hashes. The ledger must be mapped before the fork, or the processes would not
 * share it.
 */
#include "tools/monkey/kill_trial.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "core/save/save_file.h"

namespace Corvella::Scripts {
namespace {

/// What the doomed process tells its killer, in memory that they share. Saves are known by their hashes.
struct Ledger {
    // Zero means that there was none yet. The two differ while a save is under way, and are atomic
    // because both processes use them without a lock.
    std::atomic<std::size_t> begun, completed;
};

std::size_t HashOf(std::string_view save) { return std::hash<std::string_view>()(save); }

/// The real disk, with every write of the save entered in the ledger.
class WitnessedDisk : public platform::Disk {
public:
    explicit WitnessedDisk(Ledger& ledger) : ledger_(ledger) {}

    bool Exists(const std::string& path) override { return disk_->Exists(path); }
    std::string Read(const std::string& path) override { return disk_->Read(path); }
    void Flush(const std::string& path) override { disk_->Flush(path); }
    void Remove(const std::string& path) override { disk_->Remove(path); }
    void Append(const std::string& path, std::string_view bytes) override {
        // Entered before the write, so that a kill during it finds the hash already there. The
        // name may stand anywhere in the path, which also covers a temporary file named after the
        // save.
        if (path.find(kSaveFileName) != path.npos) ledger_.begun = HashOf(bytes);
        disk_->Append(path, bytes);
    }
    void Rename(const std::string& from, const std::string& to) override {
        disk_->Rename(from, to);
        // Entered after the rename, so this never names a save that is not yet in place. A kill
        // between the two lines leaves the new file with the old hash here, which is why the final
        // check also accepts begun.
        if (to.ends_with(kSaveFileName)) ledger_.completed = ledger_.begun.load();
    }
    void FlushFolder(const std::string& path) override { disk_->FlushFolder(path); }

private:
    Ledger& ledger_;
    std::unique_ptr<Disk> disk_ = platform::MakeDisk();
};

std::shared_ptr<Ledger> ShareLedger() {
    void* memory = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return {new (memory) Ledger{}, [](Ledger* ledger) { munmap(ledger, sizeof(Ledger)); }};
}

[[noreturn]] void PlayUntilKilled(MonkeyOptions options, Ledger& ledger) {
    options.makeDisk = [&ledger] { return std::make_unique<WitnessedDisk>(ledger); };
    Guard([&] { Monkey(std::move(options)).Play(1e9); });
    // Coming back at all is a failure. The parent sees an exit instead of a signal and throws.
    _exit(1);
}

void SpinUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(20));
}

}  // namespace

void KillWhilePlaying(MonkeyOptions options) {
    using namespace std::chrono_literals;
    const std::shared_ptr<Ledger> ledger = ShareLedger();
    const pid_t player = fork();
    if (player < 0) throw std::runtime_error("no process can be started");
    if (player == 0) PlayUntilKilled(std::move(options), *ledger);

    SpinUntil([&] { return ledger->completed != 0; }, 60s);
    std::this_thread::sleep_for(1ms * RandomStream(options.seed).Range(0, 1500));
    // Even seeds wait up to two seconds for a save to be under way; odd ones are killed wherever
    // they are.
    if (options.seed % 2 == 0) SpinUntil([&] { return ledger->begun != ledger->completed; }, 2s);
    kill(player, SIGKILL);
    int status = 0;
    waitpid(player, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the game failed before the kill");

    // The child has been waited for, so the ledger can no longer change.
    const std::size_t found = HashOf(platform::Files(options.dataFolder).Read(kSaveFileName));
    if (found != ledger->completed && found != ledger->begun) throw std::runtime_error("the save is not the latest");
}

}  // namespace Corvella::Scripts
