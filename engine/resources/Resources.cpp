#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <cassert>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Why a name may not be used, or null. Names are relative paths inside the assets folder;
// anything that could leave it, or mean something else on another system, is refused.
const char* RefusalReason(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.find("..") != std::string_view::npos) return "'..' in the name";
  if (name.front() == '/') return "absolute path";
  if (name.find('\\') != std::string_view::npos) return "backslash in the name";
  if (name.find('\0') != std::string_view::npos) return "NUL in the name";
  return nullptr;
}

// 1-based line and column of byte offset `offset` in `text`.
std::pair<std::size_t, std::size_t> LineColumn(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return {line, offset - lineStart + 1};
}

// The parser's message without its own prefix and position.
std::string_view ParseMessage(std::string_view what) {
  std::size_t column = what.find("column ");
  std::size_t colon = column == std::string_view::npos ? column : what.find(": ", column);
  if (colon != std::string_view::npos) return what.substr(colon + 2);
  std::size_t bracket = what.find("] ");
  return bracket == std::string_view::npos ? what : what.substr(bracket + 2);
}

}  // namespace

Resources::Resources(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

Resources::~Resources() = default;

std::string Resources::PathFor(std::string_view name, std::string_view extension) const {
  if (const char* reason = RefusalReason(name)) {
    Log::Error("resources: refused asset name \"{}\" ({})", name, reason);
    return {};
  }
  std::string suffix;
  if (!extension.empty() && extension.front() != '.') suffix = ".";
  suffix += extension;
  std::string path = assetsDir_;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  // "audio/click.ogg" and "audio/click" name the same file.
  if (!suffix.empty() && !name.ends_with(suffix)) path += suffix;
  return path;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view name) {
  std::lock_guard lock(mutex_);
  if (auto it = jsonCache_.find(name); it != jsonCache_.end()) return it->second;
  std::shared_ptr<const nlohmann::json>& slot = jsonCache_[std::string(name)];

  const std::string path = PathFor(name, ".json");
  if (path.empty()) return nullptr;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Error("resources: missing {}", path);
    return nullptr;
  }
  std::string text;
  bool read = false;
  // libstdc++ reports some read errors by throwing from the stream buffer.
  try {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    read = in.is_open() && !in.bad();
  } catch (const std::exception&) {
    read = false;
  }
  if (!read) {
    Log::Error("resources: cannot read {}", path);
    return nullptr;
  }
  try {
    slot = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error& e) {
    // `byte` is 1-based: the character at which the parser stopped.
    auto [line, column] = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0);
    Log::Error("resources: {}:{}:{}: invalid JSON: {}", path, line, column, ParseMessage(e.what()));
  } catch (const nlohmann::json::exception& e) {
    Log::Error("resources: {}: invalid JSON: {}", path, e.what());
  }
  return slot;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view name) {
  std::lock_guard lock(mutex_);
  auto key = std::make_pair(type, std::string(name));
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::shared_ptr<void> result;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    assert(!"Resources::Load of a type without a registered loader");
    Log::Error("resources: no loader for the type of \"{}\" ({})", name, type.name());
  } else if (const char* reason = RefusalReason(name)) {
    Log::Error("resources: refused asset name \"{}\" ({})", name, reason);
  } else {
    // Copied: the loader may register or load other types, which could move the entry.
    ErasedLoader load = loader->second;
    result = load(*this, name);
  }
  cache_[key] = result;
  return result;
}

}  // namespace engine
