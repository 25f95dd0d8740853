/*
 * Claims a randomly named folder, resolves file names against it and deletes the tree on
 * destruction.
 */
#include "support/TempDir.h"

#include <fstream>
#include <iterator>
#include <random>

namespace eng::test {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("ironshift-test-" + std::to_string(rd()));
        // False means the name is already taken, so the loop draws another; other failures throw.
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace eng::test
