#pragma once

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

/// Writes a zip file of {name, bytes} entries, in order.
inline void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(zip);
}
