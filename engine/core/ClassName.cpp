/*
 * Turns run-time type records into readable names and lists a class's bases. The short name is the
 * demangled one with its namespaces cut off, while the base walk returns type records that either
 * name function accepts.
 */
#include "engine/core/ClassName.h"

#include "engine/core/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace eng {

std::string QualifiedClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle hands back malloc memory, so the pointer must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

std::string ReadableClassName(const std::type_info& type) {
    const std::string full = QualifiedClassName(type);
    // The last "::" outside template brackets ends the namespaces: "ns::Box<ns::Item>" -> "Box<ns::Item>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

std::string ClassNameOf(const Component& component) { return ReadableClassName(typeid(component)); }

std::vector<const std::type_info*> BaseClassesOf(const std::type_info& type) {
    // The Itanium C++ ABI's class type records list the direct bases; walk them breadth first.
    std::vector<const std::type_info*> out;
    std::vector<const std::type_info*> todo{&type};
    for (size_t next = 0; next < todo.size(); ++next) {
        const std::type_info* t = todo[next];
        std::vector<const std::type_info*> direct;
        if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(t)) {
            direct.push_back(single->__base_type);
        } else if (const auto* multi = dynamic_cast<const abi::__vmi_class_type_info*>(t)) {
            // Covers several bases as well as virtual or non-public ones; a class without bases
            // matches neither record type and adds nothing.
            for (unsigned i = 0; i < multi->__base_count; ++i) direct.push_back(multi->__base_info[i].__base_type);
        }
        for (const std::type_info* b : direct) {
            // A base reached along two paths, as in a diamond, is listed once. Records are
            // compared by value, since equal types need not share one address.
            const bool seen = std::any_of(out.begin(), out.end(), [b](const std::type_info* o) { return *o == *b; });
            if (seen) continue;
            out.push_back(b);
            todo.push_back(b);
        }
    }
    return out;
}

}  // namespace eng
