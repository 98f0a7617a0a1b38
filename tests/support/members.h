/*
 * Counts the members of a plain aggregate at compile time and calls a function on each of them in
 * declaration order. memberCount keeps adding one AnyMember initialiser to a brace-initialisation
 * of the type until one more is refused, and that gives the count. forEachMember takes the count,
 * picks the if constexpr branch written for it, binds every member by reference through a
 * structured binding and applies f to each in turn. The count and the number of names in the
 * binding must agree exactly, so forEachMember accepts only records of one to kMaxMembers members.
 */
#pragma once
// The members of a plain record, without a list: how many there are (by aggregate initialisation) and
// each one in turn (by structured bindings). Tests use it to check that a field list names every
// member, so it must not itself be a list somebody keeps.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace xl::test {

namespace detail {

// Converts to whatever member it initialises.
struct AnyMember {
    // Declared but never defined: it is used only inside a requires-expression, an unevaluated
    // context, so no body is needed. A call at run time would fail to link. Being a template, it
    // converts to whatever type the member being initialised has, so for ordinary member types the
    // probe turns on how many initialisers are given, not on what the members are.
    template <class U> operator U() const;
};

// True when T can be brace-initialised from exactly sizeof...(I) AnyMember values. The index pack
// only sets the length: void(I) discards each index and the comma operator yields the AnyMember{}
// after it. So make_index_sequence<3> expands to T{AnyMember{}, AnyMember{}, AnyMember{}}.
template <class T, std::size_t... I> constexpr bool initialisableWith(std::index_sequence<I...>) {
    // The requires-expression turns an ill-formed initialisation into false instead of a compile
    // error. For struct {int a; int b;}, three initialisers are too many and give false. One or
    // two give true, because an aggregate gives the members left over their default values.
    return requires {
        T{(void(I), AnyMember{})...};
    };
}

} // namespace detail

// Walks N up from 0, asking each time whether N + 1 initialisers are accepted, and returns the
// first N for which they are not. For struct {int a; double b;}: N = 0 tries one (accepted), N = 1
// tries two (accepted), N = 2 tries three (refused), so the result is 2. An empty record refuses
// the first try and yields 0. Each step is a separate instantiation worked out at compile time, so
// a 64-member record costs 65 of them.
template <class T, std::size_t N = 0> constexpr std::size_t memberCount() {
    // An aggregate accepts any number of initialisers from zero up to its member count, so
    // acceptance holds for every count below the first refusal. That is why stopping at the first
    // refusal gives the count.
    if constexpr (detail::initialisableWith<T>(std::make_index_sequence<N + 1>{}))
        return memberCount<T, N + 1>();
    else
        return N;
}

// Must equal the largest count forEachMember has a branch for. memberCount itself has no cap, so
// only the static_assert in forEachMember holds records to this limit.
constexpr std::size_t kMaxMembers = 64;

// f(member) for every member of t, in declaration order. The cases are written out for each count
// because a structured binding cannot be a pack.
template <class T, class F> void forEachMember(T& t, F&& f) {
    // Counted on T without const, so visiting a const record and a mutable one asks memberCount
    // about the same type. The constness still reaches the bindings below through t. It is
    // constexpr so that it can choose among the if constexpr branches.
    constexpr std::size_t n = memberCount<std::remove_const_t<T>>();
    // Without this check, a record with no members or with more than 64 would match none of the
    // branches below. It would then compile into a function that never calls f and skips the
    // record without a word. The assert turns both cases into a compile error that says why.
    static_assert(n >= 1 && n <= kMaxMembers, "a record with more members than forEachMember knows");
    // Only the branch whose n matches is instantiated. Inside a template, the discarded branches
    // of if constexpr are not instantiated, so their structured bindings, which have the wrong
    // number of names, are never checked against T.
    if constexpr (n == 1) {
        // A one-member record such as struct {int v;} lands here, because memberCount stops at 1
        // once T{x, x} is refused. The parentheses make the single call an expression statement of
        // the same shape as the longer branches.
        auto& [m0] = t;
        (f(m0));
    } else if constexpr (n == 2) {
        // For struct {int a; std::string b;}, m0 names t.a and m1 names t.b. The comma operator,
        // built in or overloaded, finishes its left operand before its right, so f(m0) is done
        // before f(m1) starts. That is what gives declaration order.
        auto& [m0, m1] = t;
        (f(m0), f(m1));
    } else if constexpr (n == 3) {
        // auto& makes the names refer into t itself, not into a copy. So an f that takes its
        // argument by non-const reference changes the members of t. When T is const, every name
        // refers to a const member, and such an f does not compile.
        auto& [m0, m1, m2] = t;
        (f(m0), f(m1), f(m2));
    } else if constexpr (n == 4) {
        // Whatever each call of f returns is dropped once the whole expression statement ends; f
        // is called only for its effect on or with each member.
        auto& [m0, m1, m2, m3] = t;
        (f(m0), f(m1), f(m2), f(m3));
    } else if constexpr (n == 5) {
        // A structured binding must list exactly as many names as the record has non-static data
        // members. So this branch compiles only for five-member records, and memberCount must have
        // returned 5 to reach it.
        auto& [m0, m1, m2, m3, m4] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4));
    } else if constexpr (n == 6) {
        // f arrives as a forwarding reference and is called through that same reference each time.
        // A function object that keeps state, such as a lambda counting its calls, therefore keeps
        // that state across all six calls and is not copied per member.
        auto& [m0, m1, m2, m3, m4, m5] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5));
    } else if constexpr (n == 7) {
        // The names m0 to m6 are scoped to this branch alone, so using the same names in every
        // branch causes no clash.
        auto& [m0, m1, m2, m3, m4, m5, m6] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6));
    } else if constexpr (n == 8) {
        // A structured binding to a class needs every non-static data member to be public and
        // declared in one class. The records this suits therefore have no private members and no
        // members spread across a base class.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7));
    } else if constexpr (n == 9) {
        // A generic lambda passed as f gets its body instantiated once for each distinct member
        // type it meets. Nine members of three types produce three instantiations, not nine.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8));
    } else if constexpr (n == 10) {
        // Ten names appear once in the binding and once in the calls. Both lists must be kept in
        // step: a name left out of the calls would leave its member unvisited with no error.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9));
    } else if constexpr (n == 11) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10));
    } else if constexpr (n == 12) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11));
    } else if constexpr (n == 13) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12));
    } else if constexpr (n == 14) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12),
         f(m13));
    } else if constexpr (n == 15) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14));
    } else if constexpr (n == 16) {
        // Static data members count for neither aggregate initialisation nor structured bindings.
        // So a record with 16 non-static members lands here however many static ones it also
        // declares.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15));
    } else if constexpr (n == 17) {
        // Default member initialisers do not change the count: T{x, …} is still accepted with them
        // present, so a 17-member record with defaults still gets 17 from memberCount.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16));
    } else if constexpr (n == 18) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17));
    } else if constexpr (n == 19) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18));
    } else if constexpr (n == 20) {
        // Reaching this branch takes 21 probes in memberCount, N from 0 to 20. The last passes 21
        // AnyMember values and is refused.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19));
    } else if constexpr (n == 21) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19,
               m20] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20));
    } else if constexpr (n == 22) {
        // The binding and the call list wrap onto more lines only for width; each is still one
        // declaration and one expression statement.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21));
    } else if constexpr (n == 23) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22));
    } else if constexpr (n == 24) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23));
    } else if constexpr (n == 25) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24));
    } else if constexpr (n == 26) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25));
    } else if constexpr (n == 27) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26));
    } else if constexpr (n == 28) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27));
    } else if constexpr (n == 29) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28));
    } else if constexpr (n == 30) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29));
    } else if constexpr (n == 31) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30));
    } else if constexpr (n == 32) {
        // An f that needs a member's position can count its own calls, since they run in
        // declaration order: the member bound to m31 is met on the 32nd call.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31));
    } else if constexpr (n == 33) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32));
    } else if constexpr (n == 34) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33));
    } else if constexpr (n == 35) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34));
    } else if constexpr (n == 36) {
        // The names follow the order in which the members are declared in the record. Reordering
        // the record's fields changes which member f sees first and which one it sees last.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35));
    } else if constexpr (n == 37) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36));
    } else if constexpr (n == 38) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37));
    } else if constexpr (n == 39) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38));
    } else if constexpr (n == 40) {
        // n == 40 is chosen only when memberCount's probe with 40 AnyMember values is accepted and
        // the one with 41 is refused.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38,
               m39] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39));
    } else if constexpr (n == 41) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40));
    } else if constexpr (n == 42) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41));
    } else if constexpr (n == 43) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42));
    } else if constexpr (n == 44) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43));
    } else if constexpr (n == 45) {
        // Nothing happens at run time before the calls: the count, the choice of branch and the
        // binding's shape are all fixed at compile time, so this branch costs only the 45 calls of
        // f.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44));
    } else if constexpr (n == 46) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45));
    } else if constexpr (n == 47) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46));
    } else if constexpr (n == 48) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47));
    } else if constexpr (n == 49) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48));
    } else if constexpr (n == 50) {
        // If f throws, the calls after it in the comma expression never run. With 50 members, an
        // exception from the tenth call leaves the last 40 unvisited.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49));
    } else if constexpr (n == 51) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50));
    } else if constexpr (n == 52) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51));
    } else if constexpr (n == 53) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52));
    } else if constexpr (n == 54) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53));
    } else if constexpr (n == 55) {
        // Records with more than 52 members still work, but each probe in memberCount passes one
        // more initialiser than the last. A 55-member record makes memberCount try every count
        // from 1 to 56.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54));
    } else if constexpr (n == 56) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54), f(m55));
    } else if constexpr (n == 57) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54), f(m55), f(m56));
    } else if constexpr (n == 58) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54), f(m55), f(m56), f(m57));
    } else if constexpr (n == 59) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57,
               m58] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54), f(m55), f(m56), f(m57), f(m58));
    } else if constexpr (n == 60) {
        // The hidden reference the binding introduces refers to t for as long as this branch runs,
        // so every one of the 60 names stays valid through all the calls.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58,
               m59] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54), f(m55), f(m56), f(m57), f(m58), f(m59));
    } else if constexpr (n == 61) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58,
               m59, m60] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54), f(m55), f(m56), f(m57), f(m58), f(m59), f(m60));
    } else if constexpr (n == 62) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58,
               m59, m60, m61] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54), f(m55), f(m56), f(m57), f(m58), f(m59), f(m60), f(m61));
    } else if constexpr (n == 63) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58,
               m59, m60, m61, m62] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54), f(m55), f(m56), f(m57), f(m58), f(m59), f(m60), f(m61),
         f(m62));
    } else if constexpr (n == 64) {
        // The largest record supported. A 65th member would make memberCount return 65, and the
        // static_assert above would reject the record before this chain could match.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
               m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39,
               m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58,
               m59, m60, m61, m62, m63] = t;
        (f(m0), f(m1), f(m2), f(m3), f(m4), f(m5), f(m6), f(m7), f(m8), f(m9), f(m10), f(m11), f(m12), f(m13),
         f(m14), f(m15), f(m16), f(m17), f(m18), f(m19), f(m20), f(m21), f(m22), f(m23), f(m24), f(m25),
         f(m26), f(m27), f(m28), f(m29), f(m30), f(m31), f(m32), f(m33), f(m34), f(m35), f(m36), f(m37),
         f(m38), f(m39), f(m40), f(m41), f(m42), f(m43), f(m44), f(m45), f(m46), f(m47), f(m48), f(m49),
         f(m50), f(m51), f(m52), f(m53), f(m54), f(m55), f(m56), f(m57), f(m58), f(m59), f(m60), f(m61),
         f(m62), f(m63));
    }
}

} // namespace xl::test
