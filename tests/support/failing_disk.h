#pragma once

#include <fmt/core.h>

#include <map>
#include <system_error>
#include <utility>

#include "platform/disk.h"

/// The real disk, until its Nth operation fails, or until it dies at its Nth rename. A failing append first writes half
/// of its bytes. A dead disk keeps what it held and writes nothing more, like that of a game that has been killed.
/// Apart from that, the reads or the renames of a single file can be made to fail for a while.
class FailingDisk : public platform::Disk {
public:
    enum class Operation { Read, Rename };
    static constexpr int kAlways = -1;

    /// Counts from 1, starting with the next operation.
    void FailAt(int operation) { countdown_ = operation; }
    bool HasFailed() const { return failed_; }
    /// Counts from 1, starting with the next rename, which does not happen.
    void DieAtRename(int rename) { renamesToLive_ = rename; }
    bool HasDied() const { return dead_; }
    /// The next `times` reads of the file `name`, or renames onto it, fail; 0 mends it.
    void Break(Operation operation, const std::string& name, int times = kAlways) {
        broken_[{operation, name}] = {times, 0};
    }
    /// How often that was tried since it was broken.
    int Attempts(Operation operation, const std::string& name) const {
        const auto found = broken_.find({operation, name});
        return found == broken_.end() ? 0 : found->second.attempts;
    }

    bool Exists(const std::string& path) override { return Step("find", path).Exists(path); }
    std::string Read(const std::string& path) override { return Step(Operation::Read, path).Read(path); }
    void Append(const std::string& path, std::string_view bytes) override {
        if (dead_) return;
        disk_->Append(path, bytes.substr(0, bytes.size() / 2));
        Step("write", path).Append(path, bytes.substr(bytes.size() / 2));
    }
    void Flush(const std::string& path) override {
        if (!dead_) Step("flush", path).Flush(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        dead_ |= --renamesToLive_ == 0;
        if (!dead_) Step(Operation::Rename, to).Rename(from, to);
    }
    void FlushFolder(const std::string& path) override {
        if (!dead_) Step("flush the folder of", path).FlushFolder(path);
    }
    void Remove(const std::string& path) override {
        if (!dead_) Step("remove", path).Remove(path);
    }

private:
    struct Breakage {
        int times;
        int attempts;
    };

    /// Like the real disk's, a failure names the path, and its code gives the cause.
    [[noreturn]] static void Fail(std::string_view action, const std::string& path) {
        static struct : std::error_category {
            const char* name() const noexcept override { return "failing disk"; }
            std::string message(int) const override { return "The disk failed"; }
        } cause;
        throw std::system_error(1, cause, fmt::format("Cannot {} {}", action, path));
    }

    Disk& Step(std::string_view action, const std::string& path) {
        if (--countdown_ != 0) return *disk_;
        failed_ = true;
        Fail(action, path);
    }

    Disk& Step(Operation operation, const std::string& path) {
        const std::string_view action = operation == Operation::Read ? "read" : "rename onto";
        const auto found = broken_.find({operation, path.substr(path.rfind('/') + 1)});
        if (found == broken_.end()) return Step(action, path);
        Breakage& breakage = found->second;
        ++breakage.attempts;
        if (breakage.times == 0) return Step(action, path);
        if (breakage.times != kAlways) --breakage.times;
        Fail(action, path);
    }

    std::unique_ptr<Disk> disk_ = platform::MakeDisk();
    std::map<std::pair<Operation, std::string>, Breakage> broken_;
    int countdown_ = 0;
    int renamesToLive_ = 0;
    bool failed_ = false;
    bool dead_ = false;
};
