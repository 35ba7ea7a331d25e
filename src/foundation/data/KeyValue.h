#pragma once

/// A key with its value.
template <class K, class V>
struct KeyValue {
    K Key{};
    V Value{};

    bool operator==(const KeyValue&) const = default;
};

/// An entry of a lookup table.
template <class K, class V>
using KVP = KeyValue<K, V>;

/// An entry of a built-in list.
template <class K, class V>
using CKeyValuePair = KeyValue<K, V>;
