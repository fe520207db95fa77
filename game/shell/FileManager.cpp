#include "game/shell/FileManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace game {

namespace fs = std::filesystem;

std::string FileManager::PathForFile(std::string_view filename) const {
  const char* reason = nullptr;
  // The tests run in order and the first match gives the logged reason. Any ".." is refused, even
  // inside a plain name such as "a..b.png".
  if (filename.empty())
    reason = "an empty name";
  else if (filename.front() == '/')
    reason = "an absolute path";
  else if (filename.find("..") != std::string_view::npos)
    reason = "'..' in the name";
  else if (filename.find('\\') != std::string_view::npos)
    reason = "a backslash in the name";
  else if (filename.find('\0') != std::string_view::npos)
    reason = "a NUL in the name";
  if (reason) {
    engine::Log::Error("FileManager: refused the file name \"{}\" ({})", filename, reason);
    return {};
  }
  return (fs::path(dataFolder_) / fs::path(filename)).string();
}

// An empty file and an unreadable one both give an empty vector; only the log tells them apart.
std::vector<std::uint8_t> FileManager::ReadFile(const std::string& filePath) {
  engine::Log::Debug("ReadFile");
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    engine::Log::Error("FileManager: cannot read {}", filePath);
    return {};
  }
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool FileManager::SaveNativeFile(const std::vector<std::uint8_t>& bytes, const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::path target(path);
  // An error here is not reported on its own: if the folder is missing, opening the temporary file
  // fails and the check below returns false.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out write errors that buffering would otherwise hide until
    // the stream closes.
    out.flush();
    if (!out) {
      engine::Log::Error("FileManager: cannot write {}", path);
      fs::remove(temp, ec);
      return false;
    }
  }
  // The inner scope has closed the stream by now, so the complete file is what gets renamed over
  // the target.
  fs::rename(temp, target, ec);
  if (ec) {
    engine::Log::Error("FileManager: cannot replace {}: {}", path, ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// The strings are taken by value because the coroutine outlives the call; references could dangle
// after the first wait.
engine::Sequence FileManager::DownloadFile(std::string url, std::string filePath) {
  co_await engine::NextFrame();
  constexpr std::string_view kFile = "file://";
  if (!url.starts_with(kFile)) {
    engine::Log::Warn("FileManager: no network access here; {} is not fetched", url);
    co_return;
  }
  std::vector<std::uint8_t> bytes = ReadFile(url.substr(kFile.size()));
  if (!bytes.empty()) SaveNativeFile(bytes, filePath);
}

}  // namespace game
