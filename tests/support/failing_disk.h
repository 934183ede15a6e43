#pragma once

#include <stdexcept>

#include "platform/disk.h"

/// The real disk, until its Nth operation fails, or until it dies at its Nth rename. A failing append first writes half
/// of its bytes. A dead disk keeps what it held and writes nothing more, like that of a game that has been killed.
class FailingDisk : public platform::Disk {
public:
    /// Counts from 1, starting with the next operation.
    void FailAt(int operation) { countdown_ = operation; }
    bool HasFailed() const { return failed_; }
    /// Counts from 1, starting with the next rename, which does not happen.
    void DieAtRename(int rename) { renamesToLive_ = rename; }
    bool HasDied() const { return dead_; }

    bool Exists(const std::string& path) override { return Step().Exists(path); }
    std::string Read(const std::string& path) override { return Step().Read(path); }
    void Append(const std::string& path, std::string_view bytes) override {
        if (dead_) return;
        disk_->Append(path, bytes.substr(0, bytes.size() / 2));
        Step().Append(path, bytes.substr(bytes.size() / 2));
    }
    void Flush(const std::string& path) override {
        if (!dead_) Step().Flush(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        dead_ |= --renamesToLive_ == 0;
        if (!dead_) Step().Rename(from, to);
    }
    void Remove(const std::string& path) override {
        if (!dead_) Step().Remove(path);
    }

private:
    Disk& Step() {
        if (--countdown_ != 0) return *disk_;
        failed_ = true;
        throw std::runtime_error("The disk failed");
    }

    std::unique_ptr<Disk> disk_ = platform::MakeDisk();
    int countdown_ = 0;
    int renamesToLive_ = 0;
    bool failed_ = false;
    bool dead_ = false;
};
