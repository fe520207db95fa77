/*
 * Reads one map row and reports faults to the SheetReader while carrying on with the remaining
 * fields. Rules that need a single field are tested right after its read; the time-limit rule
 * needs two and comes at the end.
 */
#include "game/data/MapInfoConfigSheet.h"

#include "game/data/GameMode.h"
#include "game/data/SheetReader.h"

namespace game {

void MapInfoConfigSheet::Read(const nlohmann::json& row, SheetReader& r, MapInfoConfigSheet& out) {
  if (r.Read(row, "episodeid", out.episodeid) && out.episodeid < 0)
    r.Error("episodeid", "must not be negative");
  r.Read(row, "episode_name", out.episode_name);
  r.Read(row, "isexam", out.isexam);
  // Only the amount, element 1, is tested here; element 0 is the currency code.
  if (r.Read(row, "exam_cost", out.exam_cost) && out.exam_cost[1] < 0)
    r.Error("exam_cost", "the entry price must not be negative");
  r.Read(row, "level_name", out.level_name);
  r.Read(row, "scene_name", out.scene_name);
  r.Read(row, "exam_des", out.exam_des);
  r.Read(row, "desc", out.desc);
  if (r.Read(row, "mode", out.mode) && (out.mode < 0 || out.mode >= kGameModeCount))
    r.Error("mode", "must be 0 (Classics), 1 (LimitTime), 2 (WeedOut) or 3 (Exam)");
  // Written as a negated comparison so that NaN is rejected too; `passtimer < 0` would let it
  // through.
  if (r.Read(row, "passtimer", out.passtimer) && !(out.passtimer >= 0.f))
    r.Error("passtimer", "must not be negative");
  if (r.Read(row, "sceneid", out.sceneid) && out.sceneid < 0)
    r.Error("sceneid", "must not be negative");
  if (r.Read(row, "levelindex", out.levelindex) && out.levelindex < 0)
    r.Error("levelindex", "must not be negative");
  r.Read(row, "busNum", out.busNum);
  r.Read(row, "copNum", out.copNum);
  r.Read(row, "limitCar", out.limitCar);
  if (r.Read(row, "lap", out.lap) && out.lap < 1) r.Error("lap", "a race needs at least 1 lap");
  if (r.Read(row, "first_price", out.first_price) && out.first_price < 0)
    r.Error("first_price", "must not be negative");
  // Each negative award adds its own error, so {100, -1, -5} reports two.
  if (r.Read(row, "price", out.price))
    for (int award : out.price)
      if (award < 0) r.Error("price", "awards must not be negative");
  if (r.Read(row, "record", out.record) && out.record < 0)
    r.Error("record", "must not be negative");
  r.Read(row, "advice_car", out.advice_car);
  r.Read(row, "level_unlock_price", out.level_unlock_price);
  r.Read(row, "aiInfoId", out.aiInfoId);
  // Must follow the reads of both fields. A passtimer of 0 passes the earlier test and is accepted
  // in other modes, but not in LimitTime.
  if (out.mode == static_cast<int>(GameMode::LimitTime) && !(out.passtimer > 0.f))
    r.Error("passtimer", "a time-limit race needs a time limit above 0");
}

}  // namespace game
