// An assertion that fails in a test's process, such as the one that guards reading a JSON member that is not there,
// is first reported as a failure of the running test, with the case that its loop had reached (`SCOPED_TRACE`), and
// then ends the process as it would have.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

extern "C" [[noreturn]] void __assert_fail(const char* assertion, const char* file, unsigned int line,
                                           const char*) noexcept {
    ADD_FAILURE_AT(file, static_cast<int>(line)) << "Assertion failed: " << assertion;
    std::fflush(stdout);
    std::abort();
}
