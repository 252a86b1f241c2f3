#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Diagnostic lines are noise in test output unless a test captures them.
  engine::Log::SetMinimumLevel(engine::LogLevel::ERROR);
  return RUN_ALL_TESTS();
}
