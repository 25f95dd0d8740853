// Where the data folder ends up: an empty XDG_DATA_HOME counts as unset, as the XDG rules say,
// instead of putting the folder at the root of the file system.
#include "app/DataFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }

private:
    void Set(const std::optional<std::string>& value) {
        if (value) setenv(name_, value->c_str(), 1);
        else unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    eng::test::TempDir homeDir;
    fs::path home = homeDir.path();
};

TEST_F(DataFolderTest, EmptyOrRelativeXdgDataHomeCountsAsUnset) {
    for (const std::optional<std::string>& xdg : {std::optional<std::string>{}, std::optional<std::string>{""},
                                                  std::optional<std::string>{"relative/share"}}) {
        SCOPED_TRACE(xdg ? "\"" + *xdg + "\"" : "unset");
        ScopedEnv homeVar("HOME", home.string());
        ScopedEnv xdgVar("XDG_DATA_HOME", xdg);
        std::string error;
        const fs::path dir = app::ResolveDataFolder("", error);
        ASSERT_FALSE(dir.empty()) << error;
        const fs::path expected = home / ".local" / "share";
        EXPECT_EQ(fs::weakly_canonical(dir).string().rfind(fs::weakly_canonical(expected).string(), 0), 0u)
            << dir << " is not under " << expected;
        EXPECT_TRUE(fs::is_directory(dir));
        fs::remove_all(home / ".local");
    }
}

TEST_F(DataFolderTest, AnAbsoluteXdgDataHomeIsUsed) {
    ScopedEnv homeVar("HOME", home.string());
    ScopedEnv xdgVar("XDG_DATA_HOME", (home / "xdg").string());
    std::string error;
    const fs::path dir = app::ResolveDataFolder("", error);
    EXPECT_EQ(fs::weakly_canonical(dir).string().rfind(fs::weakly_canonical(home / "xdg").string(), 0), 0u) << dir;
}

}  // namespace
