#pragma once

// The outcome of a word choice: true or false, passed by value.
class Success {
 public:
  static const Success True;
  static const Success False;

  constexpr Success(bool value) : _value(value) {}
  constexpr operator bool() const { return _value; }

 private:
  bool _value;
};

inline constexpr Success Success::True{true};
inline constexpr Success Success::False{false};
