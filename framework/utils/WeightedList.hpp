#pragma once
#include <charconv>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/Format.hpp"
#include "framework/utils/SeededRandom.hpp"

namespace Lanternfold::Utils {

// Values with positive weights, picked at random in proportion to their weight. Every operation is
// a linear walk: the lists hold a few dozen entries (the words of a board, a wheel's segments).
template <class T>
class WeightedList {
 public:
  struct WeightedData {
    T value;
    double weight;
    bool operator==(const WeightedData&) const = default;
  };
  // A draw in [0, 1); the test seam in place of the list's own generator.
  using UnitDraw = std::function<double()>;

  WeightedList() : _randomEngine(SeededRandom::FromClock()) {}
  explicit WeightedList(UnitDraw draw) : _randomEngine(SeededRandom::FromClock()), _draw(std::move(draw)) {}
  WeightedList(const std::vector<T>& values, double weight) : WeightedList() {
    for (const T& value : values) Add(value, weight);
  }

  int32_t Count() const { return static_cast<int32_t>(_dataList.size()); }
  double TotalWeight() const { return _totalWeight; }
  const std::vector<WeightedData>& DataList() const { return _dataList; }
  auto begin() const { return _dataList.begin(); }
  auto end() const { return _dataList.end(); }

  // A weight of 0 or less changes nothing; an equal value already there gains the weight.
  void Add(T value, double weight) {
    if (!(weight > 0)) return;
    _totalWeight += weight;
    for (WeightedData& data : _dataList)
      if (data.value == value) {
        data.weight += weight;
        return;
      }
    _dataList.push_back({std::move(value), weight});
  }

  // The default value when empty; the entry stays.
  T Get() { return _dataList.empty() ? T{} : _dataList[PickIndex()].value; }

  T GetAndRemove() {
    if (_dataList.empty() || !(_totalWeight > 0)) return T{};
    T value = _dataList[PickIndex()].value;
    Remove(value);
    return value;
  }

  bool Remove(const T& value) {
    for (auto it = _dataList.begin(); it != _dataList.end(); ++it)
      if (it->value == value) {
        _totalWeight -= it->weight;
        _dataList.erase(it);
        return true;
      }
    return false;
  }

  // The total drops by the entry's weight even when no equal entry is found, as callers expect.
  void Remove(const WeightedData& entry) {
    _totalWeight -= entry.weight;
    for (auto it = _dataList.begin(); it != _dataList.end(); ++it)
      if (*it == entry) {
        _dataList.erase(it);
        return;
      }
  }

  void Clear() {
    _dataList.clear();
    _totalWeight = 0;
  }

  // Of comparable values the first lowest (highest); otherwise the first (last) entry's value.
  T MinValue() const { return Extreme(true); }
  T MaxValue() const { return Extreme(false); }

  // Rows {"v": value as text, "w": weight} of the attribute tree, in order; a row that is no
  // dictionary ends the parse (false, the rows before it kept). True when the list is not empty.
  template <class Rows>
  static bool TryParse(const Rows& rows, WeightedList& result) {
    result = WeightedList();
    for (const auto& row : rows) {
      if (!row || !row->IsDic()) return false;
      const auto dic = row->AsDic();
      result.Add(FromText(dic->GetValue("v")->ToString()), dic->GetValue("w")->ToDouble());
    }
    return result.Count() > 0;
  }

  std::string ToString() const {
    std::string text = "Weighted list: {";
    for (const WeightedData& data : _dataList)
      text += " [w:" + Format("{0}", data.weight) + "]-->" + Text(data.value) + " ";
    text += "}  [ MinValue: " + Text(MinValue()) + "  MaxValue: " + Text(MaxValue()) +
            "  TotalWeight: " + Format("{0}", _totalWeight) + " ]\n";
    return text;
  }

 private:
  // r in [0, total): the first entry whose weight r is at or below, else the last (rounding).
  size_t PickIndex() {
    if (!(_totalWeight > 0)) return 0;
    double r = (_draw ? _draw() : _randomEngine.NextDouble()) * _totalWeight;
    for (size_t i = 0; i < _dataList.size(); ++i) {
      if (r <= _dataList[i].weight) return i;
      r -= _dataList[i].weight;
    }
    return _dataList.size() - 1;
  }

  T Extreme(bool lowest) const {
    if (_dataList.empty()) return T{};
    if constexpr (std::totally_ordered<T>) {
      const T* best = &_dataList.front().value;
      for (const WeightedData& data : _dataList)
        if (lowest ? data.value < *best : *best < data.value) best = &data.value;
      return *best;
    } else {
      return lowest ? _dataList.front().value : _dataList.back().value;
    }
  }

  static T FromText(const std::string& text) {
    if constexpr (std::is_convertible_v<std::string, T>) {
      return T(text);
    } else if constexpr (std::is_arithmetic_v<T>) {
      T value{};
      std::from_chars(text.data(), text.data() + text.size(), value);
      return value;
    } else {
      return T(text);
    }
  }

  static std::string Text(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>)
      return std::string(std::string_view(value));
    else
      return Format("{0}", value);
  }

  std::vector<WeightedData> _dataList;
  double _totalWeight = 0;
  SeededRandom _randomEngine;
  UnitDraw _draw;
};

}  // namespace Lanternfold::Utils
