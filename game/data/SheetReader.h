#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Reads the rows of one data sheet with exact types, collecting one message per fault that
// names the file, the row and the field ("data/X.json: CarInfoConfigs row 12: rate: ...").
// A faulty field keeps the row's default value, so every row keeps its index.
class SheetReader {
 public:
  SheetReader(std::string file, std::vector<std::string>* errors);

  const std::string& file() const { return file_; }
  std::size_t errorCount() const { return count_; }

  // Names the row that following reads and errors refer to.
  void BeginRow(std::string_view rowsField, std::size_t index);
  // An error about the whole file (no row).
  void FileError(std::string_view message);
  // An error about a field of the current row.
  void Error(std::string_view field, std::string_view message);

  // Required fields. A missing field or a value of another type is an error.
  bool Read(const nlohmann::json& row, std::string_view field, int& out);
  bool Read(const nlohmann::json& row, std::string_view field, float& out);
  bool Read(const nlohmann::json& row, std::string_view field, bool& out);
  bool Read(const nlohmann::json& row, std::string_view field, std::string& out);
  bool Read(const nlohmann::json& row, std::string_view field, std::vector<int>& out);
  template <std::size_t N>
  bool Read(const nlohmann::json& row, std::string_view field, std::array<int, N>& out) {
    return ReadInts(row, field, out.data(), N);
  }
  template <std::size_t N>
  bool Read(const nlohmann::json& row, std::string_view field, std::array<float, N>& out) {
    return ReadFloats(row, field, out.data(), N);
  }

  // The rows array of a sheet document; null (and an error) when the document is missing,
  // is not an object or has no such array.
  const nlohmann::json* Rows(const nlohmann::json* document, std::string_view rowsField);

 private:
  const nlohmann::json* Field(const nlohmann::json& row, std::string_view field);
  bool ReadInts(const nlohmann::json& row, std::string_view field, int* out, std::size_t n);
  bool ReadFloats(const nlohmann::json& row, std::string_view field, float* out, std::size_t n);

  std::string file_;
  std::vector<std::string>* errors_;
  std::string place_;
  std::size_t count_ = 0;
};

// Reads every row of a sheet whose row type declares kRowsField and a static
// `void Read(const nlohmann::json&, SheetReader&, Row&)`.
template <typename Row>
std::vector<Row> ReadSheet(const nlohmann::json* document, SheetReader& reader);

}  // namespace game

#include <nlohmann/json.hpp>

namespace game {

template <typename Row>
std::vector<Row> ReadSheet(const nlohmann::json* document, SheetReader& reader) {
  std::vector<Row> rows;
  const nlohmann::json* array = reader.Rows(document, Row::kRowsField);
  if (!array) return rows;
  rows.reserve(array->size());
  for (std::size_t i = 0; i < array->size(); ++i) {
    reader.BeginRow(Row::kRowsField, i);
    Row row{};
    const nlohmann::json& item = (*array)[i];
    if (!item.is_object())
      reader.Error("", "a row must be an object");
    else
      Row::Read(item, reader, row);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace game
