#pragma once
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/base/Log.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/model/WordData.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Transform;
}  // namespace Engyn
class IRewardValidator;
class PlayerModel;
class ResourcePool;

// Small helpers of the app shell (the effects on the UI engine's components are UiEffects, in
// game/shell/ui).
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

  static constexpr int32_t PointsPerWord = 1;
  // Red 57, green 193, blue 67 of 255, opaque.
  static constexpr Engyn::Color ColorBasicGreen{0.22352941f, 0.75686276f, 0.2627451f, 1.f};
  static constexpr const char* KScreenShotFileName = "ScreenShot_{0}.png";

  // The validators every reward passes, in order.
  static const std::vector<std::shared_ptr<IRewardValidator>>& RewardValidators();

  // An enumerator by its name, ignoring (ASCII) case, or by the decimal number of a declared
  // enumerator; false for an empty text, and false with an error logged for any other text
  // (an undeclared number included: no code handles such a value).
  template <class T>
  [[nodiscard]] static bool TryParseEnum(T& value, std::string_view text) {
    if (text.empty()) return false;
    for (const auto& entry : Lanternfold::Utils::EnumUtils<T>::Entries()) {
      if (EqualsIgnoreCase(entry.Name, text)) {
        value = entry.Value;
        return true;
      }
    }
    using U = std::underlying_type_t<T>;
    U number{};
    std::string_view digits = text.front() == '+' ? text.substr(1) : text;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size() &&
        Lanternfold::Utils::EnumUtils<T>::IsDefined(static_cast<T>(number))) {
      value = static_cast<T>(number);
      return true;
    }
    // The text comes from saves and data files: it is shown in its logged form.
    const std::string shown = Engyn::LoggedText(text);
    Engyn::ArgumentError error("Requested value '" + shown + "' was not found.");
    Lanternfold::Base::Log::e("TryParseEnum<" + Engyn::TypeOf<T>().FullName() + ">() --> Exception: " +
                              Engyn::ExceptionText(error) + " String Value [" + shown + "] ");
    return false;
  }

  // Hours (not wrapped at a day), minutes and seconds, two digits each, joined by ":"; with
  // cutZeroMetrics leading zero hours and minutes are left out ("01:05", "05").
  static std::string GetLocalizedTime(int64_t seconds, bool cutZeroMetrics = false);
  static std::string ConcatTime(int64_t h, int64_t m, int64_t s, bool cutZeroMetrics = false);
  // Appends the value with at least two digits, and ":" after it with addDots.
  static void Concat(std::string& builder, int64_t value, bool addDots = true);

  // A localised duration of two units: days and hours from one day on, hours and minutes from one
  // hour on, else minutes and seconds.
  static std::string GetLocalizedTimeWithTypes(int64_t secondsLeft);

  // The number of format items ({0}, {1:N0}) of a pattern, escaped braces ("{{", "}}") left out;
  // repeated items count each time.
  static int32_t StringParameters(std::string_view pattern);

  // "ScreenShot_<index>.png" with the player's screenshot index, in the persistent data folder
  // with fullPath.
  static std::string GetScreenShotPath(bool fullPath = true);

  static void DeltaUpdateLocalPosition(Engyn::Transform& transform, float deltaX = 0.f, float deltaY = 0.f,
                                       float deltaZ = 0.f);
  // Every validator is asked; true only when all of them accept the reward.
  static bool ValidateReward(const ResourcePool& rewards, PlayerModel* player);

 private:
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};
