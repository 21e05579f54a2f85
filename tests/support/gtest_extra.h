/*
 * Checks both the type and the text of an exception in one assertion. The macros wrap the
 * statement in a lambda and pass its source text along, ThrowsWithMessage runs it and sorts the
 * outcome into success or one of four failure texts, and EXPECT_TRUE or ASSERT_TRUE reports that
 * result.
 */
#pragma once
#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace orvex::test {

// The check behind EXPECT_THROW_MSG: the statement must throw TException, and what() must be
// exactly the text the user would see.
template <typename TException, typename TStatement>
::testing::AssertionResult ThrowsWithMessage(TStatement&& statement, const char* statementText,
                                             const char* exceptionName,
                                             const std::string& expected) {
  try {
    statement();
  } catch (const TException& error) {
    // The handler also takes classes derived from TException. The std::string on the left makes
    // this a comparison of characters, not of pointers.
    if (expected == error.what()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << statementText << " throws " << exceptionName << " with a different message.\n"
           << "Expected: " << expected << "\n  Actual: " << error.what();
  } catch (const std::exception& error) {
    return ::testing::AssertionFailure() << statementText << " throws another exception than "
                                         << exceptionName << ": " << error.what();
  } catch (...) {
    // Reached by values outside the std::exception family, such as `throw 1`, which have no what()
    // to print.
    return ::testing::AssertionFailure()
           << statementText << " throws something that is no " << exceptionName;
  }
  return ::testing::AssertionFailure()
         << statementText << " throws nothing; expected " << exceptionName << ": " << expected;
}

}  // namespace orvex::test

// Like EXPECT_THROW / ASSERT_THROW, and the exception's message must equal `message`.
#define EXPECT_THROW_MSG(statement, exception, message)                                   \
  EXPECT_TRUE(::orvex::test::ThrowsWithMessage<exception>([&] { statement; }, #statement, \
                                                          #exception, message))
// ASSERT_TRUE returns from the enclosing function on failure, so this form only fits functions
// returning void.
#define ASSERT_THROW_MSG(statement, exception, message)                                   \
  ASSERT_TRUE(::orvex::test::ThrowsWithMessage<exception>([&] { statement; }, #statement, \
                                                          #exception, message))
