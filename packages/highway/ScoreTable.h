// The highway game's table of best runs, kept in the preference store under a key of its own as
// one text ("score:metres:body" entries joined by ";"), best first, at most kMaxEntries.
// A text that does not read back (a damaged store, an older format) keeps every entry that does;
// the unreadable text is copied aside under key + ".unread" before the next save replaces it.
#pragma once

#include <string>
#include <vector>

namespace highway {

struct ScoreEntry {
    int score = 0;   ///< points of the run
    int metres = 0;  ///< distance driven
    int body = 0;    ///< which of the player's bodies drove it (the entry panel's index)
};

class ScoreTable {
public:
    static constexpr int kMaxEntries = 10;
    static constexpr const char* kDefaultKey = "RoadrushScores";

    explicit ScoreTable(std::string key = kDefaultKey);

    /// Reads the table from the store; unreadable entries are skipped with one log line.
    void Load();
    /// Puts a run in its place (after the runs with the same score already there), keeps the best
    /// kMaxEntries and saves. Returns its rank from 0, or -1 when it did not make the table
    /// (negative scores never do).
    int Add(const ScoreEntry& entry);
    const std::vector<ScoreEntry>& entries() const { return entries_; }
    /// The best score, 0 for an empty table.
    int best() const { return entries_.empty() ? 0 : entries_.front().score; }
    /// How many entries of the stored text could not be read at the last Load.
    int unreadEntries() const { return unread_; }

    /// The stored form of `entries`.
    static std::string Encode(const std::vector<ScoreEntry>& entries);
    /// Entries read from `text`, best first and at most kMaxEntries; `unread` (optional) counts
    /// the pieces that were not entries.
    static std::vector<ScoreEntry> Decode(const std::string& text, int* unread = nullptr);

private:
    void Save();
    std::string key_;
    std::vector<ScoreEntry> entries_;
    int unread_ = 0;
};

}  // namespace highway
