#include "app/databases.h"

#include <gtest/gtest.h>

#include "base/messages.h"

namespace orvex {
namespace {

// The catalogue keeps the Hungarian words twice: in the table and in the message catalogue.
TEST(Databases, DescriptionIsTheHungarianOfItsMessage) {
  for (const TDatabaseInfo& entry : Databases)
    EXPECT_EQ(entry.Description, Text(entry.DescriptionMsg, TLanguage::Hungarian)) << entry.Name;
}

}  // namespace
}  // namespace orvex
