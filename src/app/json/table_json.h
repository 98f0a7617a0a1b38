#pragma once
// Tables are dumped up to their count: the unused tail is empty by construction.

#include "core/table.h"

#include <nlohmann/json.hpp>

namespace xl {

template <class T, std::size_t N>
nlohmann::json tableJson(const Table<T, N>& table) {
    nlohmann::json rows = nlohmann::json::array();
    for (const T& row : table) rows.push_back(row);
    return rows;
}

} // namespace xl
