// The preference store: what the game reads back after writing, closing and reopening, and what
// happens to a store that cannot be used.
#include "PrefStoreFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using eng::test::PrefStoreTest;
using eng::test::ReadBytes;
using eng::test::WriteBytes;

TEST_F(PrefStoreTest, HelloWorld) {
    {
        // The inner scope destroys the first store, so the values below are read back by a second
        // one from the file.
        eng::PrefStore prefs(dir);
        prefs.SetInt("CashEarned", 500);
        prefs.SetString("LastRewardTime", "2026-12-23T14:05:09.1234567+01:00");
    }
    eng::PrefStore reopened(dir);
    EXPECT_TRUE(reopened.isPersistent());
    EXPECT_EQ(reopened.GetInt("CashEarned"), 500);
    EXPECT_EQ(reopened.GetString("LastRewardTime"), "2026-12-23T14:05:09.1234567+01:00");
    EXPECT_EQ(CountLines(eng::LogLevel::Warning) + CountLines(eng::LogLevel::Error), 0);
}

TEST_F(PrefStoreTest, AbsentKeysGiveTheCallersFallback) {
    eng::PrefStore prefs(dir);
    prefs.SetInt("DiamondsEarned", 3);
    EXPECT_EQ(prefs.GetInt("CashEarned", 500), 500);
    EXPECT_EQ(prefs.GetInt("CashEarned"), 0);
    EXPECT_EQ(prefs.GetInt("CashEarned", -7), -7);
    EXPECT_EQ(prefs.GetString("TimedRewardsTime"), "");
    EXPECT_EQ(prefs.GetString("TimedRewardsTime", "never"), "never");
    EXPECT_FALSE(prefs.HasKey("TutorialLevel"));
    // A key of the other kind reads as absent, but it is there.
    prefs.SetString("LastRewardTime", "42");
    // The text "42" is not converted to a number: a read of the wrong kind gives the caller's
    // fallback, while HasKey ignores the kind.
    EXPECT_EQ(prefs.GetInt("LastRewardTime", 9), 9);
    EXPECT_EQ(prefs.GetString("DiamondsEarned", "x"), "x");
    EXPECT_TRUE(prefs.HasKey("LastRewardTime"));
}

TEST_F(PrefStoreTest, LastWriteWinsAndDeleteSurvivesReopen) {
    {
        eng::PrefStore prefs(dir);
        prefs.SetInt("LastReward", 3);
        prefs.SetInt("LastReward", 4);
        prefs.SetInt("TutorialLevel", 1);
        prefs.SetString("Kind", "text");
        prefs.SetInt("Kind", 5);  // a key changes kind with the last write
        prefs.SetString("LastRewardTime", "then");
        prefs.DeleteKey("LastRewardTime");
        // Deleting a key that was never written must be harmless and must not create it.
        prefs.DeleteKey("NeverWritten");
        EXPECT_FALSE(prefs.HasKey("LastRewardTime"));
        EXPECT_EQ(prefs.GetString("LastRewardTime", "fallback"), "fallback");
    }
    eng::PrefStore prefs(dir);
    EXPECT_EQ(prefs.GetInt("LastReward"), 4);
    EXPECT_TRUE(prefs.HasKey("TutorialLevel"));
    EXPECT_EQ(prefs.GetInt("Kind"), 5);
    // A key holds one value of one kind. The earlier text must not linger beside the int 5, not
    // even after reopening.
    EXPECT_EQ(prefs.GetString("Kind", "none"), "none");
    EXPECT_FALSE(prefs.HasKey("LastRewardTime"));
    EXPECT_FALSE(prefs.HasKey("NeverWritten"));
}

TEST_F(PrefStoreTest, AnyKeyAndValueRoundTripsThroughTheFile) {
    // Keys that would break SQL built by pasting strings together, along with empty, non-ASCII and
    // format-like ones. The last gives its length of 10 explicitly, since a plain literal would
    // end at the zero byte and become "nul".
    const std::string keys[] = {
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE prefs; --",
        "\" OR 1=1 --",
        "",
        "UnlockPlayer0",
        "UnlockPlayer00",  // distinct from the one above
        "multi\nline\ttab",
        "ключ 鍵",
        "%s%n{}",
        std::string("nul\0inside", 10),
    };
    {
        eng::PrefStore prefs(dir);
        prefs.SetInt("CashEarned", 77);
        int n = 0;
        for (const std::string& key : keys) {
            // Each key stores its position, counted from 1, so two keys that were merged would
            // show a wrong number and a lost one would show the fallback of -1.
            prefs.SetInt(key, ++n);
            // The suffix keeps the text under a key of its own; under the same key it would
            // replace the int just written.
            prefs.SetString(key + "#text", key + "'; DELETE FROM prefs; --");
        }
    }
    eng::PrefStore prefs(dir);
    EXPECT_EQ(prefs.GetInt("CashEarned"), 77);
    int n = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(prefs.GetInt(key, -1), ++n);
        EXPECT_EQ(prefs.GetString(key + "#text"), key + "'; DELETE FROM prefs; --");
    }
    // This key would exist if the store had cut "nul\0inside" at its zero byte.
    EXPECT_FALSE(prefs.HasKey("nul"));
}

TEST_F(PrefStoreTest, Int32ExtremesRoundTrip) {
    const std::int32_t values[] = {std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max(), -1, 0, 1};
    {
        eng::PrefStore prefs(dir);
        for (std::int32_t value : values) prefs.SetInt("v" + std::to_string(value), value);
    }
    eng::PrefStore prefs(dir);
    // The fallback 12345 is not among the values, so an entry that was lost cannot pass as one
    // that was read.
    for (std::int32_t value : values) EXPECT_EQ(prefs.GetInt("v" + std::to_string(value), 12345), value);
}

// Each case leaves a prefs.db that must not be used as it is.
struct BadStore {
    const char* name;
    // Receives the full path of the store file and is called when the folder exists but is empty.
    std::function<void(const fs::path& file)> make;
};

// Three ways to be unusable: a file that is no database, a valid database with someone else's
// table, and a real store with part of its contents overwritten.
const BadStore BadStores[] = {
    {"garbage bytes",
     [](const fs::path& file) {
         std::string junk;
         // A fixed pattern, so every run sees the same bytes: it starts 11, 48, 85. As 37 is odd,
         // each stretch of 256 bytes holds every byte value once.
         for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
         WriteBytes(file, "CORRUPT" + junk);
     }},
    {"foreign database",
     [](const fs::path& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"damaged pages",
     [](const fs::path& file) {
         {
             // The store takes the folder, not the file. It is closed by the inner scope before
             // the bytes beneath it are overwritten.
             eng::PrefStore prefs(file.parent_path());
             for (int i = 0; i < 200; ++i) prefs.SetInt("key" + std::to_string(i), i);
         }
         // Overwrites bytes 4196 to 5219. The start of the file with the SQLite header stays
         // intact, so the damage shows only when the contents are read.
         WriteBytes(file, std::string(1024, '\xff'), 4096 + 100);
     }},
};

TEST_F(PrefStoreTest, UnusableStoreIsMovedAsideAndAFreshOneUsed) {
    for (const BadStore& bad : BadStores) {
        SCOPED_TRACE(bad.name);
        // Each case starts from an empty folder, so the single file expected aside can only come
        // from the case at hand.
        fs::remove_all(dir);
        fs::create_directories(dir);
        bad.make(StoreFile());
        // Read before the store is opened, because opening moves this file away.
        const std::string oldBytes = ReadBytes(StoreFile());
        // Capturing starts again here so that anything logged while the bad file was made is not
        // counted.
        eng::Log::StartCapture();

        {
            eng::PrefStore prefs(dir);
            EXPECT_TRUE(prefs.isPersistent());
            EXPECT_EQ(prefs.GetInt("CashEarned", 500), 500);
            // The damaged store once held key5 = 5; getting -1 shows that this entry did not come
            // across into the new one.
            EXPECT_EQ(prefs.GetInt("key5", -1), -1);
            prefs.SetInt("CashEarned", 10);
        }
        EXPECT_EQ(eng::PrefStore(dir).GetInt("CashEarned"), 10);

        std::vector<fs::path> aside = AsideFiles();
        // Stops the test here if the count is wrong, since the next checks use the first element.
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
        EXPECT_TRUE(ReadBytes(aside[0]) == oldBytes) << "the moved file differs from the bad store";
        // The count also covers the second opening above, which must find a sound store and have
        // nothing to report.
        EXPECT_EQ(CountLines(eng::LogLevel::Warning), 1);
        EXPECT_TRUE(eng::Log::CapturedContains(aside[0].filename().string(), eng::LogLevel::Warning));
        EXPECT_EQ(CountLines(eng::LogLevel::Error), 0);
    }
}

TEST_F(PrefStoreTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    // Two bad stores within the same second would want the same name.
    WriteBytes(StoreFile(), "first bad store");
    { eng::PrefStore prefs(dir); }
    // Removes the fresh store the first opening left. WriteBytes does not shorten an existing
    // file, so the short text would otherwise only replace its first bytes.
    fs::remove(StoreFile());
    WriteBytes(StoreFile(), "second bad store");
    { eng::PrefStore prefs(dir); }

    std::vector<std::string> contents;
    for (const fs::path& file : AsideFiles()) contents.push_back(ReadBytes(file));
    // A directory is listed in no particular order, so the contents are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad store", "second bad store"}));
}

TEST_F(PrefStoreTest, NoUsableFolderFallsBackToMemory) {
    // A plain file stands where the folder is expected, so no store can be created inside it.
    const fs::path notAFolder = dir / "file";
    WriteBytes(notAFolder, "a file where the data folder should be");

    eng::PrefStore prefs(notAFolder);
    EXPECT_FALSE(prefs.isPersistent());
    // This is logged as an error, where a store moved aside gives only a warning: here new values
    // will not outlive the process.
    EXPECT_EQ(CountLines(eng::LogLevel::Error), 1);
    EXPECT_EQ(prefs.GetInt("CashEarned", 500), 500);
    prefs.SetInt("CashEarned", 20);
    EXPECT_EQ(prefs.GetInt("CashEarned", 500), 20);
    // The file in the way is left exactly as it was; it is neither replaced nor moved aside.
    EXPECT_EQ(ReadBytes(notAFolder), "a file where the data folder should be");
}

}  // namespace
