#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Key-value preferences on one SQLite file (prefs.db):
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')),
//         value NOT NULL)
// WAL journal, synchronous=FULL, one committed transaction per set: a set that returned
// survives a crash. A damaged file is moved aside, the last good backup restored (or a fresh
// file made), and the game goes on. A read of a key stored under another kind returns the
// default, as a missing key does.
class Prefs {
 public:
  // Opens (creating, recovering) `<dataDir>/prefs.db`. Never fails: with no usable file at
  // all, values live in memory for the run and the log says so.
  explicit Prefs(const std::string& dataDir);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  void SetFloat(std::string_view key, float value);
  // A missing string reads as `defaultValue` (empty unless given).
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every set is already durable; Flush checkpoints the WAL into the main file.
  void Flush();

  // Makes the sets and deletes up to the matching EndBatch one committed transaction: after
  // a crash either all of them are in the file or none is (a grant and its receipt). Batches
  // nest; the outermost EndBatch commits, and returns false (logged, nothing of the batch
  // kept) if the commit failed. Main thread only.
  void BeginBatch();
  bool EndBatch();

  const std::string& path() const;
  // True when the file had to be recovered at open (moved aside, backup or fresh file).
  bool recovered() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
