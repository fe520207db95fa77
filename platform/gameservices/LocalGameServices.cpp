/*
 * Settles a sign-in one tick after it is asked for, and keeps scores and achievement progress in
 * SQLite. Initialize only raises signingIn_; the next Tick, reached through BeginFrame, opens the
 * database, sets signedIn_ and sends the login event. Reports are refused until then. The read
 * methods need an open database but no sign-in, so they still answer after SignOut.
 */
#include "platform/gameservices/LocalGameServices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/storage/Database.h"

namespace platform {
namespace {

// The key (board, player) is the conflict target of SubmitScore, which relies on it to keep one
// row per player and board.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores("
    " board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,"
    " PRIMARY KEY(board, player));"
    "CREATE TABLE IF NOT EXISTS achievements("
    " id TEXT PRIMARY KEY, progress REAL NOT NULL, unlocked INTEGER NOT NULL);";

}  // namespace

struct LocalGameServices::Store {
  std::unique_ptr<Database> db;
};

LocalGameServices::LocalGameServices(Options options)
    : options_(std::move(options)), store_(std::make_unique<Store>()) {}

LocalGameServices::~LocalGameServices() = default;

// The database stays open across sign-outs. A failed open leaves db null, so the next sign-in
// tries again.
bool LocalGameServices::OpenDatabase() {
  if (store_->db) return true;
  std::string error;
  store_->db = Database::Open(options_.databasePath, kSchema, error);
  if (!store_->db)
    engine::Log::Error("game services: cannot open {}: {}", options_.databasePath, error);
  return store_->db != nullptr;
}

void LocalGameServices::Initialize() {
  if (signedIn_ || signingIn_) return;
  signingIn_ = true;
}

void LocalGameServices::SignOut() {
  signedIn_ = false;
  // This also cancels a sign-in under way: Tick then finds nothing to do and sends no event.
  signingIn_ = false;
  screen_ = Screen::None;
}

void LocalGameServices::Tick() {
  if (!signingIn_) return;
  // Cleared before the event goes out, so a listener that calls Initialize after a failure starts
  // a new sign-in for a later Tick.
  signingIn_ = false;
  // Scores that cannot be kept make a failed sign-in, not a silent loss.
  signedIn_ = options_.loginSucceeds && OpenDatabase();
  engine::Log::Info("game services: sign-in {} ({})", signedIn_ ? "succeeded" : "failed",
                    options_.playerName);
  NotifyLogin(signedIn_);
}

void LocalGameServices::BeginFrame(engine::World&) {
  Tick();
}

bool LocalGameServices::SubmitScore(std::string_view leaderboard, long long score) {
  if (!signedIn_ || !store_->db || leaderboard.empty()) return false;
  // The upsert keeps the higher score: with 500 stored, a report of 300 leaves 500 and one of 700
  // replaces it.
  auto q = store_->db->Prepare(
      "INSERT INTO scores(board, player, score) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(board, player) DO UPDATE SET score=max(score, excluded.score)");
  q.Bind(1, leaderboard).Bind(2, options_.playerName).Bind(3, std::int64_t(score));
  return q.Run();
}

bool LocalGameServices::SubmitProgress(std::string_view achievement, double progress) {
  // An infinite progress would win every later max() and could not be lowered again.
  if (!signedIn_ || !store_->db || achievement.empty() || !std::isfinite(progress)) return false;
  auto q = store_->db->Prepare(
      "INSERT INTO achievements(id, progress, unlocked) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(id) DO UPDATE SET progress=max(progress, excluded.progress), "
      "unlocked=max(unlocked, excluded.unlocked)");
  // A report of 0.0 stores a locked row; 0.25 unlocks it, and max() keeps it unlocked if 0.0 is
  // reported later.
  q.Bind(1, achievement).Bind(2, progress).Bind(3, std::int64_t(progress > 0.0 ? 1 : 0));
  return q.Run();
}

void LocalGameServices::ReportScore(std::string_view leaderboard, long long score) {
  SubmitScore(leaderboard, score);
}

void LocalGameServices::ReportAchievement(std::string_view achievement, double progress) {
  SubmitProgress(achievement, progress);
}

void LocalGameServices::ShowLeaderboard() {
  if (!signedIn_) {
    engine::Log::Info("game services: the leaderboards need a sign-in");
    return;
  }
  screen_ = Screen::Leaderboards;
}

void LocalGameServices::ShowAchievements() {
  if (!signedIn_) {
    engine::Log::Info("game services: the achievements need a sign-in");
    return;
  }
  screen_ = Screen::Achievements;
}

// Boards from the settings come first, in their order, then the others by id. Without a database
// the configured boards are returned with no scores.
std::vector<LocalGameServices::Board> LocalGameServices::Leaderboards(int rows) const {
  std::vector<Board> boards;
  for (const auto& info : options_.leaderboards) boards.push_back({info, {}});
  if (!store_->db) return boards;
  {
    // Boards that hold scores but are not in the settings are still shown, by id.
    auto q = store_->db->Prepare("SELECT DISTINCT board FROM scores ORDER BY board");
    while (q.Next()) {
      std::string id = q.Text(0);
      bool known = std::any_of(boards.begin(), boards.end(),
                               [&](const Board& b) { return b.info.id == id; });
      if (!known) boards.push_back({{id, id}, {}});
    }
  }
  for (auto& board : boards) {
    auto q = store_->db->Prepare(
        "SELECT player, score FROM scores WHERE board=?1 ORDER BY score DESC, player LIMIT ?2");
    q.Bind(1, board.info.id).Bind(2, std::int64_t(rows));
    // Ranks count rows, so ties get different ranks in order of player name: scores 900, 700 and
    // 700 rank 1, 2 and 3.
    int rank = 0;
    while (q.Next()) board.scores.push_back({++rank, q.Text(0), q.Int(1)});
  }
  return boards;
}

std::vector<LocalGameServices::Achievement> LocalGameServices::Achievements() const {
  std::vector<Achievement> list;
  for (const auto& info : options_.achievements) list.push_back({info, 0.0, false});
  if (!store_->db) return list;
  auto q = store_->db->Prepare("SELECT id, progress, unlocked FROM achievements ORDER BY id");
  while (q.Next()) {
    std::string id = q.Text(0);
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Achievement& a) { return a.info.id == id; });
    if (it == list.end()) {
      list.push_back({{id, id}, 0.0, false});
      // The push_back may have moved the list's storage, so the iterator is taken afresh.
      it = list.end() - 1;
    }
    it->progress = q.Real(1);
    it->unlocked = q.Int(2) != 0;
  }
  return list;
}

// Gives the configured player's score; nullopt means no open database or no row for that board.
std::optional<long long> LocalGameServices::BestScore(std::string_view leaderboard) const {
  if (!store_->db) return std::nullopt;
  auto q = store_->db->Prepare("SELECT score FROM scores WHERE board=?1 AND player=?2");
  q.Bind(1, leaderboard).Bind(2, options_.playerName);
  if (!q.Next()) return std::nullopt;
  return q.Int(0);
}

}  // namespace platform
