/*
 * Makes storage operations fail on demand according to one armed rule. Install puts a pass-through
 * VFS in front of SQLite's default one; its methods ask Decide, then either return an SQLite error
 * or forward the call. Direct file code asks through Check and gets errno values instead. Both
 * routes share one mutex-guarded state and one counter. A connection picks its VFS when it opens,
 * so Install has to run before the opens it should affect.
 */
#include "engine/sqlite/StorageFaults.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <string>

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::optional<StorageFaults::Rule> rule;
  int seen = 0;      // operations of the rule's kind counted since Set
  int failures = 0;  // operations failed by the rule
};

// Built on first use, so it is ready even for a call made during static initialisation.
State& TheState() {
  static State state;
  return state;
}

// Whether this operation fails, and how. Counts it against the armed rule.
std::optional<StorageFaults::Error> Decide(StorageFaults::Op op, const char* path) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  if (!s.rule || s.rule->op != op) return std::nullopt;
  // An empty filter matches every path. A file without a name, such as an SQLite temporary,
  // matches only an empty filter.
  if (!s.rule->pathContains.empty() &&
      (!path || std::string_view(path).find(s.rule->pathContains) == std::string_view::npos))
    return std::nullopt;
  // Only operations that passed both filters count. With nth = 3 the first two succeed and the
  // third fails; the fourth and later ones fail only if the rule is sticky.
  ++s.seen;
  if (s.seen < s.rule->nth || (s.seen > s.rule->nth && !s.rule->sticky)) return std::nullopt;
  ++s.failures;
  // Ends the process at once, with no destructors, exit handlers or stdio flushing, much as a kill
  // would.
  if (s.rule->error == StorageFaults::Error::Crash) _exit(9);
  return s.rule->error;
}

// Translates a fault for SQLite. Full, Busy and most Permission faults ignore the operation, while
// an I/O error takes the code of the step that failed. SqliteFile::Classify turns each of these
// codes into Unavailable, not Damaged.
int SqliteCode(StorageFaults::Op op, StorageFaults::Error error) {
  using E = StorageFaults::Error;
  using O = StorageFaults::Op;
  switch (error) {
    case E::Full:
      return SQLITE_FULL;
    case E::Busy:
      return SQLITE_BUSY;
    case E::Permission:
      return op == O::Open ? SQLITE_CANTOPEN : SQLITE_READONLY;
    case E::IoError:
    // Decide has already ended the process for Crash; the case only completes the switch.
    case E::Crash:
      break;
  }
  switch (op) {
    case O::Write:
      return SQLITE_IOERR_WRITE;
    case O::Sync:
      return SQLITE_IOERR_FSYNC;
    case O::Lock:
      return SQLITE_IOERR_LOCK;
    default:
      return SQLITE_IOERR;
  }
}

// ---- the pass-through VFS

sqlite3_vfs* g_real = nullptr;
// SQLite keeps a pointer to this after registration, so it must live as long as the process.
sqlite3_vfs g_shim;

// Our file header, followed in the same allocation by the real VFS's file.
struct ShimFile {
  // Must stay the first member: SQLite hands back a sqlite3_file pointer, which is cast to
  // ShimFile.
  sqlite3_file base;
  sqlite3_file* real;
  // Borrowed from SQLite, which keeps the name valid until the file is closed; null for unnamed
  // temporary files.
  const char* path;
};

sqlite3_file* Real(sqlite3_file* f) {
  return reinterpret_cast<ShimFile*>(f)->real;
}
const char* PathOf(sqlite3_file* f) {
  return reinterpret_cast<ShimFile*>(f)->path;
}

int Fails(StorageFaults::Op op, sqlite3_file* f) {
  std::optional<StorageFaults::Error> e = Decide(op, PathOf(f));
  return e ? SqliteCode(op, *e) : SQLITE_OK;
}

int ShimClose(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int ShimRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
  return Real(f)->pMethods->xRead(Real(f), buf, n, off);
}
int ShimWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
  if (int rc = Fails(StorageFaults::Op::Write, f)) return rc;
  return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
}
int ShimTruncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int ShimSync(sqlite3_file* f, int flags) {
  if (int rc = Fails(StorageFaults::Op::Sync, f)) return rc;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int ShimFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int ShimLock(sqlite3_file* f, int level) {
  // Shared locks, which readers take, pass without being counted; only the levels a writer needs
  // can fail.
  if (level >= SQLITE_LOCK_RESERVED)
    if (int rc = Fails(StorageFaults::Op::Lock, f)) return rc;
  return Real(f)->pMethods->xLock(Real(f), level);
}
int ShimUnlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int ShimCheckReserved(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int ShimFileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int ShimSectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int ShimDevice(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShimShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  // The VFS makes the -shm itself, not through xOpen: its failure to open is injected here.
  if (const char* path = PathOf(f)) {
    // For "save.db" the name checked is "save.db-shm", so a filter on "-shm" can single out this
    // step.
    const std::string shm = std::string(path) + "-shm";
    if (std::optional<StorageFaults::Error> e = Decide(StorageFaults::Op::Open, shm.c_str()))
      return *e == StorageFaults::Error::Full ? SQLITE_FULL : SQLITE_IOERR_SHMOPEN;
  }
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
// Unlocks, shared locks and other slots are forwarded uncounted. An injected I/O error keeps its
// own code; any other fault looks like a writer holding the lock.
int ShimShmLock(sqlite3_file* f, int offset, int n, int flags) {
  // Slot 0 is the WAL's write lock: another program's writer holds it, readers never need it.
  if ((flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE) && offset == 0)
    if (int rc = Fails(StorageFaults::Op::Lock, f))
      return rc == SQLITE_IOERR_LOCK ? rc : SQLITE_BUSY;
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShimShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShimShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int ShimFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), off, n, out);
}
int ShimUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
  return Real(f)->pMethods->xUnfetch(Real(f), off, p);
}

// The leading 3 is the interface version, which tells SQLite that the shared-memory and fetch
// entries are present. The entries are positional, so their order must match sqlite3_io_methods.
const sqlite3_io_methods kShimMethods = {
    3,
    ShimClose,
    ShimRead,
    ShimWrite,
    ShimTruncate,
    ShimSync,
    ShimFileSize,
    ShimLock,
    ShimUnlock,
    ShimCheckReserved,
    ShimFileControl,
    ShimSectorSize,
    ShimDevice,
    ShimShmMap,
    ShimShmLock,
    ShimShmBarrier,
    ShimShmUnmap,
    ShimFetch,
    ShimUnfetch,
};

int ShimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  ShimFile* shim = reinterpret_cast<ShimFile*>(f);
  // SQLite calls xClose only when pMethods is set, so an injected failure leaves nothing to close.
  shim->base.pMethods = nullptr;
  // The real file begins right after the header, in the extra room that Install requests through
  // szOsFile.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  shim->path = name;
  if (std::optional<StorageFaults::Error> e = Decide(StorageFaults::Op::Open, name))
    return SqliteCode(StorageFaults::Op::Open, *e);
  int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
  // Tests pMethods rather than rc: the real VFS may set it even when its open fails, and SQLite
  // then still calls xClose, which has to be forwarded.
  if (shim->real->pMethods) shim->base.pMethods = &kShimMethods;
  return rc;
}

int ShimDelete(sqlite3_vfs*, const char* name, int syncDir) {
  // The real VFS receives its own pointer, not the shim's.
  return g_real->xDelete(g_real, name, syncDir);
}
int ShimAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return g_real->xAccess(g_real, name, flags, out);
}
int ShimFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_real->xFullPathname(g_real, name, n, out);
}

}  // namespace

void StorageFaults::Install() {
  static std::once_flag once;
  // A second run would find the shim as the default VFS and make it forward to itself.
  std::call_once(once, [] {
    // Registers the built-in VFSes, so that the lookup below has a default to find.
    sqlite3_initialize();
    g_real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real VFS's limits, private data and the methods not replaced below.
    g_shim = *g_real;
    // SQLite allocates this many bytes per open file: a 24-byte header before a 120-byte real file
    // would need 144.
    g_shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_real->szOsFile;
    g_shim.pNext = nullptr;
    g_shim.zName = "ns-faults";
    g_shim.xOpen = ShimOpen;
    g_shim.xDelete = ShimDelete;
    g_shim.xAccess = ShimAccess;
    g_shim.xFullPathname = ShimFullPathname;
    // The 1 makes it the default, so opens that name no VFS, as in SqliteFile, pass through it.
    sqlite3_vfs_register(&g_shim, 1);
  });
}

// Replaces any earlier rule and restarts the count, so nth is relative to this call.
void StorageFaults::Set(const Rule& rule) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.rule = rule;
  s.seen = 0;
  s.failures = 0;
}

void StorageFaults::Clear() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.rule.reset();
  // The failure count stays, so Failures can still be read after disarming, until the next Set.
  s.seen = 0;
}

int StorageFaults::Failures() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  return s.failures;
}

// Counts as one operation against the rule, just like a VFS call, so each call can use up the nth
// slot.
int StorageFaults::Check(Op op, const std::string& path) {
  std::optional<Error> e = Decide(op, path.c_str());
  if (!e) return 0;
  switch (*e) {
    case Error::Full:
      return ENOSPC;
    case Error::Busy:
      return EBUSY;
    case Error::Permission:
      return EACCES;
    case Error::IoError:
    case Error::Crash:
      break;
  }
  return EIO;
}

}  // namespace engine
