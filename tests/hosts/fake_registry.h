// An in-memory registry for the host tests: keys with subkeys and typed
// values, names compared without regard to ASCII case as Windows does, the
// registry order of a key's entries being the order they were added in.
// It counts every key whose names were listed, so that a test can show
// which branches a scan walked.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/registry_reader.h"

namespace hosts::testing {

class FakeRegistry final : public RegistryReader {
public:
    // Adds the key with its parents ("SOFTWARE\Adobe\Premiere Pro\4.0").
    void AddKey(std::uint32_t root, std::string_view path) { Find(root, path, true); }
    void SetValue(std::uint32_t root, std::string_view key, std::string_view name, std::string text,
                  std::uint32_t kind = kRegistryString) {
        Key* k = Find(root, key, true);
        for (Value& value : k->values) {
            if (Fold(value.name) == Fold(name)) {
                value = {std::string(name), kind, std::move(text)};
                return;
            }
        }
        k->values.push_back({std::string(name), kind, std::move(text)});
    }
    // HKEY_LOCAL_MACHINE string value, the common case of the host tables.
    void Machine(std::string_view key, std::string_view name, std::string text) {
        SetValue(2, key, name, std::move(text));
    }

    bool SubKeyNames(std::uint32_t root, const std::string& key, std::vector<std::string>& names) override {
        names.clear();
        const Key* k = Find(root, key, false);
        if (!k) return Fail("RegOpenKeyEx(,KEY_READ,) fails win32-error=2");
        listed_.push_back(key);
        for (const auto& child : k->children) names.push_back(child->name);
        return true;
    }
    bool Values(std::uint32_t root, const std::string& key, std::vector<RegistryValueInfo>& values) override {
        values.clear();
        const Key* k = Find(root, key, false);
        if (!k) return Fail("RegOpenKeyEx(,KEY_READ,) fails win32-error=2");
        listed_.push_back(key);
        for (const Value& value : k->values) values.push_back({value.name, value.kind});
        return true;
    }
    bool ReadString(std::uint32_t root, const std::string& key, const std::string& name, std::string& text) override {
        text.clear();
        const Key* k = Find(root, key, false);
        if (!k) return Fail("RegOpenKeyEx(,KEY_READ,) fails win32-error=2");
        for (const Value& value : k->values) {
            if (Fold(value.name) != Fold(name)) continue;
            if (value.kind != kRegistryString && value.kind != kRegistryExpandString)
                return Fail("RegQueryValueEx() fails win32-error=13");
            text = value.text;
            return true;
        }
        return Fail("RegQueryValueEx() fails win32-error=2");
    }
    std::string ErrorText() override { return error_; }

    // The keys whose subkeys or values were listed, in order.
    const std::vector<std::string>& Listed() const { return listed_; }

private:
    struct Value {
        std::string name;
        std::uint32_t kind;
        std::string text;
    };
    struct Key {
        std::string name;
        std::vector<std::unique_ptr<Key>> children;
        std::vector<Value> values;
    };

    static std::string Fold(std::string_view text) {
        std::string folded(text);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return folded;
    }

    Key* Find(std::uint32_t root, std::string_view path, bool create) {
        Key* key = &roots_[root];
        std::size_t start = 0;
        while (start < path.size()) {
            std::size_t end = path.find('\\', start);
            if (end == std::string_view::npos) end = path.size();
            const std::string_view part = path.substr(start, end - start);
            start = end + 1;
            if (part.empty()) continue;
            Key* next = nullptr;
            for (auto& child : key->children) {
                if (Fold(child->name) == Fold(part)) next = child.get();
            }
            if (!next) {
                if (!create) return nullptr;
                key->children.push_back(std::make_unique<Key>(Key{std::string(part), {}, {}}));
                next = key->children.back().get();
            }
            key = next;
        }
        return key;
    }
    bool Fail(std::string text) {
        error_ = std::move(text);
        return false;
    }

    std::map<std::uint32_t, Key> roots_;
    std::vector<std::string> listed_;
    std::string error_;
};

}  // namespace hosts::testing
