// Readable names for the classes of components: what a developer calls a class ("MainManager"),
// not the compiler's mangled spelling, for logs, censuses and test messages.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace eng {

class Component;

/// The demangled name with its namespaces ("game::MainManager"); the raw name when it cannot be read.
std::string QualifiedClassName(const std::type_info& type);
/// The name without namespaces ("MainManager"); template arguments are kept as written.
std::string ReadableClassName(const std::type_info& type);
/// The readable name of `component`'s most derived class.
std::string ClassNameOf(const Component& component);
/// Every class `type` derives from, directly or not, nearest first, each once (empty for a
/// type without bases or one that is not a class).
std::vector<const std::type_info*> BaseClassesOf(const std::type_info& type);

}  // namespace eng
