// A scratch data folder for one test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Creates a uniquely named folder under the system's temporary directory and deletes it with its
// contents when the object goes out of scope. Removal errors go into an error code, so the
// destructor does not throw over them.
struct TempDir {
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ironshift-services-XXXXXX").string();
        // mkdtemp replaces the X characters inside pattern itself, so path is taken from it
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path path;
};
