/*
 * Keeps a ranked list of runs in memory and converts it to and from one preference string. Load
 * replaces the list with what the stored text yields; Add places a run, trims the list and saves
 * at once. Load has to come before Add, because a save writes only what is in memory.
 */
#include "packages/highway/ScoreTable.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace highway {
namespace {

/// A whole number from 0 up to `max`, nothing else in the text.
bool ReadCount(std::string_view text, int max, int& out) {
    if (text.empty()) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not a digit, so the end check is what turns
    // away "12x"; a number too big for an int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > max) return false;
    out = value;
    return true;
}

bool ReadEntry(std::string_view piece, ScoreEntry& e) {
    const size_t a = piece.find(':');
    // Without a first colon b is npos too, so the next test covers either separator missing, and
    // its second half refuses a fourth field.
    const size_t b = a == std::string_view::npos ? a : piece.find(':', a + 1);
    if (b == std::string_view::npos || piece.find(':', b + 1) != std::string_view::npos) return false;
    // A failure in a later field leaves e partly filled, so e is only good when this returns true.
    return ReadCount(piece.substr(0, a), 1'000'000'000, e.score) && ReadCount(piece.substr(a + 1, b - a - 1), 1'000'000'000, e.metres) &&
           ReadCount(piece.substr(b + 1), 99, e.body);
}

void SortAndTrim(std::vector<ScoreEntry>& entries) {
    // Stable: of two equal scores the older one stays above.
    std::stable_sort(entries.begin(), entries.end(), [](const ScoreEntry& x, const ScoreEntry& y) { return x.score > y.score; });
    if (entries.size() > static_cast<size_t>(ScoreTable::kMaxEntries)) entries.resize(ScoreTable::kMaxEntries);
}

}  // namespace

ScoreTable::ScoreTable(std::string key) : key_(std::move(key)) {}

std::string ScoreTable::Encode(const std::vector<ScoreEntry>& entries) {
    std::string out;
    for (const ScoreEntry& e : entries) {
        if (!out.empty()) out += ';';
        out += std::to_string(e.score) + ':' + std::to_string(e.metres) + ':' + std::to_string(e.body);
    }
    return out;
}

std::vector<ScoreEntry> ScoreTable::Decode(const std::string& text, int* unread) {
    std::vector<ScoreEntry> out;
    int bad = 0;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t cut = rest.find(';');
        const std::string_view piece = rest.substr(0, cut);
        // A trailing ';' leaves nothing to read and is not counted, while an empty piece between
        // two separators counts as unread.
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        ScoreEntry e;
        if (ReadEntry(piece, e)) out.push_back(e);
        else ++bad;
    }
    // The stored text may be in any order, but best() and the binary search in Add need the
    // highest score first.
    SortAndTrim(out);
    if (unread) *unread = bad;
    return out;
}

void ScoreTable::Load() {
    const std::string text = eng::PlayerPrefs::GetString(key_);
    entries_ = Decode(text, &unread_);
    if (unread_ > 0) {
        eng::Log::Warn("Highway scores: {} entr{} under \"{}\" could not be read and {} skipped; the text is kept under \"{}.unread\"",
                       unread_, unread_ == 1 ? "y" : "ies", key_, unread_ == 1 ? "is" : "are", key_);
        // Kept aside once, so a later save never loses what a person might still recover.
        if (!eng::PlayerPrefs::HasKey(key_ + ".unread")) eng::PlayerPrefs::SetString(key_ + ".unread", text);
    }
}

int ScoreTable::Add(const ScoreEntry& entry) {
    if (entry.score < 0) return -1;
    // Finds the first entry with a lower score: among 900, 500, 500, 100 a new 500 gets rank 3,
    // below its equals.
    auto place = std::upper_bound(entries_.begin(), entries_.end(), entry.score,
                                  [](int score, const ScoreEntry& e) { return score > e.score; });
    const int rank = static_cast<int>(place - entries_.begin());
    if (rank >= kMaxEntries) return -1;
    entries_.insert(place, entry);
    // The insert kept the order, so what matters here is dropping the eleventh entry.
    SortAndTrim(entries_);
    Save();
    return rank;
}

void ScoreTable::Save() { eng::PlayerPrefs::SetString(key_, Encode(entries_)); }

}  // namespace highway
