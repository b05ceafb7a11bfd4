// The rows of a design table's text; anything wrong throws TableLoadError naming the file and
// the place: the line and column of a syntax error, the row and field that do not fit, an ID a
// row shares with an earlier one, or a table without rows.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/TableLoadError.h"
#include "engine/Json.h"

namespace Oxbeam {

template <typename T>
std::vector<T> ParseTableRows(const std::string& file, const std::string& text) {
  auto fail = [&](const std::string& what) {
    return TableLoadError("配置表加载失败 " + file + ": " + what);
  };
  keel::Json json;
  try {
    json = keel::Json::parse(text);
  } catch (const keel::Json::exception& e) {
    // The reader's message gives the line and column (or the number too large for a double).
    throw fail(e.what());
  }
  if (!json.is_array()) throw fail("expected one JSON array of rows");
  std::vector<T> rows;
  rows.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    try {
      rows.push_back(json[i].template get<T>());
    } catch (const keel::Json::exception& e) {
      std::string id;
      if (json[i].is_object() && json[i].contains("ID") && json[i]["ID"].is_string())
        id = " (ID " + json[i]["ID"].template get<std::string>() + ")";
      bool inField = dynamic_cast<const keel::JsonFieldError*>(&e) != nullptr;
      throw fail("row " + std::to_string(i + 1) + id + (inField ? ", field " : ": ") +
                 keel::JsonFieldError::Reason(e));
    }
  }
  if (rows.empty()) throw fail("the table has no rows");
  // Every lookup by ID finds one row: a second row of the same ID would stay out of reach.
  std::unordered_map<std::string_view, std::size_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (auto [it, fresh] = seen.try_emplace(rows[i].ID, i); !fresh)
      throw fail("row " + std::to_string(i + 1) + " (ID " + rows[i].ID + ") has the ID of row " +
                 std::to_string(it->second + 1));
  return rows;
}

}  // namespace Oxbeam
