// Three layers of maps; the file parser is strict so that a typo is reported, not guessed at.
#include "engine/services/Settings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <system_error>

namespace eng {
namespace {

using Layer = std::map<std::string, std::string, std::less<>>;

struct Layers {
    Layer defaults;
    Layer file;
    Layer overrides;
};

Layers& State() {
    static Layers layers;
    return layers;
}

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool ValidKey(std::string_view key) {
    return !key.empty() && std::none_of(key.begin(), key.end(), [](unsigned char c) {
        return std::isspace(c) || std::iscntrl(c) || c == '=' || c == '#';
    });
}

// Splits "key = value"; false when the line has no '=' or no usable key.
bool SplitAssignment(std::string_view line, std::string_view& key, std::string_view& value) {
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return ValidKey(key);
}

void Put(Layer& layer, std::string_view key, std::string_view value) {
    auto found = layer.find(key);
    if (found != layer.end())
        found->second = value;
    else
        layer.emplace(std::string(key), std::string(value));
}

// A setting is read wherever it is used, often more than once; its bad value is said once
// (until Reset, which forgets what was said).
constexpr std::string_view kToldPrefix = "settings:";

void TellBadValue(std::string_view key, std::string_view value, std::string_view what) {
    Log::WarnOnce(std::string(kToldPrefix) + std::string(key) + "=" + std::string(value),
                  "settings: \"{}\" is \"{}\", which is {}; using the fallback", key, value, what);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view key, std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    TellBadValue(key, text, "not a number");
    return std::nullopt;
}

}  // namespace

void Settings::SetDefault(std::string_view key, std::string_view value) { Put(State().defaults, key, value); }

void Settings::Override(std::string_view key, std::string_view value) { Put(State().overrides, key, value); }

bool Settings::OverrideFromText(std::string_view assignment) {
    std::string_view key, value;
    if (!SplitAssignment(assignment, key, value)) {
        Log::Warn("settings: \"{}\" is not key=value; ignored", assignment);
        return false;
    }
    Override(key, value);
    return true;
}

bool Settings::Load(const std::filesystem::path& dataDir) { return LoadFile(dataDir / FileName); }

bool Settings::LoadFile(const std::filesystem::path& file) {
    Layer& layer = State().file;
    layer.clear();
    std::ifstream in(file);
    if (!in) {
        Log::Debug("settings: no {}; using defaults", file.string());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string_view text = line;
        // Editors on some systems start the file with a byte-order mark.
        if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        text = Trim(text);
        // Comments are whole lines only: a value (a link) may contain '#'.
        if (text.empty() || text.front() == '#') continue;
        std::string_view key, value;
        if (!SplitAssignment(text, key, value)) {
            Log::Warn("settings: {}:{}: expected \"key = value\", skipped: {}", file.string(), number, text);
            continue;
        }
        Put(layer, key, value);
    }
    return true;
}

std::optional<std::string> Settings::Get(std::string_view key) {
    const Layers& layers = State();
    for (const Layer* layer : {&layers.overrides, &layers.file, &layers.defaults}) {
        auto found = layer->find(key);
        if (found != layer->end()) return found->second;
    }
    return std::nullopt;
}

std::string Settings::GetOr(std::string_view key, std::string_view fallback) {
    std::optional<std::string> value = Get(key);
    return value ? *value : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
    std::optional<std::string> value = Get(key);
    if (!value) return fallback;
    return ParseNumber<int>(key, *value).value_or(fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    std::optional<std::string> value = Get(key);
    if (!value) return fallback;
    const std::optional<float> number = ParseNumber<float>(key, *value);
    if (!number) return fallback;
    // "nan" and "inf" parse, but no setting means them: a NaN delay never elapses and a NaN
    // clamp stays NaN, which once left a full-screen ad that could never be closed.
    if (!std::isfinite(*number)) {
        TellBadValue(key, Trim(*value), "not a finite number");
        return fallback;
    }
    return *number;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    std::optional<std::string> value = Get(key);
    if (!value) return fallback;
    std::string lower(Trim(*value));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off") return false;
    TellBadValue(key, *value, "not true or false");
    return fallback;
}

void Settings::Reset() {
    Layers& layers = State();
    layers.defaults.clear();
    layers.file.clear();
    layers.overrides.clear();
    Log::ResetOnce(kToldPrefix);
}

}  // namespace eng
