/*
 * Answers the map's questions about its look from the level event's visual settings. Pictures and
 * colours go back through the caller's action, which is simply not called when the event or the
 * setting is missing, so the caller's own look can stand. The player's place comes from the
 * event's record instead, and names from the social users.
 */
#include "game/events/ui/EventLevelMapModifier.hpp"

#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/social/IGameSocialUserManager.hpp"

namespace {

void Image(const std::string& name, const IMapModifier::TextAction& action) {
  // An empty name means the event sets no picture, so the action is not run with it. An empty
  // action is skipped too, since calling an empty std::function throws.
  if (!name.empty() && action) action(name);
}

void Colour(const std::optional<Engyn::Color>& color, const IMapModifier::ColorAction& action) {
  if (color && action) action(*color);
}

}  // namespace

// State and level are ignored: all nodes of an event share one picture.
void EventLevelMapModifier::DoWithNodeLevelImage(NodeState, const LevelModelShared&, TextAction action) {
  if (_event) Image(_event->EventVisual.NodeImage, action);
}

void EventLevelMapModifier::DoWithEndPathImage(TextAction action) {
  if (_event) Image(_event->EventVisual.EndPathNodeImage, action);
}

void EventLevelMapModifier::DoWithButtomImagePressed(NodeState, const LevelModelShared&, TextAction action) {
  if (_event) Image(_event->EventVisual.NodeImagePressed, action);
}

void EventLevelMapModifier::DoWithPortraitContainerImage(TextAction action) {
  if (_event) Image(_event->EventVisual.PortraitContainerImage, action);
}

void EventLevelMapModifier::DoWithTimerBackground(TextAction action) {
  if (_event) Image(_event->EventVisual.TimerBackground, action);
}

void EventLevelMapModifier::DoWithNodeColor(NodeState state, ColorAction action) {
  if (!_event) return;
  const EventVisualConfig& visual = _event->EventVisual;
  switch (state) {
    case NodeState::Blocked:
      Colour(visual.NodeBlockedTextColor, action);
      break;
    case NodeState::Playing:
      Colour(visual.NodeActiveTextColor, action);
      break;
    case NodeState::Completed:
      Colour(visual.NodeTextColor, action);
      break;
    // Other states get no colour from the event.
    default:
      break;
  }
}

void EventLevelMapModifier::DoWithNodeScale(const LevelModelShared&, std::function<void(float)> action) {
  // Always full size, even without an event.
  if (action) action(1.f);
}

void EventLevelMapModifier::DoWithTimerColor(ColorAction action) {
  if (_event) Colour(_event->EventVisual.TimerTextColor, action);
}

bool EventLevelMapModifier::IsPlayerInLevel(int32_t levelNumber, const std::string&) const {
  // A record at level 4 puts the player on level 5. The sum is done in 64 bits because adding 1 to
  // the largest int32_t would overflow. Without a record the player is on no level, and the
  // language plays no part.
  return _record && int64_t{levelNumber} == int64_t{_record->Level()} + 1;
}

void EventLevelMapModifier::DoIfPlayer(int32_t levelNumber, const std::string& language,
                                       std::function<void()> isPlayerAction,
                                       std::function<void()> noPlayerAction) {
  // Both choices are lvalues of one type, so the reference binds to the chosen parameter without
  // copying it. Without a record, noPlayerAction is the one that runs.
  const std::function<void()>& action =
      IsPlayerInLevel(levelNumber, language) ? isPlayerAction : noPlayerAction;
  if (action) action();
}

std::string EventLevelMapModifier::GetUserName(int32_t levelNumber, const std::string& language,
                                               bool forceFB) {
  return _socialUsers ? _socialUsers->GetUserName(levelNumber, language, forceFB) : std::string();
}

bool EventLevelMapModifier::TryDisplayNextFakeUser(int32_t, Engyn::Image&, int32_t& userLevel) {
  // The output is set even though nobody is shown, so the caller does not read a leftover level.
  // The image is not touched.
  userLevel = 0;
  return false;
}

bool EventLevelMapModifier::TryDisplayPreviousFakeUser(int32_t, Engyn::Image&, int32_t& userLevel) {
  userLevel = 0;
  return false;
}
