/*
 * Turns each analytics call into one JSON object and appends it to a file that stays open for the
 * object's lifetime. The public calls only name their kind and fields; Append adds the time,
 * session and sequence number under a lock, and WriteAll pushes the line to disk. The constructor
 * first removes an unfinished last line, so that new lines start on a line of their own. If the
 * file cannot be opened, the calls do nothing. ReadLines is the static counterpart that parses
 * such a file back.
 */
#include "platform/analytics/JsonlAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace platform {
namespace {

std::string NewSessionId() {
  std::random_device device;
  // Two 32-bit draws fill the high and low halves; the buffer holds 16 hex digits and the
  // terminator.
  std::uint64_t value = (std::uint64_t(device()) << 32) ^ device();
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(value));
  return buf;
}

// Only the last four characters of a key: the lines are kept on disk.
std::string MaskKey(std::string_view key) {
  // Short keys are hidden whole, as their last four characters would reveal everything: "abc"
  // gives "***", "abcdefgh" gives "****efgh".
  if (key.size() <= 4) return std::string(key.size(), '*');
  return std::string(key.size() - 4, '*') + std::string(key.substr(key.size() - 4));
}

// Cuts a line left unfinished by a crash: everything after the last newline.
void CutTornTail(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_size == 0) return;
  off_t end = st.st_size;
  char last = 0;
  if (pread(fd, &last, 1, end - 1) != 1 || last == '\n') return;
  // Zero also means that no newline was found yet, since a found one gives at least 1. A file
  // without any newline is therefore emptied.
  off_t keep = 0;
  char buf[4096];
  // Searches backwards in blocks, so only the tail of a long file is read. In "ab", newline, "cd"
  // the newline is at 2, keep becomes 3 and two bytes go.
  for (off_t pos = end; pos > 0 && keep == 0;) {
    off_t from = pos > off_t(sizeof buf) ? pos - off_t(sizeof buf) : 0;
    ssize_t n = pread(fd, buf, static_cast<std::size_t>(pos - from), from);
    // A failed read leaves the file untouched.
    if (n <= 0) return;
    for (ssize_t i = n - 1; i >= 0; --i) {
      if (buf[i] == '\n') {
        keep = from + i + 1;
        break;
      }
    }
    pos = from;
  }
  if (ftruncate(fd, keep) == 0)
    engine::Log::Warn("analytics: cut an unfinished line ({} bytes) left by a crash",
                      static_cast<long long>(end - keep));
}

}  // namespace

struct JsonlAnalytics::Impl {
  std::string path;
  // Borrowed, not owned: it must outlive this object. Null means the system clock.
  const engine::WallClock* clock = nullptr;
  std::string session = NewSessionId();
  int fd = -1;
  std::uint64_t seq = 0;
  bool reportedFailure = false;
  std::mutex mutex;

  bool WriteAll(const std::string& line) {
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
      ssize_t n = write(fd, data, left);
      // A signal may interrupt the write before any byte is taken; the same bytes are tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    // Waits for the disk, so a line survives a crash once the call returns, at the price of
    // blocking the caller.
    return fdatasync(fd) == 0;
  }
};

JsonlAnalytics::JsonlAnalytics(std::string path, const engine::WallClock* clock)
    : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(path);
  impl_->clock = clock;
  // Reading is needed to look for the torn tail, and append mode puts each write at the current
  // end of the file.
  impl_->fd = open(impl_->path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (impl_->fd < 0) {
    engine::Log::Error("analytics: cannot open {}: {}; analytics are dropped", impl_->path,
                       std::strerror(errno));
    return;
  }
  CutTornTail(impl_->fd);
}

JsonlAnalytics::~JsonlAnalytics() {
  // Lines are not buffered here, so there is nothing to flush.
  if (impl_->fd >= 0) close(impl_->fd);
}

const std::string& JsonlAnalytics::path() const {
  return impl_->path;
}
const std::string& JsonlAnalytics::session() const {
  return impl_->session;
}
bool JsonlAnalytics::writable() const {
  return impl_->fd >= 0;
}

void JsonlAnalytics::Append(std::string_view kind, nlohmann::json&& fields) {
  // Held through the write, so lines from several threads neither mix nor land out of seq order.
  std::lock_guard lock(impl_->mutex);
  if (impl_->fd < 0) return;
  engine::DateTime now = impl_->clock ? impl_->clock->Now() : engine::WallClock().Now();
  // Ordered: time, session, seq and kind lead every line, the call's fields follow.
  nlohmann::ordered_json line = {
      {"time", now.ToString()}, {"session", impl_->session}, {"seq", ++impl_->seq}, {"kind", kind}};
  // A field called time, session, seq or kind would replace the leading value. The fields arrive
  // sorted by key, because plain json keeps its keys in order.
  for (auto& [key, value] : fields.items()) line[key] = std::move(value);
  // Outside text (names, labels) may hold any bytes: replace what is not UTF-8.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text += '\n';
  // Only the first failure is logged, to keep a full disk from flooding the log; later calls still
  // try to write.
  if (!impl_->WriteAll(text) && !impl_->reportedFailure) {
    impl_->reportedFailure = true;
    engine::Log::Error("analytics: cannot write {}: {}", impl_->path, std::strerror(errno));
  }
}

void JsonlAnalytics::Start(std::string_view appKey, std::string_view channel) {
  Append("start", {{"appKey", MaskKey(appKey)}, {"channel", channel}});
}
void JsonlAnalytics::ProfileSignIn(std::string_view userId) {
  Append("profileSignIn", {{"user", userId}});
}
void JsonlAnalytics::SetLogEnabled(bool enabled) {
  Append("setLogEnabled", {{"enabled", enabled}});
}
void JsonlAnalytics::SetEncryptEnabled(bool enabled) {
  Append("setEncryptEnabled", {{"enabled", enabled}});
}
void JsonlAnalytics::PageBegin(std::string_view page) {
  Append("pageBegin", {{"page", page}});
}
void JsonlAnalytics::PageEnd(std::string_view page) {
  Append("pageEnd", {{"page", page}});
}
void JsonlAnalytics::StartLevel(std::string_view level) {
  Append("startLevel", {{"level", level}});
}
void JsonlAnalytics::FinishLevel(std::string_view level) {
  Append("finishLevel", {{"level", level}});
}
void JsonlAnalytics::FailLevel(std::string_view level) {
  Append("failLevel", {{"level", level}});
}
void JsonlAnalytics::Event(std::string_view eventId, std::string_view label) {
  Append("event", {{"id", eventId}, {"label", label}});
}
void JsonlAnalytics::Use(std::string_view item, int amount, double price) {
  Append("use", {{"item", item}, {"amount", amount}, {"price", price}});
}

// The offset lets a caller read only what was added after a known file size. A file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> JsonlAnalytics::ReadLines(const std::string& path,
                                                      std::uintmax_t offset) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path, std::ios::binary);
  if (!in) return lines;
  in.seekg(static_cast<std::streamoff>(offset));
  std::string line;
  while (std::getline(in, line)) {
    // Parsing without exceptions marks a bad line as discarded, so a torn line is skipped and
    // reading goes on. Valid JSON that is not an object, such as 42, is skipped too.
    nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) lines.push_back(std::move(parsed));
  }
  return lines;
}

}  // namespace platform
