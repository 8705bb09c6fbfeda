/*
 * Creates, writes and reads tournament records, including the copied look, reward table name and
 * end time. Creation copies these from the live event, after which the saved record stands on its
 * own. The button colour travels as text, so saving formats it and loading parses it again.
 */
#include "game/events/PlayerEventTournamentPersistancyManager.hpp"

#include <cmath>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerModelEventsExtension.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

int Channel(float value) {
  // NaN and out-of-range channels are clamped by hand: their cast would be undefined.
  if (!(value > 0.f)) return 0;
  // Returning here for large values, infinity included, keeps lround within 0 to 255.
  if (value >= 1.f) return 255;
  // Rounds to the nearest step: 0.5 gives 127.5, which lround takes to 128.
  return static_cast<int>(std::lround(value * 255.f));
}

}  // namespace

std::string PlayerEventTournamentPersistancyManager::ColorText(const Engyn::Color& color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (float channel : {color.r, color.g, color.b, color.a}) {
    const int value = Channel(channel);
    // The high four bits come first, then the low four: 128 gives 8 and 0, so "80". Opaque white
    // becomes "#FFFFFFFF".
    text += kDigits[value >> 4];
    text += kDigits[value & 0xF];
  }
  return text;
}

std::shared_ptr<PlayerEventModel> PlayerEventTournamentPersistancyManager::GenerateNewPlayerEventModel(
    const EventModel& eventModel, PlayerModel* player) const {
  const auto* tournament = dynamic_cast<const TournamentEventModel*>(&eventModel);
  if (!tournament) return nullptr;
  // Runs only when a record is created, so points gathered under an existing record are not reset
  // by looking it up. Without a player there is nothing to reset.
  if (player) PlayerModelEventsExtension::ResetEventPoints(*player);
  return std::make_shared<PlayerEventTournamentModel>(
      PlayerEventModel::InitializationData{tournament->EventId, false}, false, false,
      tournament->EventBigIcon, tournament->EventRibbon, tournament->EventBanner, tournament->RibbonText,
      tournament->EventBackgroundFinished, tournament->ButtonPositionColor, tournament->RewardConfig,
      tournament->EndTimestamp);
}

void PlayerEventTournamentPersistancyManager::DoSpecializedSerialization(
    const PlayerEventModel& playerEventModel, AttrDic& data) const {
  const auto* record = dynamic_cast<const PlayerEventTournamentModel*>(&playerEventModel);
  if (!record) return;
  data.SetValue("discovered", record->Discovered);
  data.SetValue("enter_level_tutorial_shown", record->EnterLevelTutorialShown);
  data.SetValue("ribbon", record->EventRibbon);
  data.SetValue("big_icon", record->EventBigIcon);
  data.SetValue("event_banner", record->EventBanner);
  // Saves the text identifier's own value, from which loading rebuilds the Tid.
  data.SetValue("ribbon_text", record->RibbonText.Value());
  data.SetValue("ranking_background_finished", record->RankingBackgroundFinished);
  data.SetValue("reward_config", record->RewardConfig);
  data.SetValue("button_ranking_color", ColorText(record->ButtonPositionColor));
  data.SetValue("end_timestamp", record->EndTimestamp);
}

std::shared_ptr<PlayerEventModel> PlayerEventTournamentPersistancyManager::DoSpecializedDeserialization(
    const AttrDic& data, PlayerEventModel::InitializationData initData) const {
  // White is also the result when the key is absent, and in that case nothing is logged.
  Engyn::Color color = Engyn::Color::white();
  AttrPtr<Attr> colorNode;
  if (data.TryGet("button_ranking_color", colorNode)) {
    // A null node counts as empty text and goes through the same parse as other values.
    const std::string text = colorNode ? colorNode->AsValue()->ToString() : std::string();
    // One unreadable colour must not cost the record: it is written back valid.
    if (!Engyn::Color::ParseHtml(text, color)) {
      // Set again so that the result is white whatever the failed parse did to `color`.
      color = Engyn::Color::white();
      Log::e("The tournament record " + Engyn::LoggedText(initData.EventId) + " has an unreadable colour " +
             Engyn::LoggedText(text) + "; it reads as white");
    }
  }
  AttrPtr<Attr> endNode;
  // A missing or null end time reads as 0.
  const int64_t end = data.TryGet("end_timestamp", endNode) && endNode ? endNode->AsValue()->ToLong() : 0;
  auto text = [&data](const char* key) { return data.GetValue(key)->ToString(); };
  // The big icon comes before the ribbon here, unlike in the order of writing. Most of these
  // arguments are strings, so a swap would compile. `initData` is moved only now because the log
  // above needs its EventId.
  return std::make_shared<PlayerEventTournamentModel>(
      std::move(initData), data.GetValue("discovered")->ToBool(),
      data.GetValue("enter_level_tutorial_shown")->ToBool(), text("big_icon"), text("ribbon"),
      text("event_banner"), Tid(text("ribbon_text")), text("ranking_background_finished"), color,
      text("reward_config"), end);
}
