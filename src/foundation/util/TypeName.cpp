/*
 * Makes readable names from the mangled ones that the C++ ABI gives.
 */
#include "foundation/util/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `free` as the deleter; on failure it returns
    // null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first "<" skips colons inside template arguments: "a::B<c::D>" gives
    // "B<c::D>".
    const std::size_t colons = name.rfind("::", name.find('<'));
    return colons == std::string::npos ? name : name.substr(colons + 2);
}
