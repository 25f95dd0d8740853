// The key/value form of a tween call, the way designers write them:
//   Tween::RotateBy(go, Hash{{"z", 0.5f}, {"delay", 0.1f}, {"time", 0.5f}, {"easeType", "linear"}});
// Keys are matched without regard to case. Units: "time" and "delay" in seconds; "x"/"y"/"z"
// and "amount" of RotateBy in whole turns (0.5 = 180 degrees); "rotation" of RotateTo in
// degrees; positions in metres (or canvas units), scales as factors.
#pragma once

#include "engine/core/Math.h"
#include "packages/tween/Ease.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tween {

/// One value of a Hash: a number, a flag, a text, a vector, an ease or a callback.
class HashValue {
public:
    using Variant = std::variant<float, bool, std::string, eng::Vec3, Ease, std::function<void()>>;
    HashValue(float v) : v_(v) {}
    HashValue(double v) : v_(static_cast<float>(v)) {}
    HashValue(int v) : v_(static_cast<float>(v)) {}
    HashValue(bool v) : v_(v) {}
    HashValue(const char* v) : v_(std::string(v)) {}
    HashValue(std::string v) : v_(std::move(v)) {}
    HashValue(const eng::Vec3& v) : v_(v) {}
    HashValue(Ease v) : v_(v) {}
    HashValue(std::function<void()> v) : v_(std::move(v)) {}
    const Variant& value() const { return v_; }

private:
    Variant v_;
};

/// Case-insensitive key order, so "easeType" and "easetype" are one key.
struct KeyLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};

using Hash = std::map<std::string, HashValue, KeyLess>;

}  // namespace tween
