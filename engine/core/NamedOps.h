// Named operations: how animation events, timeline signals, messages and delayed calls reach a
// behaviour by the name of one of its operations. Each behaviour class lists its operations
// once, in a static OpTable returned by Ops():
//
//   const eng::OpTable& DamageManager::Ops() const {
//       static const eng::OpTable table{
//           eng::Op<int>("ApplyDamage", &DamageManager::ApplyDamage),
//           eng::Op<DamagePack>("ApplyDamage", &DamageManager::ApplyDamage),
//           eng::Op("Dead", &DamageManager::Dead)};
//       return table;
//   }
//
// The argument's type picks among operations of the same name; an operation without a
// parameter accepts any argument. An int argument also reaches a float operation.
#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace eng {

class Behaviour;
class Routine;

struct OpEntry {
    std::string name;
    std::type_index argType;  ///< typeid(void) for operations without a parameter
    std::function<void(Behaviour&, const std::any&)> call;
};

namespace detail {
void StartRoutineOn(Behaviour& b, Routine r);
}

/// An operation without a parameter. A member returning a Routine is started as a routine.
template <class C, class R>
OpEntry Op(std::string name, R (C::*f)()) {
    return {std::move(name), typeid(void), [f](Behaviour& b, const std::any&) {
                if constexpr (std::is_same_v<R, Routine>) detail::StartRoutineOn(b, (static_cast<C&>(b).*f)());
                else (static_cast<C&>(b).*f)();
            }};
}

/// An operation with one parameter of type A (give A explicitly to pick an overload).
template <class A, class C, class R, class P>
OpEntry Op(std::string name, R (C::*f)(P)) {
    using D = std::decay_t<A>;
    static_assert(std::is_same_v<D, std::decay_t<P>>, "Op<A>: A must be the parameter's type");
    return {std::move(name), typeid(D), [f](Behaviour& b, const std::any& a) {
                if constexpr (std::is_same_v<R, Routine>)
                    detail::StartRoutineOn(b, (static_cast<C&>(b).*f)(std::any_cast<const D&>(a)));
                else (static_cast<C&>(b).*f)(std::any_cast<const D&>(a));
            }};
}

template <class C, class R, class P>
OpEntry Op(std::string name, R (C::*f)(P)) {
    return Op<std::decay_t<P>, C, R, P>(std::move(name), f);
}

/// The operations of one behaviour class, optionally extending its base class's table.
class OpTable {
public:
    OpTable() = default;
    OpTable(std::initializer_list<OpEntry> entries) : entries_(entries) {}
    OpTable(const OpTable& base, std::initializer_list<OpEntry> entries) : entries_(entries), base_(&base) {}

    /// The entry that takes `arg` (after the int->float widening), else a parameterless one.
    const OpEntry* Find(std::string_view name, const std::any& arg) const;
    bool Has(std::string_view name) const;

private:
    std::vector<OpEntry> entries_;
    const OpTable* base_ = nullptr;
};

}  // namespace eng
