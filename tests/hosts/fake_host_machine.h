// The file side of a machine for the host tests: folders and files by
// full Windows path (ASCII case ignored, "\" and "/" alike), and a job
// maker whose jobs describe what they would do.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "hosts/host_environment.h"
#include "support/format.h"

namespace hosts::testing {

// Folders are kept as a map from normalized key to the path as spelled, and files as a set of keys
// only. Lookups therefore ignore case and separator style, while SubdirectoryNames can still
// return names as they were spelled.
class FakeHostMachine final : public HostMachine {
public:
    // Adds the folder with its parents.
    void AddFolder(const std::string& path) {
        std::string key = Key(path);
        // Walks from the folder up through its parents, adding each key. It stops at the first key
        // already present, which relies on every stored folder having had its parents stored with
        // it. Example: C:\A\B stores c:\a\b and c:\a, then the cut at index 2 ends the walk, so
        // the bare drive c: never becomes a folder.
        while (!key.empty()) {
            if (!folders_.emplace(key, Tail(path, key)).second) break;
            const std::size_t cut = key.rfind('\\');
            if (cut == std::string::npos || cut <= 2) break;
            key.resize(cut);
        }
    }
    void AddFile(const std::string& path) {
        // Either separator ends the folder part. A bare name without a separator adds no folder,
        // and the file itself is never a folder.
        const std::size_t cut = path.find_last_of("\\/");
        if (cut != std::string::npos) AddFolder(path.substr(0, cut));
        files_.insert(Key(path));
    }
    void SetCommonAppData(std::string path) { commonAppData_ = std::move(path); }

    bool Exists(const std::string& path) override { return IsDirectory(path) || IsRegularFile(path); }
    bool IsDirectory(const std::string& path) override { return folders_.count(Key(path)) > 0; }
    bool IsRegularFile(const std::string& path) override { return files_.count(Key(path)) > 0; }
    std::vector<std::string> SubdirectoryNames(const std::string& directory) override {
        // Direct children only: a key qualifies when it starts with the parent's key plus a
        // backslash and holds no further backslash, so for c:\a, c:\a\b counts but c:\a\b\c does
        // not. Names come out in the map's order of lowercased keys.
        const std::string prefix = Key(directory) + "\\";
        std::vector<std::string> names;
        for (const auto& [key, spelled] : folders_) {
            if (key.rfind(prefix, 0) == 0 && key.find('\\', prefix.size()) == std::string::npos)
                names.push_back(spelled.substr(spelled.find_last_of("\\/") + 1));
        }
        return names;
    }
    std::string CommonAppDataFolder() override { return commonAppData_; }

private:
    static std::string Key(const std::string& path) {
        std::string key;
        for (const char c : path) {
            // Slashes become backslashes and A to Z become lowercase. Runs of backslashes collapse
            // to one, and trailing backslashes go while the key is longer than three characters,
            // so C:/X// gives c:\x while a drive root stays c:\.
            const char d = c == '/' ? '\\' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            if (d == '\\' && !key.empty() && key.back() == '\\') continue;
            key += d;
        }
        while (key.size() > 3 && key.back() == '\\') key.pop_back();
        return key;
    }
    // The path as it was spelled, cut to the length of a parent's key.
    static std::string Tail(const std::string& path, const std::string& key) { return path.substr(0, key.size()); }

    std::map<std::string, std::string> folders_;  // key -> spelling
    std::set<std::string> files_;
    // Returned by CommonAppDataFolder until SetCommonAppData replaces it, so folders a test adds
    // under this path are found without setting it.
    std::string commonAppData_ = "C:\\ProgramData";
};

// A job that says what it would do.
class DescribedJob final : public jobs::T_Job {
public:
    explicit DescribedJob(std::string text) : text_(std::move(text)) {}
    std::string Describe() const override { return text_; }

private:
    std::string text_;
};

class DescribingJobMaker final : public HostJobMaker {
public:
    std::unique_ptr<jobs::T_Job> Copy(std::string description, std::string source, std::string destination,
                                      jobs::CopyFlags flags) override {
        // The flags go into the text in hexadecimal, so an expected line shows which copy flags
        // the detector chose.
        return std::make_unique<DescribedJob>(
            support::Format("copy %#x %s -> %s {%s}", flags, source, destination, description));
    }
    std::unique_ptr<jobs::T_Job> Remove(std::string description, std::string path) override {
        return std::make_unique<DescribedJob>(support::Format("remove %s {%s}", path, description));
    }
    std::unique_ptr<jobs::T_Job> WriteProductValue(std::string callName, std::string description, std::string valueName,
                                                   std::string text) override {
        return std::make_unique<DescribedJob>(
            support::Format("call %s: %s = %s {%s}", callName, valueName, text, description));
    }
    std::unique_ptr<jobs::T_Job> RegisterComponent(std::string description, std::string library) override {
        return std::make_unique<DescribedJob>(support::Format("register %s {%s}", library, description));
    }
};

}  // namespace hosts::testing
