#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Key-value preferences on one SQLite file (prefs.db):
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')),
//         value NOT NULL)
// WAL journal, synchronous=FULL, one committed transaction per set: a set that returned with
// the save writable survives a crash. A read of a key stored under another kind returns the
// default, as a missing key does.
//
// Damage (bad bytes) and trouble (a full disk, an I/O error, another program's lock, a
// permission) are told apart. A damaged file is moved aside and the newest sound backup
// restored (or a fresh file made). Trouble never moves or overwrites anything: the save is
// read as it is, changes wait in memory (reads see them) and Retry writes them once it can.
// A save that cannot even be read is never written over in that run. Two backup generations
// (prefs.db.bak, prefs.db.bak2) are refreshed at each clean start, only from a save that
// passed the full integrity check; every recovery step is a synced copy and a rename, so a
// kill at any instant leaves the old save or the restored one.
class Prefs {
 public:
  // Opens (creating, recovering) `<dataDir>/prefs.db`. Never fails.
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
  // Writes what is waiting, then checkpoints the WAL into the main file.
  void Flush();

  // Makes the sets and deletes up to the matching EndBatch one committed transaction: after
  // a crash either all of them are in the file or none is (a grant and its receipt). Batches
  // nest; the outermost EndBatch commits, and it returns true only when the batch is on disk.
  // When it is not (logged): with Drop nothing of the batch is kept, in memory either, so
  // memory and disk agree and the caller undoes what it showed (a purchase that must come
  // again); with Keep the batch waits in memory, whole, to be written by Retry (a reward
  // already shown). Main thread only.
  enum class OnFailure { Drop, Keep };
  void BeginBatch();
  bool EndBatch(OnFailure onFailure = OnFailure::Drop);

  // Tries again to write what is waiting (and to reach a save that was out of reach). Cheap
  // when nothing waits; never blocks for long (a short lock timeout).
  void Retry();
  // True when changes reach the disk: the file is open for writing and nothing waits.
  bool saved() const;
  // False when the save could not be read at all this run: nothing is written over it.
  bool writable() const;

  const std::string& path() const;
  // True when the file had to be recovered at open (moved aside, backup or fresh file).
  bool recovered() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
