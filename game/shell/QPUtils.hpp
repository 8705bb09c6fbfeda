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
  static constexpr int32_t PointsPerWord = 1;
  // Red 57, green 193, blue 67 of 255, opaque.
  static constexpr Engyn::Color ColorBasicGreen{0.22352941f, 0.75686276f, 0.2627451f, 1.f};
  static constexpr const char* KScreenShotFileName = "ScreenShot_{0}.png";

  // The number of format items ({0}, {1:N0}) of a pattern, escaped braces ("{{", "}}") left out;
  // repeated items count each time.
  static int32_t StringParameters(std::string_view pattern);

  // "ScreenShot_<index>.png" with the player's screenshot index, in the persistent data folder
  // with fullPath.
  static std::string GetScreenShotPath(bool fullPath = true);

  static void DeltaUpdateLocalPosition(Engyn::Transform& transform, float deltaX = 0.f, float deltaY = 0.f,
                                       float deltaZ = 0.f);
};
