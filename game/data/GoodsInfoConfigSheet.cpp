/*
 * Reads one goods row field by field and reports faults to the SheetReader without stopping, so a
 * single pass can collect several faults from the same row. Checks on one field sit beside its
 * read, and the rule joining two fields comes last.
 */
#include "game/data/GoodsInfoConfigSheet.h"

#include "game/data/SheetReader.h"

namespace game {

void GoodsInfoConfigSheet::Read(const nlohmann::json& row, SheetReader& r,
                                GoodsInfoConfigSheet& out) {
  r.Read(row, "id", out.id);
  r.Read(row, "good_type", out.good_type);
  // The range is tested only when the read succeeded, so a failed read does not also draw a range
  // error. A page of 4 is reported but stays in `out`.
  if (r.Read(row, "page", out.page) && (out.page < 0 || out.page > 3))
    r.Error("page", "must be 0 (coins), 1 (diamonds), 2 (nitro) or 3 (gift packs)");
  r.Read(row, "itemName", out.itemName);
  r.Read(row, "money", out.money);
  r.Read(row, "discount", out.discount);
  r.Read(row, "cost", out.cost);
  if (r.Read(row, "picid", out.picid) && out.picid < 0) r.Error("picid", "must not be negative");
  if (r.Read(row, "price", out.price) && out.price < 0) r.Error("price", "must not be negative");
  if (r.Read(row, "coinsnum", out.coinsnum) && out.coinsnum < 0)
    r.Error("coinsnum", "must not be negative");
  if (r.Read(row, "diamondnum", out.diamondnum) && out.diamondnum < 0)
    r.Error("diamondnum", "must not be negative");
  r.Read(row, "carids", out.carids);
  if (r.Read(row, "nosnum", out.nosnum) && out.nosnum < 0)
    r.Error("nosnum", "must not be negative");
  r.Read(row, "removeads", out.removeads);
  r.Read(row, "rebuy", out.rebuy);
  r.Read(row, "des", out.des);
  r.Read(row, "temp", out.temp);
  if (out.good_type == 2 && out.itemName.empty())
    r.Error("itemName", "a store product needs its product id");
}

}  // namespace game
