#pragma once

#include <stdexcept>

#include "platform/disk.h"

/// The real disk, until its Nth operation fails. A failing append first writes half of its bytes.
class FailingDisk : public platform::Disk {
public:
    /// Counts from 1, starting with the next operation.
    void FailAt(int operation) { countdown_ = operation; }
    bool HasFailed() const { return failed_; }

    bool Exists(const std::string& path) override { return Step().Exists(path); }
    std::string Read(const std::string& path) override { return Step().Read(path); }
    void Append(const std::string& path, std::string_view bytes) override {
        disk_->Append(path, bytes.substr(0, bytes.size() / 2));
        Step().Append(path, bytes.substr(bytes.size() / 2));
    }
    void Flush(const std::string& path) override { Step().Flush(path); }
    void Rename(const std::string& from, const std::string& to) override { Step().Rename(from, to); }
    void Remove(const std::string& path) override { Step().Remove(path); }

private:
    Disk& Step() {
        if (--countdown_ != 0) return *disk_;
        failed_ = true;
        throw std::runtime_error("The disk failed");
    }

    std::unique_ptr<Disk> disk_ = platform::MakeDisk();
    int countdown_ = 0;
    bool failed_ = false;
};
