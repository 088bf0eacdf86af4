// A protocol environment over a scratch folder of the test, through the C
// runtime and std::filesystem, so that the protocol's logic runs the same
// natively and under Wine. Windows separators are read as '/'.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "run_state/protocol.h"

namespace run_state::testing {

inline std::string Native(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

class ScratchProtocolEnvironment final : public ProtocolEnvironment {
public:
    explicit ScratchProtocolEnvironment(std::filesystem::path root) : root_(std::move(root)) {
        std::filesystem::create_directories(root_ / "cwd");
        std::filesystem::create_directories(root_ / "tmp");
        current_ = (root_ / "cwd").generic_string();
        temp_ = (root_ / "tmp").generic_string();
    }

    std::FILE* open(const std::string& path, const char* mode) override {
        if (refuseOpenIn_.size() && resolve(path).rfind(refuseOpenIn_, 0) == 0) return nullptr;
        return std::fopen(resolve(path).c_str(), mode);
    }
    bool exists(const std::string& path) override { return std::filesystem::exists(resolve(path)); }
    bool isDirectory(const std::string& path) override { return std::filesystem::is_directory(resolve(path)); }
    bool deleteFile(const std::string& path) override {
        std::error_code ec;
        return std::filesystem::remove(resolve(path), ec);
    }
    bool copyFile(const std::string& from, const std::string& to) override {
        std::error_code ec;
        return std::filesystem::copy_file(resolve(from), resolve(to), std::filesystem::copy_options::overwrite_existing,
                                          ec);
    }
    bool makeDirectories(const std::string& path) override {
        std::error_code ec;
        std::filesystem::create_directories(resolve(path), ec);
        return !ec;
    }
    // Relative paths are relative to the environment's current folder.
    std::string resolve(const std::string& path) const {
        const std::string native = Native(path);
        if (std::filesystem::path(native).is_absolute() || native.find(':') != std::string::npos) return native;
        return current_ + "/" + native;
    }
    std::string currentDirectory() override { return current_; }
    std::string temporaryDirectory() override { return temp_; }
    std::string localTimeText() override { return "Sunday 13-Dec-2026 10:00"; }

    const std::string& current() const { return current_; }
    const std::string& temp() const { return temp_; }
    // Makes every opening below this folder fail, as for a read-only medium.
    void refuseOpenIn(const std::string& folder) { refuseOpenIn_ = folder; }

    static std::string Read(const std::string& path) {
        std::ifstream in(Native(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The protocol as a test compares it: closed first, without carriage
    // returns (the first entry of a run is written in text mode).
    std::string protocolText(const std::string& path) const {
        ProtocolClose();
        std::string text = Read(resolve(path));
        std::erase(text, '\r');
        return text;
    }

private:
    std::filesystem::path root_;
    std::string current_, temp_, refuseOpenIn_;
};

// A scratch folder per test, removed afterwards.
class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / "nm-tests" /
                (std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override {
        ProtocolShutdown();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::filesystem::path root_;
};

// A scratch folder with the protocol started in it ("protocol.txt").
class ScratchProtocolTest : public ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        env_ = std::make_unique<ScratchProtocolEnvironment>(root_);
        ProtocolStart(*env_, "protocol.txt");
    }
    // The protocol's text, without the byte order mark that starts it.
    std::string protocol() {
        std::string text = env_->protocolText("protocol.txt");
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        return text;
    }
    std::unique_ptr<ScratchProtocolEnvironment> env_;
};

}  // namespace run_state::testing
