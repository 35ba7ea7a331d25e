#pragma once

#include <stdexcept>

/// A command could not be carried out; the message becomes the answer's "why".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
