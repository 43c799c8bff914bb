#include "support/gui/DocumentsFolder.h"

#include <cstdlib>

namespace tesk::test {
namespace {

std::filesystem::path& CurrentHome() {
    static std::filesystem::path home;
    return home;
}

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

void Restore(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

}  // namespace

void DocumentsFolderGuard::OnTestStart(const ::testing::TestInfo&) {
    home_ = std::make_unique<TempDir>();
    oldHome_ = Env("HOME");
    oldConfig_ = Env("XDG_CONFIG_HOME");
    // No user-dirs file in the fresh config folder: the documents folder is <home>/Documents.
    ::setenv("HOME", home_->Path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home_->Path() / "config").c_str(), 1);
    CurrentHome() = home_->Path();
}

void DocumentsFolderGuard::OnTestEnd(const ::testing::TestInfo&) {
    Restore("HOME", oldHome_);
    Restore("XDG_CONFIG_HOME", oldConfig_);
    CurrentHome().clear();
    home_.reset();
}

std::filesystem::path DocumentsFolder() { return CurrentHome() / "Documents"; }

void GuardDocumentsFolder() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DocumentsFolderGuard);
}

}  // namespace tesk::test
