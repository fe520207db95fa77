/*
 * Reads typed fields from JSON rows and turns each problem into a message that names the file, row
 * and field. Rows finds the row array in a document, BeginRow sets the place that later messages
 * quote, and the Read functions check a value before they convert it. A failed read reports,
 * returns false and leaves the output untouched, so a caller can go on and collect several errors
 * in one pass.
 */
#include "game/data/SheetReader.h"

#include <fmt/format.h>

#include <limits>

namespace game {

namespace {
const char* TypeName(const nlohmann::json& v) {
  return v.type_name();
}

// Accepts whole numbers that fit an int. 3000000000 is refused for its size, and 3.0 because JSON
// parsing makes it a float.
bool IsInt(const nlohmann::json& v) {
  // Must come before the signed test: is_number_integer is also true for unsigned values, and one
  // above the int64 range would turn negative in that branch.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (v.is_number_integer()) {
    auto x = v.get<std::int64_t>();
    return x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
  }
  return false;
}
}  // namespace

SheetReader::SheetReader(std::string file, std::vector<std::string>* errors)
    : file_(std::move(file)), errors_(errors) {}

// Call this before reading a row's fields; until the next call, every Error quotes this place, for
// example "PlayerConfigs row 0".
void SheetReader::BeginRow(std::string_view rowsField, std::size_t index) {
  place_ = fmt::format("{} row {}", rowsField, index);
}

// For problems with the document as a whole, so no row is quoted.
void SheetReader::FileError(std::string_view message) {
  ++count_;
  if (errors_) errors_->push_back(fmt::format("{}: {}", file_, message));
}

void SheetReader::Error(std::string_view field, std::string_view message) {
  // Counted even when there is no list to write to, so failures still show in the count.
  ++count_;
  if (!errors_) return;
  // An empty field name means that the message concerns the whole row. With a name the text reads
  // like "x.json: PlayerConfigs row 0: defaultcoins: missing".
  if (field.empty())
    errors_->push_back(fmt::format("{}: {}: {}", file_, place_, message));
  else
    errors_->push_back(fmt::format("{}: {}: {}: {}", file_, place_, field, message));
}

// Checks from the outside in, since each step relies on the one before, and reports only the first
// problem. The result points into the document and is valid only while that lives; an empty array
// is a valid result, not an error.
const nlohmann::json* SheetReader::Rows(const nlohmann::json* document,
                                        std::string_view rowsField) {
  if (!document) {
    FileError("the data asset is missing or is not valid JSON");
    return nullptr;
  }
  if (!document->is_object()) {
    FileError("the data asset must be one object");
    return nullptr;
  }
  auto it = document->find(rowsField);
  if (it == document->end()) {
    FileError(fmt::format("no row array \"{}\"", rowsField));
    return nullptr;
  }
  if (!it->is_array()) {
    FileError(fmt::format("\"{}\" must be an array of rows", rowsField));
    return nullptr;
  }
  return &*it;
}

// Reports a missing field itself, so callers just return false on null. A field that is present
// but holds JSON null is found here and fails the caller's type check instead.
const nlohmann::json* SheetReader::Field(const nlohmann::json& row, std::string_view field) {
  auto it = row.find(field);
  if (it == row.end()) {
    Error(field, "missing");
    return nullptr;
  }
  return &*it;
}

// The range check comes before the conversion because get<int> would cut a larger number down
// without complaint.
bool SheetReader::Read(const nlohmann::json& row, std::string_view field, int& out) {
  const nlohmann::json* v = Field(row, field);
  if (!v) return false;
  if (!IsInt(*v)) {
    Error(field, fmt::format("must be a whole number, not {} {}", TypeName(*v), v->dump()));
    return false;
  }
  out = v->get<int>();
  return true;
}

bool SheetReader::Read(const nlohmann::json& row, std::string_view field, float& out) {
  const nlohmann::json* v = Field(row, field);
  if (!v) return false;
  // Whole numbers pass as well, so 3 reads as 3.0.
  if (!v->is_number()) {
    Error(field, fmt::format("must be a number, not {} {}", TypeName(*v), v->dump()));
    return false;
  }
  out = v->get<float>();
  return true;
}

bool SheetReader::Read(const nlohmann::json& row, std::string_view field, bool& out) {
  const nlohmann::json* v = Field(row, field);
  if (!v) return false;
  // Only JSON true and false pass; 0, 1 and "true" are refused.
  if (!v->is_boolean()) {
    Error(field, fmt::format("must be true or false, not {} {}", TypeName(*v), v->dump()));
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool SheetReader::Read(const nlohmann::json& row, std::string_view field, std::string& out) {
  const nlohmann::json* v = Field(row, field);
  if (!v) return false;
  // Numbers are not turned into text: 12 is refused, "12" is accepted.
  if (!v->is_string()) {
    Error(field, fmt::format("must be a string, not {} {}", TypeName(*v), v->dump()));
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool SheetReader::Read(const nlohmann::json& row, std::string_view field, std::vector<int>& out) {
  const nlohmann::json* v = Field(row, field);
  if (!v) return false;
  if (!v->is_array()) {
    Error(field, fmt::format("must be an array of whole numbers, not {}", TypeName(*v)));
    return false;
  }
  // Gathered in a local list so that a bad entry halfway leaves out unchanged. Any length is
  // accepted, and an empty array empties out.
  std::vector<int> values;
  for (std::size_t i = 0; i < v->size(); ++i) {
    if (!IsInt((*v)[i])) {
      Error(field, fmt::format("entry {} must be a whole number, not {}", i, (*v)[i].dump()));
      return false;
    }
    values.push_back((*v)[i].get<int>());
  }
  out = std::move(values);
  return true;
}

// Unlike the vector form, the length must be exactly n, and out must have room for n ints.
bool SheetReader::ReadInts(const nlohmann::json& row, std::string_view field, int* out,
                           std::size_t n) {
  const nlohmann::json* v = Field(row, field);
  if (!v) return false;
  if (!v->is_array() || v->size() != n) {
    Error(field, fmt::format("must be an array of {} whole numbers, not {}", n, v->dump()));
    return false;
  }
  // All entries are checked before the first is copied, so out is never left half filled: [1, 2,
  // "x"] changes nothing.
  for (std::size_t i = 0; i < n; ++i) {
    if (!IsInt((*v)[i])) {
      Error(field, fmt::format("entry {} must be a whole number, not {}", i, (*v)[i].dump()));
      return false;
    }
  }
  for (std::size_t i = 0; i < n; ++i) out[i] = (*v)[i].get<int>();
  return true;
}

// Works like ReadInts, with the same exact length and the same check before copying, but entries
// may be whole or fractional: [1, 2.5] is fine for n = 2.
bool SheetReader::ReadFloats(const nlohmann::json& row, std::string_view field, float* out,
                             std::size_t n) {
  const nlohmann::json* v = Field(row, field);
  if (!v) return false;
  if (!v->is_array() || v->size() != n) {
    Error(field, fmt::format("must be an array of {} numbers, not {}", n, v->dump()));
    return false;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!(*v)[i].is_number()) {
      Error(field, fmt::format("entry {} must be a number, not {}", i, (*v)[i].dump()));
      return false;
    }
  }
  for (std::size_t i = 0; i < n; ++i) out[i] = (*v)[i].get<float>();
  return true;
}

}  // namespace game
