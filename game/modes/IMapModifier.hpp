#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/map/NodeState.hpp"
#include "platform/engyn/core/Color.hpp"

class LevelModelShared;
namespace Engyn {
class Image;
}

// The map's look for a mode. Each DoWith… operation calls its action with the mode's value only
// when the mode changes the default look; the default stays when it does not call it.
class IMapModifier {
 public:
  using TextAction = std::function<void(const std::string&)>;
  using ColorAction = std::function<void(const Engyn::Color&)>;

  virtual ~IMapModifier() = default;

  // Image name of a level node.
  virtual void DoWithNodeLevelImage(NodeState nodeAvailability, const LevelModelShared& level,
                                    TextAction action) = 0;
  // Image at the end of the map's path.
  virtual void DoWithEndPathImage(TextAction action) = 0;
  virtual bool NeedToHideComingSoonText() = 0;
  // Pressed image of a level node.
  virtual void DoWithButtomImagePressed(NodeState state, const LevelModelShared& level,
                                        TextAction action) = 0;
  // Image behind the player portrait on a node.
  virtual void DoWithPortraitContainerImage(TextAction action) = 0;
  // Background of the event timer on the map.
  virtual void DoWithTimerBackground(TextAction action) = 0;
  virtual void DoWithNodeColor(NodeState state, ColorAction action) = 0;
  virtual void DoWithNodeScale(const LevelModelShared& level, std::function<void(float)> action) = 0;
  virtual void DoWithTimerColor(ColorAction action) = 0;
  // The first action when the player's own portrait belongs on that level, else the second.
  virtual void DoIfPlayer(int32_t levelNumber, const std::string& language,
                          std::function<void()> isPlayerAction, std::function<void()> noPlayerAction) = 0;
  // Shows an invented player's avatar in the image; false when none is shown.
  virtual bool TryDisplayFakeUser(int32_t levelNumber, const std::string& language, Engyn::Image& image) = 0;
  virtual bool ShowGameTypeReminders() = 0;
  // The name under a node's portrait.
  virtual std::string GetUserName(int32_t levelNumber, const std::string& language, bool forceFB) = 0;
  // The invented players ahead of and behind a level; `userLevel` is theirs when shown.
  virtual bool TryDisplayNextFakeUser(int32_t levelNumber, Engyn::Image& image, int32_t& userLevel) = 0;
  virtual bool TryDisplayPreviousFakeUser(int32_t levelNumber, Engyn::Image& image, int32_t& userLevel) = 0;
};
