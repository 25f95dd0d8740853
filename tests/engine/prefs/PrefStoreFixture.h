// A temporary data folder for preference store tests, with the log captured and the files a
// store leaves beside itself listed.
#pragma once

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace eng::test {

namespace fs = std::filesystem;

/// A fresh folder per test; the log is captured from the start.
class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::StartCapture(); }
    void TearDown() override { eng::Log::StopCapture(); }

    fs::path StoreFile() const { return dir / eng::PrefStore::FileName; }

    int CountLines(eng::LogLevel level) const {
        int count = 0;
        for (const eng::LogLine& line : eng::Log::Captured()) count += line.level == level;
        return count;
    }

    /// Files moved aside whose name starts with prefs.db.<kind>- (without their -wal / -shm).
    std::vector<fs::path> AsideFiles(const std::string& kind = "corrupt") const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.db." + kind + "-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        return found;
    }

    TempDir tempDir;
    fs::path dir = tempDir.path();
};

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace eng::test
