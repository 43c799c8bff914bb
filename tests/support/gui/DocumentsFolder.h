#pragma once
// Every GUI test gets its own home folder, so that prints without a printer land in a fresh
// documents folder of the test and never in the user's.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace tesk::test {

class DocumentsFolderGuard : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

  private:
    std::unique_ptr<TempDir> home_;
    std::optional<std::string> oldHome_, oldConfig_;
};

// The documents folder of the running test: `<its home>/Documents`.
std::filesystem::path DocumentsFolder();

// Puts the guard around every GUI test.
void GuardDocumentsFolder();

}  // namespace tesk::test
