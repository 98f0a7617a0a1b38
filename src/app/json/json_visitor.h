#pragma once
// The JSON dump's visitor of the records' field lists (core/transfer.h). It shows every field, saved
// or not, tables up to their count; a qualified name ("CompanyState.funds") lands in the group named
// before the dot at the top of the dump, wherever the list that names it is walked.

#include "core/table.h"
#include "core/transfer.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace xl {

class JsonVisitor {
public:
    // top: the dump's top-level object, which receives the qualified names. savedOnly leaves out
    // what a save file does not carry.
    JsonVisitor(nlohmann::json& object, nlohmann::json& top, bool savedOnly = false)
        : object_(object), top_(top), savedOnly_(savedOnly) {}

    template <class V> void operator()(const char* name, const V& v) { slot(name) = value(v); }
    template <class V> void operator()(const char* name, int i, const V& v) {
        element(slot(name), i) = value(v);
    }
    template <class V> void operator()(const char* name, int i, int j, const V& v) {
        element(element(slot(name), i), j) = value(v);
    }
    void endLine() {}

    template <class V> void transient(const char* name, const V& v) {
        if (!savedOnly_) (*this)(name, v);
    }
    template <class V> void transient(const char* name, int i, const V& v) {
        if (!savedOnly_) (*this)(name, i, v);
    }
    template <class V> void carried(const char* name, const V& v) { (*this)(name, v); }
    template <class V> void elsewhere(const char* name, const V& v) { (*this)(name, v); }
    template <class V> void fileOnly(const char*, int, const V&) {}

    // A table's length shows its count; a plain count is a field like any other.
    template <class T, std::size_t N> void count(const char*, const Table<T, N>&) {}
    void count(const char* name, const int& n, int) { (*this)(name, n); }

    template <class T, std::size_t N, class Fn = ListRow>
    void table(const char* name, const Table<T, N>& t, Fn fn = {}) {
        rows(name, t.items, t.count - 1, fn);
    }
    template <class T, std::size_t N> void wholeTable(const char* name, const Table<T, N>& t) {
        table(name, t);
    }
    template <class A, class Fn = ListRow> void rows(const char* name, const A& a, int last, Fn fn = {}) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i <= last; ++i) {
            const auto& row = a[static_cast<std::size_t>(i)];
            if constexpr (FieldValue<std::remove_cvref_t<decltype(row)>>) {
                list.push_back(row);
            } else {
                nlohmann::json o = nlohmann::json::object();
                JsonVisitor sub(o, top_, savedOnly_);
                fn(sub, row, i);
                list.push_back(std::move(o));
            }
        }
        slot(name) = std::move(list);
    }
    template <class R, class Fn> void record(const char* name, const R& r, Fn fn) {
        nlohmann::json o = nlohmann::json::object();
        JsonVisitor sub(o, top_, savedOnly_);
        fn(sub, r);
        slot(name) = std::move(o);
    }

private:
    nlohmann::json& slot(std::string_view name) {
        const auto dot = name.find('.');
        if (dot == std::string_view::npos) return object_[std::string(name)];
        return top_[std::string(name.substr(0, dot))][std::string(name.substr(dot + 1))];
    }
    static nlohmann::json& element(nlohmann::json& array, int i) {
        if (array.is_null()) array = nlohmann::json::array();
        return array[static_cast<std::size_t>(i)];
    }
    template <class V> nlohmann::json value(const V& v) {
        if constexpr (Listed<V>) {
            nlohmann::json o = nlohmann::json::object();
            JsonVisitor sub(o, top_, savedOnly_);
            transfer(sub, v);
            return o;
        } else if constexpr (requires { v.items; v.count; }) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& row : v) list.push_back(value(row));
            return list;
        } else {
            return v;
        }
    }

    nlohmann::json& object_;
    nlohmann::json& top_;
    bool savedOnly_;
};

} // namespace xl
