#pragma once
// Fixed-capacity tables: the game never frees an entry during play, it only appends or flags, and the
// save file walks every table by index. Capacity is the highest valid index + 1.

#include <array>
#include <cstddef>
#include <stdexcept>

namespace xl {

template <class T, std::size_t Capacity> struct Table {
    std::array<T, Capacity> items{};
    int count = 0;

    static constexpr int capacity() { return static_cast<int>(Capacity); }

    T& operator[](int i) { return items.at(static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return items.at(static_cast<std::size_t>(i)); }

    // Registration stores at index = count and then counts; a full table is a programming error.
    T& append(const T& value) {
        if (count >= capacity()) throw std::length_error("table full");
        items[static_cast<std::size_t>(count)] = value;
        return items[static_cast<std::size_t>(count++)];
    }
    T& append() { return append(T{}); }

    void clear() {
        items.fill(T{});
        count = 0;
    }

    bool operator==(const Table&) const = default;

    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
};

} // namespace xl
