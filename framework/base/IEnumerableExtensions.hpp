#pragma once
#include <charconv>
#include <concepts>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Base {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// True for a pointer, smart pointer or optional that holds nothing.
template <class T>
bool IsNullElement(const T& value) {
  if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return value == nullptr;
  } else if constexpr (requires { value == nullptr; }) {
    return value == nullptr;
  } else if constexpr (IsOptional<T>::value) {
    return !value.has_value();
  } else {
    return false;
  }
}

// The text form of one non-null element.
template <class T>
void AppendText(std::string& out, const T& value) {
  if constexpr (IsOptional<T>::value) {
    AppendText(out, *value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out += Engyn::BoolText(value);
  } else if constexpr (std::is_same_v<T, char>) {
    out += value;
  } else if constexpr (std::is_integral_v<T>) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof(buf), value);
    out.append(buf, res.ptr);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out += std::string_view(value);
  } else if constexpr (std::is_base_of_v<Engyn::Object, T>) {
    out += value.ToString();
  } else if constexpr (requires { value->ToString(); }) {
    out += value->ToString();
  } else {
    static_assert(sizeof(T) == 0, "Join: no text form for this element type");
  }
}
}  // namespace detail

// Sequence operations whose edges differ from the standard algorithms': an empty source gives the
// element type's default instead of failing, and so on.
struct IEnumerableExtensions {
  // The first element, or T{} for an empty source.
  template <std::ranges::input_range R>
  static std::ranges::range_value_t<R> First(R&& source) {
    for (auto&& item : source) return item;
    return {};
  }

  // The first element the predicate accepts, or T{}.
  template <std::ranges::input_range R, class P>
  static std::ranges::range_value_t<R> FirstOrDefault(R&& source, P&& predicate) {
    for (auto&& item : source)
      if (predicate(item)) return item;
    return {};
  }

  // The element at the zero-based index, stepping through the source; IndexOutOfRangeError when
  // the source ends first (a negative index never matches).
  template <std::ranges::input_range R>
  static std::ranges::range_value_t<R> ElementAt(R&& source, int index) {
    int i = 0;
    for (auto&& item : source) {
      if (i == index) return item;
      ++i;
    }
    throw Engyn::IndexOutOfRangeError("Index was outside the bounds of the sequence.");
  }

  // Left fold from the first element; "No elements" for an empty source.
  template <std::ranges::input_range R, class F>
  static std::ranges::range_value_t<R> Aggregate(R&& source, F&& func) {
    auto it = std::ranges::begin(source);
    auto end = std::ranges::end(source);
    if (it == end) throw Engyn::InvalidOperationError("No elements");
    std::ranges::range_value_t<R> acc = *it;
    for (++it; it != end; ++it) acc = func(std::move(acc), *it);
    return acc;
  }

  template <std::ranges::input_range R, class F>
  static auto Select(R&& source, F&& selector) {
    using Result = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>;
    std::vector<Result> out;
    if constexpr (std::ranges::sized_range<R>) out.reserve(std::ranges::size(source));
    for (auto&& item : source) out.push_back(selector(item));
    return out;
  }

  template <std::ranges::input_range A, std::ranges::input_range B>
  static bool SequenceEqual(A&& first, B&& second) {
    auto a = std::ranges::begin(first);
    auto b = std::ranges::begin(second);
    auto aEnd = std::ranges::end(first);
    auto bEnd = std::ranges::end(second);
    for (; a != aEnd && b != bEnd; ++a, ++b)
      if (!(*a == *b)) return false;
    return a == aEnd && b == bEnd;
  }

  template <std::ranges::input_range R, class T>
  static bool Contains(R&& array, const T& item) {
    for (auto&& x : array)
      if (x == item) return true;
    return false;
  }

  template <class T>
  static std::vector<std::remove_const_t<T>> ToList(std::span<T> array) {
    std::vector<std::remove_const_t<T>> list;
    list.reserve(array.size());
    list.insert(list.end(), array.begin(), array.end());
    return list;
  }
  template <class T>
  static std::vector<T> ToList(const std::vector<T>& array) {
    return ToList(std::span<const T>(array));
  }

  // The text form of each element with `sep` between them; null elements (empty pointers or
  // optionals) are skipped without a separator.
  template <std::ranges::input_range R>
  static std::string Join(R&& objs, std::string_view sep) {
    std::string out;
    bool first = true;
    for (auto&& item : objs) {
      const std::ranges::range_value_t<R>& value = item;  // also unwraps proxies (vector<bool>)
      if (detail::IsNullElement(value)) continue;
      if (!first) out += sep;
      first = false;
      detail::AppendText(out, value);
    }
    return out;
  }
};

}  // namespace Lanternfold::Base
