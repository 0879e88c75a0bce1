#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The key-value preference store. Reads come from memory, and all writes of one frame reach the disk
/// together or not at all. A value of another type than the one asked for reads as the default.
namespace Platform::Prefs {

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
/// A stored number that is not finite reads as the default too.
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

const Entries& All();

/// For the engine. A store that cannot be read is set aside and a new one begun.
void Open(const std::filesystem::path& folder);
/// A failure is reported once, and the writes are tried again at later commits.
void Commit();
void Close();

} // namespace Platform::Prefs
