/*
 * Runs the macro through a match, a wrong message, no exception, a wrong type and a thrown int.
 * The failing cases are wrapped in EXPECT_NONFATAL_FAILURE, which expects exactly one failure
 * containing the given text.
 */
#include "support/gtest_extra.h"

#include <gtest/gtest-spi.h>

#include <stdexcept>

#include "base/error.h"

namespace orvex {
namespace {

void Throw(const char* message) { throw TOrvexError(message); }

TEST(ExpectThrowMsg, PassesOnlyForTheTypeAndTheExactMessage) {
  EXPECT_THROW_MSG(Throw("Hibás érték x"), TOrvexError, "Hibás érték x");
  // Naming a base class is enough, because the exception is caught by reference.
  EXPECT_THROW_MSG(Throw("Hibás érték x"), std::runtime_error, "Hibás érték x");

  EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(Throw("a"), TOrvexError, "b"),
                          "Expected: b\n  Actual: a");
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG((void)0, TOrvexError, "a"), "throws nothing");
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(throw std::logic_error("a"), TOrvexError, "a"),
                          "another exception");
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(throw 1, TOrvexError, "a"), "throws something");
}

}  // namespace
}  // namespace orvex
