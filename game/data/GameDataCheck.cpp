/*
 * Loads seven data sheets, then checks the references between them and against the car and rival
 * templates in the scope. Every fault is appended to one list, which is returned; an empty list
 * means nothing was found. Loading comes first because the later checks need several sheets at
 * once, and the text ids are gathered before any sheet that refers to them. A sheet that could not
 * be loaded has its own checks skipped, and lookups into it are skipped too, so one missing file
 * does not produce an error for each reference.
 */
#include "game/data/GameDataCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/resources/Resources.h"
#include "game/data/AiCarInfoConfigSheet.h"
#include "game/data/AiCarNameSheet.h"
#include "game/data/CarInfoConfigSheet.h"
#include "game/data/DynamicLanguageSheet.h"
#include "game/data/GameMode.h"
#include "game/data/GoodsInfoConfigSheet.h"
#include "game/data/MapInfoConfigSheet.h"
#include "game/data/PlayerConfigSheet.h"
#include "game/data/SheetReader.h"

namespace game {

namespace {

// The most rivals a grid holds: start points 0..6 (the player takes point 7).
constexpr int kMaxRivals = 7;

// The reader writes its faults straight into errors. The present flag separates a sheet whose rows
// could not be found from one that has zero rows: both return an empty vector, but only the second
// is reported as empty by the checks in Run.
template <typename Row>
std::vector<Row> LoadRows(engine::Resources& resources, std::vector<std::string>& errors,
                          bool& present) {
  std::string name = std::string("data/") + Row::kLoadName;
  auto document = resources.LoadJson(name);
  SheetReader reader(name + ".json", &errors);
  present = reader.Rows(document.get(), Row::kRowsField) != nullptr;
  if (!present) return {};
  return ReadSheet<Row>(document.get(), reader);
}

// Gives the same path that LoadRows hands to its reader, so both kinds of message name a sheet
// alike.
std::string File(const char* loadName) {
  return fmt::format("data/{}.json", loadName);
}

// Formats faults of one sheet and appends them to the shared list. It holds a reference to that
// list, so a temporary Checker is enough for a single message.
class Checker {
 public:
  Checker(std::vector<std::string>& errors, std::string file, const char* rowsField)
      : errors_(errors), file_(std::move(file)), rowsField_(rowsField) {}
  // Row numbers are zero-based indexes into the loaded vector.
  void Row(std::size_t row, std::string_view field, std::string message) {
    errors_.push_back(fmt::format("{}: {} row {}: {}: {}", file_, rowsField_, row, field, message));
  }
  void File(std::string message) { errors_.push_back(fmt::format("{}: {}", file_, message)); }

 private:
  std::vector<std::string>& errors_;
  std::string file_;
  const char* rowsField_;
};

}  // namespace

std::vector<std::string> GameDataCheck::Run(engine::Resources& resources,
                                            const GameDataScope& scope) {
  std::vector<std::string> errors;
  // Left unset here because LoadRows assigns its flag on every path before Run reads it.
  bool playerOk, carsOk, goodsOk, mapsOk, aiOk, textsOk, namesOk;
  auto players = LoadRows<PlayerConfigSheet>(resources, errors, playerOk);
  auto cars = LoadRows<CarInfoConfigSheet>(resources, errors, carsOk);
  auto goods = LoadRows<GoodsInfoConfigSheet>(resources, errors, goodsOk);
  auto maps = LoadRows<MapInfoConfigSheet>(resources, errors, mapsOk);
  auto ais = LoadRows<AiCarInfoConfigSheet>(resources, errors, aiOk);
  auto texts = LoadRows<DynamicLanguageSheet>(resources, errors, textsOk);
  auto names = LoadRows<AiCarNameSheet>(resources, errors, namesOk);

  // Text ids, for the references below.
  std::set<int> textIds;
  if (textsOk) {
    Checker c(errors, File(DynamicLanguageSheet::kLoadName), DynamicLanguageSheet::kRowsField);
    // The insert reports false for an id already in the set, so the second and later rows with the
    // same id are named, not the first.
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (!textIds.insert(texts[i].languageKey).second)
        c.Row(i, "languageKey", fmt::format("text id {} appears twice", texts[i].languageKey));
  }
  // Without the text sheet the id set is empty and every reference would look broken, hence the
  // textsOk test.
  auto checkText = [&](Checker& c, std::size_t row, std::string_view field, int id) {
    if (textsOk && !textIds.count(id))
      c.Row(row, field, fmt::format("text id {} has no row in the dynamic-language sheet", id));
  };

  if (playerOk && players.empty()) {
    Checker(errors, File(PlayerConfigSheet::kLoadName), PlayerConfigSheet::kRowsField)
        .File("the player sheet needs row 0 (the new player's wallet)");
  }

  if (carsOk) {
    Checker c(errors, File(CarInfoConfigSheet::kLoadName), CarInfoConfigSheet::kRowsField);
    // Counts rows under the id as written, including ids outside the scope. Negative ids are not
    // reported here, as reading the row already does that.
    std::map<int, int> rowsPerCar;
    for (std::size_t i = 0; i < cars.size(); ++i) {
      ++rowsPerCar[cars[i].carid];
      if (cars[i].carid >= scope.carCount)
        c.Row(i, "carid",
              fmt::format("car {} has no car template (the game context has {})", cars[i].carid,
                          scope.carCount));
    }
    // The opposite direction of the check above: with 3 templates and rows for cars 0 and 2 only,
    // car 1 is reported. It is a sheet-level fault because there is no row to point to.
    for (int car = 0; car < scope.carCount; ++car)
      if (!rowsPerCar.count(car))
        c.File(fmt::format("car {} (a car template of the game context) has no rows", car));
  }

  if (goodsOk) {
    Checker c(errors, File(GoodsInfoConfigSheet::kLoadName), GoodsInfoConfigSheet::kRowsField);
    for (std::size_t i = 0; i < goods.size(); ++i) {
      const auto& g = goods[i];
      if (g.id != static_cast<int>(i))
        c.Row(i, "id", fmt::format("is {}, but a good's id is its row index {}", g.id, i));
      for (std::size_t k = 0; k < g.carids.size(); ++k) {
        int car = g.carids[k];
        // A -1 is accepted only as the first entry; the same value at entry 1 or later falls
        // through and is reported.
        if (car == -1 && k == 0) continue;
        if (car < 0 || car >= scope.carCount)
          c.Row(i, "carids", fmt::format("entry {} ({}) is not a car id", k, car));
      }
      checkText(c, i, "des", g.des);
    }
  }

  if (mapsOk) {
    Checker c(errors, File(MapInfoConfigSheet::kLoadName), MapInfoConfigSheet::kRowsField);
    if (maps.empty()) c.File("the map sheet has no maps");
    int previous = -1;
    for (std::size_t i = 0; i < maps.size(); ++i) {
      const auto& m = maps[i];
      // True when the next row has another episode id or there is no next row; the size test must
      // come first to keep maps[i + 1] in range. With episode ids 0, 0, 1, rows 1 and 2 are the
      // last ones.
      bool lastOfEpisode = i + 1 == maps.size() || maps[i + 1].episodeid != m.episodeid;
      if (i == 0 && m.episodeid != 0)
        c.Row(i, "episodeid", "the first map must belong to episode 0");
      else if (i > 0 && m.episodeid != previous && m.episodeid != previous + 1)
        c.Row(i, "episodeid",
              fmt::format("is {} after {}: episodes must run upwards from 0 without gaps",
                          m.episodeid, previous));
      // Updated even after a fault, so the next row is compared with the id actually written and
      // one gap is not reported again on each following row.
      previous = m.episodeid;
      // Together with the next check this allows exactly one exam row per run of equal episode
      // ids, placed at its end.
      if (lastOfEpisode && !m.isexam)
        c.Row(i, "isexam",
              fmt::format("episode {} must end with its exam row, and this row is its last",
                          m.episodeid));
      if (m.isexam && !lastOfEpisode)
        c.Row(i, "isexam",
              fmt::format("the exam of episode {} must be the episode's last row", m.episodeid));
      // The exam flag and the mode must agree in both directions; the message is chosen by which
      // of the two claims the exam.
      if (m.isexam != (m.mode == static_cast<int>(GameMode::Exam)))
        c.Row(i, "mode",
              m.isexam ? "an exam row must use mode 3 (Exam)"
                       : "mode 3 (Exam) is only for exam rows");
      if (static_cast<int>(m.aiInfoId.size()) > kMaxRivals)
        c.Row(i, "aiInfoId",
              fmt::format("{} rivals, but a grid holds at most {}", m.aiInfoId.size(), kMaxRivals));
      if (m.mode == static_cast<int>(GameMode::WeedOut) && m.aiInfoId.empty())
        c.Row(i, "aiInfoId", "an elimination race needs rivals");
      for (std::size_t k = 0; k < m.aiInfoId.size(); ++k) {
        int ai = m.aiInfoId[k];
        // An AI id is a row index, so with 5 AI rows the valid ids are 0 to 4.
        if (aiOk && (ai < 0 || ai >= static_cast<int>(ais.size())))
          c.Row(i, "aiInfoId",
                fmt::format("entry {} ({}) is not a row of the AI sheet ({} rows)", k, ai,
                            ais.size()));
      }
      // Compares the rival count of this one map with the number of names, so different maps may
      // share names.
      if (namesOk && m.aiInfoId.size() > names.size())
        c.Row(i, "aiInfoId",
              fmt::format("{} rivals, but the AI-name sheet has only {} names", m.aiInfoId.size(),
                          names.size()));
      // The upper bound is at least 1, so car 0, the field's default, passes even when the scope
      // has no cars.
      if (m.advice_car < 0 || m.advice_car >= std::max(scope.carCount, 1))
        c.Row(i, "advice_car", fmt::format("{} is not a car id", m.advice_car));
      checkText(c, i, "episode_name", m.episode_name);
      checkText(c, i, "level_name", m.level_name);
      checkText(c, i, "desc", m.desc);
      for (int id : m.exam_des) checkText(c, i, "exam_des", id);
    }
  }

  if (aiOk) {
    Checker c(errors, File(AiCarInfoConfigSheet::kLoadName), AiCarInfoConfigSheet::kRowsField);
    // Copied into a set so each row needs one lookup. Empty names are skipped below because
    // reading the row already reports them.
    std::set<std::string> known(scope.aiCarNames.begin(), scope.aiCarNames.end());
    for (std::size_t i = 0; i < ais.size(); ++i)
      if (!ais[i].carname.empty() && !known.count(ais[i].carname))
        c.Row(i, "carname",
              fmt::format("\"{}\" is not the name of a rival template of the game context",
                          ais[i].carname));
  }

  if (namesOk && names.empty()) {
    Checker(errors, File(AiCarNameSheet::kLoadName), AiCarNameSheet::kRowsField)
        .File("the AI-name sheet has no names");
  }
  return errors;
}

}  // namespace game
