/*
 * Resolves an operation name by searching a table and then the tables it extends.
 */
#include "engine/core/NamedOps.h"

namespace eng {

const OpEntry* OpTable::Find(std::string_view name, const std::any& arg) const {
    const std::type_index argType = arg.has_value() ? std::type_index(arg.type()) : std::type_index(typeid(void));
    const OpEntry* loose = nullptr;
    for (const OpTable* t = this; t; t = t->base_) {
        for (const OpEntry& e : t->entries_) {
            if (e.name != name) continue;
            if (e.argType == argType) return &e;
            // An exact type match found later, even in a base table, still wins over this
            // parameterless fallback; the first fallback seen is kept.
            if (e.argType == typeid(void) && !loose) loose = &e;
        }
    }
    return loose;
}

bool OpTable::Has(std::string_view name) const {
    for (const OpTable* t = this; t; t = t->base_)
        for (const OpEntry& e : t->entries_)
            if (e.name == name) return true;
    return false;
}

}  // namespace eng
