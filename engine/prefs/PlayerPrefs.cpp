// One PrefStore for the process, created on first use when the app did not open one.
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <optional>

namespace eng {
namespace {

std::optional<PrefStore>& Shared() {
    static std::optional<PrefStore> store;
    return store;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    Shared().reset();
    Shared().emplace(dataDir);
}

void PlayerPrefs::Close() { Shared().reset(); }

PrefStore& PlayerPrefs::Store() {
    std::optional<PrefStore>& store = Shared();
    if (!store) {
        // Said once per engine: every unit test of game code comes through here.
        Log::DebugOnce("prefs:inMemory", "prefs: no store opened; using one in memory (nothing is saved)");
        store.emplace(PrefStore::InMemory());
    }
    return *store;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t fallback) {
    return Store().GetInt(key, fallback);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void PlayerPrefs::RetryHeld() {
    if (Shared()) Shared()->RetryHeld();
}

}  // namespace eng
