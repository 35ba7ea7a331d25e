#pragma once

#include <string>
#include <typeinfo>

/// A type's name as written in the source, with its namespaces. For messages.
std::string FullTypeName(const std::type_info& type);
/// The same without the namespaces.
std::string SimpleTypeName(const std::type_info& type);
