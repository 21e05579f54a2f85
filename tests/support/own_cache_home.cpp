// Every test of a binary that links this file runs with XDG_CACHE_HOME in a fresh folder of its
// own: the model keeps PVGIS replies on disk by default, and a test must neither read the user's
// cache nor leave its fake replies there (or find those of the test before it).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "support/temp_dir.h"

namespace orvex {
namespace {

class TOwnCacheHome : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Dir_ = std::make_unique<TTempDir>();
    setenv("XDG_CACHE_HOME", Dir_->Path().c_str(), 1);
  }
  void OnTestEnd(const testing::TestInfo&) override { Dir_.reset(); }

  std::unique_ptr<TTempDir> Dir_;
};

const bool Registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TOwnCacheHome);
  return true;
}();

}  // namespace
}  // namespace orvex
