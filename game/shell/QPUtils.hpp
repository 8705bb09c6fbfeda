#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/Log.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

// Small helpers of the app shell.
class QPUtils {
 public:
#define MG_WORD_VALIDATION_RESULT_VALUES(X) \
  X(Invalid, 0)                             \
  X(InBoard, 1)                             \
  X(InBonus, 2)                             \
  X(InBoardAlready, 3)                      \
  X(InBonusAlready, 4)                      \
  X(BonusCanNotBeCollected, 5)              \
  X(BlockedWord, 6)                         \
  X(TooShort, 7)                            \
  X(Offensive, 8)                           \
  X(NO_RESULT, 9)
  // The result of checking a traced word on the board; the names are stored with a saved level.
  ORLATH_DESCRIBED_NESTED_ENUM(WordValidationResult, int32_t, MG_WORD_VALIDATION_RESULT_VALUES)
#undef MG_WORD_VALIDATION_RESULT_VALUES

  // A localised duration of two units: days and hours from one day on, hours and minutes from one
  // hour on, else minutes and seconds.
  static std::string GetLocalizedTimeWithTypes(int64_t secondsLeft);

  // An enumerator by its name, ignoring (ASCII) case; false for an empty text, and false with an
  // error logged for a text that names no enumerator.
  template <class T>
  [[nodiscard]] static bool TryParseEnum(T& value, std::string_view text) {
    if (text.empty()) return false;
    for (const auto& entry : Lanternfold::Utils::EnumUtils<T>::Entries()) {
      if (EqualsIgnoreCase(entry.Name, text)) {
        value = entry.Value;
        return true;
      }
    }
    // The text comes from saves and data files: it is shown in its logged form.
    const std::string shown = Engyn::LoggedText(text);
    Engyn::ArgumentError error("Requested value '" + shown + "' was not found.");
    Lanternfold::Base::Log::e("TryParseEnum<" + Engyn::TypeOf<T>().Name() + ">() --> Exception: " +
                              Engyn::ExceptionText(error) + " String Value [" + shown + "] ");
    return false;
  }

 private:
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};
