// The preference store when the disk or another program gets in the way: a file the game may not
// write, a store locked by another process, a first launch killed half-way, and single bad
// entries. In every case the saved progress that can be read is kept and nothing is lost in play.
#include "PrefStoreFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using eng::test::PrefStoreTest;
using eng::test::ReadBytes;
using eng::test::WriteBytes;

// Runs SQL on a file through a connection of its own, as another program (or a hand edit) would.
void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// The value of one key as the file holds it, read past the store (-1 when absent).
long long IntInFile(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    long long value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

// Runs `check` in a child process (as the unprivileged user `nobody` when asked and we are root,
// since root writes through any file mode) and returns what it reported: empty means it passed.
std::string InChild(bool asNobody, const std::function<std::string()>& check) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        std::string report;
        if (asNobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) report = "cannot become nobody";
        if (report.empty()) report = check();
        if (write(pipeEnds[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child did not finish)";
    return report;
}

int Lines(eng::LogLevel level, const std::string& fragment = "") {
    int count = 0;
    for (const eng::LogLine& line : eng::Log::Captured())
        count += line.level == level && line.text.find(fragment) != std::string::npos;
    return count;
}

// What a read-only store must do, run where the file cannot be written.
std::string ReadOnlyStoreKeepsPlaying(const fs::path& dir) {
    std::string problems;
    auto expect = [&](bool ok, const char* what) {
        if (!ok) problems += std::string(what) + "; ";
    };
    eng::Log::StartCapture();
    eng::PrefStore prefs(dir);
    expect(prefs.isReadOnly(), "the store was not seen to be read-only");
    expect(!prefs.isPersistent(), "a read-only store claims new values are kept");
    expect(prefs.GetInt("CashEarned") == 500, "the saved coins were not read");
    expect(prefs.GetString("LastRewardTime") == "yesterday", "the saved text was not read");
    prefs.SetInt("CashEarned", 650);
    prefs.SetString("LastRewardTime", "today");
    prefs.DeleteKey("TutorialLevel");
    prefs.SetInt("CashEarned", 700);
    expect(prefs.GetInt("CashEarned") == 700, "a new value was not held in memory");
    expect(prefs.GetString("LastRewardTime") == "today", "a new text was not held in memory");
    expect(!prefs.HasKey("TutorialLevel"), "a deleted key still shows");
    expect(Lines(eng::LogLevel::Warning, "read-only") == 1, "the read-only store was not said exactly once");
    expect(Lines(eng::LogLevel::Error) == 0, "an error was logged");
    return problems;
}

TEST_F(PrefStoreTest, AReadOnlyStoreIsReadAndNewValuesAreHeldInMemory) {
    struct Case {
        const char* name;
        fs::perms folder;
        bool immutable;  // chattr +i, which stops root too
    };
    const Case cases[] = {
        {"read-only file in a writable folder", fs::perms::all, false},
        {"read-only file in a read-only folder", fs::perms(0755), false},
        {"immutable file", fs::perms(0755), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            eng::PrefStore prefs(dir);
            prefs.SetInt("CashEarned", 500);
            prefs.SetString("LastRewardTime", "yesterday");
            prefs.SetInt("TutorialLevel", 1);
        }
        const std::string before = ReadBytes(StoreFile());
        fs::permissions(StoreFile(), fs::perms(0444));
        fs::permissions(dir, c.folder);
        if (c.immutable && std::system(("chattr +i " + StoreFile().string() + " 2>/dev/null").c_str()) != 0) {
            std::printf("chattr +i is not available here; the immutable case is not run\n");
            continue;
        }
        EXPECT_EQ(InChild(!c.immutable, [&] { return ReadOnlyStoreKeepsPlaying(dir); }), "");
        if (c.immutable) EXPECT_EQ(std::system(("chattr -i " + StoreFile().string()).c_str()), 0);
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_TRUE(ReadBytes(StoreFile()) == before) << "the read-only file was changed";
        EXPECT_TRUE(AsideFiles().empty()) << "a read-only store is not a corrupt one";
    }
}

TEST_F(PrefStoreTest, AStoreLockedByAnotherProgramNeverHoldsUpAFrame) {
    eng::PrefStore prefs(dir);
    prefs.SetInt("CashEarned", 100);

    // Another program takes the write lock and keeps it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    double worst = 0;
    for (int i = 1; i <= 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        prefs.SetInt("CashEarned", 100 + i);
        prefs.SetString("TimedRewardsTime", "t" + std::to_string(i));
        worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    EXPECT_LT(worst, 0.05) << "a write waited for the lock";
    EXPECT_EQ(prefs.GetInt("CashEarned"), 120) << "the new value is held in memory";
    EXPECT_EQ(Lines(eng::LogLevel::Warning, "cannot be saved"), 1) << "said once, not per write";
    EXPECT_EQ(Lines(eng::LogLevel::Error), 0);
    EXPECT_FALSE(prefs.Flush()) << "still locked";

    // The other program lets go: the held values reach the file.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(IntInFile(StoreFile(), "CashEarned"), 120);
    prefs.SetInt("DiamondsEarned", 7);
    EXPECT_EQ(IntInFile(StoreFile(), "DiamondsEarned"), 7);
    EXPECT_EQ(Lines(eng::LogLevel::Error), 0);
}

TEST_F(PrefStoreTest, AStoreLockedBeforeOpeningIsStillRead) {
    { eng::PrefStore(dir).SetInt("LevelsCompleted", 4); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        eng::PrefStore prefs(dir);
        EXPECT_EQ(prefs.GetInt("LevelsCompleted"), 4);
        prefs.SetInt("LevelsCompleted", 5);
        EXPECT_EQ(prefs.GetInt("LevelsCompleted"), 5);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }  // closing saves what was held
    EXPECT_EQ(eng::PrefStore(dir).GetInt("LevelsCompleted"), 5);
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(Lines(eng::LogLevel::Error), 0);
}

TEST_F(PrefStoreTest, AFirstLaunchKilledAtAnyMomentLeavesAUsableStore) {
    // The game is killed at a sweep of moments during its very first open; whatever is left must
    // open cleanly next time, never be taken for a corrupt store.
    for (int micros = 0; micros <= 6000; micros += 150) {
        SCOPED_TRACE(micros);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const pid_t pid = fork();
        if (pid == 0) {
            eng::PrefStore prefs(dir);
            prefs.SetInt("CashEarned", 500);
            _exit(0);
        }
        usleep(static_cast<useconds_t>(micros));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);

        eng::Log::StartCapture();
        eng::PrefStore prefs(dir);
        EXPECT_TRUE(prefs.isPersistent());
        EXPECT_EQ(Lines(eng::LogLevel::Warning) + Lines(eng::LogLevel::Error), 0) << eng::Log::Captured().size();
        EXPECT_TRUE(AsideFiles().empty());
        const int cash = prefs.GetInt("CashEarned", -1);
        EXPECT_TRUE(cash == -1 || cash == 500) << cash;
    }
}

TEST_F(PrefStoreTest, AStoreWhoseFirstLaunchWasCutShortIsAdopted) {
    // What an older build left when killed between creating the table and stamping its version.
    Exec(StoreFile(),
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int', 'text')),"
         " value NOT NULL) WITHOUT ROWID;");
    {
        eng::PrefStore prefs(dir);
        prefs.SetInt("CashEarned", 5);
    }
    EXPECT_EQ(eng::PrefStore(dir).GetInt("CashEarned"), 5);
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(Lines(eng::LogLevel::Warning) + Lines(eng::LogLevel::Error), 0);
}

// A store of 60 sound entries plus one bad one, made the way a hand edit or a bad sector would.
struct BadRow {
    const char* name;
    const char* sql;
};

const BadRow BadRows[] = {
    {"a type the store does not know (breaks its CHECK)",
     "PRAGMA ignore_check_constraints = 1; INSERT INTO prefs VALUES ('Bad', 'float', 1.5);"},
    {"an int holding a text", "INSERT INTO prefs VALUES ('Bad', 'int', 'lots');"},
    {"an int past 32 bits", "INSERT INTO prefs VALUES ('Bad', 'int', 9999999999);"},
    {"a text holding a blob", "INSERT INTO prefs VALUES ('Bad', 'text', x'00ff00');"},
    {"an int holding a real", "INSERT INTO prefs VALUES ('Bad', 'int', 2.5);"},
};

TEST_F(PrefStoreTest, OneBadEntryIsMovedAsideAndTheRestKept) {
    for (const BadRow& bad : BadRows) {
        SCOPED_TRACE(bad.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            eng::PrefStore prefs(dir);
            for (int i = 0; i < 60; ++i) prefs.SetInt("key" + std::to_string(i), i);
            prefs.SetString("LastRewardTime", "then");
        }
        Exec(StoreFile(), bad.sql);
        eng::Log::StartCapture();
        {
            eng::PrefStore prefs(dir);
            for (int i = 0; i < 60; ++i) EXPECT_EQ(prefs.GetInt("key" + std::to_string(i), -1), i);
            EXPECT_EQ(prefs.GetString("LastRewardTime"), "then");
            EXPECT_FALSE(prefs.HasKey("Bad"));
            EXPECT_EQ(prefs.GetInt("Bad", -1), -1);
            prefs.SetInt("Bad", 3);  // the key is usable again
        }
        EXPECT_EQ(Lines(eng::LogLevel::Warning, "Bad"), 1) << "the log names the entry that was put aside";
        EXPECT_EQ(Lines(eng::LogLevel::Error), 0);

        // The bad entry is kept in a file beside the store, as it was.
        int keptAside = 0;
        for (const char* kind : {"corrupt", "badrows"})
            for (const fs::path& file : AsideFiles(kind)) {
                sqlite3* db = nullptr;
                sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
                sqlite3_stmt* stmt = nullptr;
                if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = 'Bad'", -1, &stmt, nullptr) == SQLITE_OK &&
                    sqlite3_step(stmt) == SQLITE_ROW)
                    keptAside += sqlite3_column_int(stmt, 0);
                sqlite3_finalize(stmt);
                sqlite3_close(db);
            }
        EXPECT_EQ(keptAside, 1);

        // The store is sound now: opening again says nothing and keeps the new value.
        eng::Log::StartCapture();
        eng::PrefStore again(dir);
        EXPECT_EQ(again.GetInt("Bad", -1), 3);
        EXPECT_EQ(again.GetInt("key59", -1), 59);
        EXPECT_EQ(Lines(eng::LogLevel::Warning) + Lines(eng::LogLevel::Error), 0);
    }
}

TEST_F(PrefStoreTest, ADamagedPageLosesOnlyTheEntriesOnIt) {
    constexpr int Count = 3000;
    {
        eng::PrefStore prefs(dir);
        const std::string padding(40, 'p');
        for (int i = 0; i < Count; ++i) prefs.SetString(fmt::format("key{:05}", i), padding + std::to_string(i));
    }
    Exec(StoreFile(), "PRAGMA wal_checkpoint(TRUNCATE);");
    const auto pages = static_cast<std::streamoff>(fs::file_size(StoreFile()) / 4096);
    ASSERT_GT(pages, 20);
    // Scribble over one leaf page in the middle of the table.
    WriteBytes(StoreFile(), std::string(4096, '\x5a'), (pages / 2) * 4096);

    eng::PrefStore prefs(dir);
    int kept = 0;
    for (int i = 0; i < Count; ++i) {
        const std::string value = prefs.GetString(fmt::format("key{:05}", i), "lost");
        if (value == "lost") continue;
        EXPECT_EQ(value, std::string(40, 'p') + std::to_string(i));
        ++kept;
    }
    EXPECT_GT(kept, Count * 9 / 10) << "only the damaged page's entries may be lost";
    EXPECT_LT(kept, Count);
    EXPECT_EQ(AsideFiles().size(), 1u) << "the damaged file is kept as it was";
    EXPECT_EQ(Lines(eng::LogLevel::Warning), 1);
    EXPECT_EQ(Lines(eng::LogLevel::Error), 0);
}

}  // namespace
