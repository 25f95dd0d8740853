// The static facade: the in-memory store used when nothing was opened, and the shared file.
#include "engine/prefs/PlayerPrefs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(PlayerPrefsTest, WithoutOpenItKeepsValuesInMemoryUntilClose) {
    // The facade is static and shared by all tests in the process, so whatever an earlier one left
    // open is dropped first.
    eng::PlayerPrefs::Close();
    EXPECT_FALSE(eng::PlayerPrefs::Store().isPersistent());
    eng::PlayerPrefs::SetInt("CashEarned", 10);
    eng::PlayerPrefs::SetString("LastRewardTime", "t");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned"), 10);
    EXPECT_EQ(eng::PlayerPrefs::GetString("LastRewardTime"), "t");
    eng::PlayerPrefs::DeleteKey("LastRewardTime");
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("LastRewardTime"));

    // Closing throws the in-memory values away; the next call works on an empty store without an
    // Open.
    eng::PlayerPrefs::Close();
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("CashEarned"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned", 500), 500);
}

TEST(PlayerPrefsTest, OpenedStoreOutlivesClose) {
    const eng::test::TempDir temp;
    const fs::path dir = temp.path();

    eng::PlayerPrefs::Open(dir);
    eng::PlayerPrefs::SetInt("LevelsCompleted", 8);
    eng::PlayerPrefs::Close();
    // With the file closed, reads go to the in-memory store and give 0. The 8 read after reopening
    // can therefore only come from the file.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LevelsCompleted"), 0);

    eng::PlayerPrefs::Open(dir);
    EXPECT_TRUE(eng::PlayerPrefs::Store().isPersistent());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LevelsCompleted"), 8);
    // Closes the store while its temporary folder still exists and leaves nothing open for the
    // next test.
    eng::PlayerPrefs::Close();
}

}  // namespace
