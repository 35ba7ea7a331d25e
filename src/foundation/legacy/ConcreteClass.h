#pragma once

#include <stdexcept>

/// A probe of interface inheritance: a class that reaches one interface both directly and through another.
namespace InterfaceInheritanceTest {

struct IA {
    virtual ~IA() = default;
    virtual void A() = 0;
};

struct IB : virtual IA {};

struct ConcreteClass : IB, virtual IA {
    void A() override { throw std::logic_error("ConcreteClass has no operation A"); }
};

} // namespace InterfaceInheritanceTest
