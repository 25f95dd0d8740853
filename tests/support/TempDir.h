// A scratch folder for one test: made fresh under the system's temporary folder, removed with
// everything in it when the object goes. The one temporary-folder helper of the tests.
#pragma once

#include <filesystem>
#include <string>

namespace eng::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Writes `text` to the file `name` inside the folder, replacing it.
    void Write(const std::string& name, const std::string& text) const;
    /// The whole file `name` inside the folder; empty when it is missing.
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace eng::test
