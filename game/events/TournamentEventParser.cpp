/*
 * Joins an event row with its look by config_name and makes one TournamentEventModel from the two.
 */
#include "game/events/TournamentEventParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/model/ConfigTables.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

std::shared_ptr<EventModel> TournamentEventParser::Parse(const AttrDic& dataDictionary, const Attr& row) {
  const std::string configName = row.AsDic()->GetValue("config_name")->ToString();
  const AttrPtr<AttrList> looks =
      ConfigTables::List(*ConfigTables::Dic(dataDictionary, "events"), "tournament_events");
  for (const ConfigTables::Row& look : ConfigTables::Rows(*looks)) {
    if (look->GetValue("config_name")->ToString() != configName) continue;
    const std::string colorText = look->GetValue("button_ranking_color")->ToString();
    Engyn::Color color;
    // One bad look must not cost the whole configuration.
    if (!Engyn::Color::ParseHtml(colorText, color)) {
      Log::e("The tournament look " + Engyn::LoggedText(configName) +
             " has no colour in button_ranking_color (" + Engyn::LoggedText(colorText) + "); it is skipped");
      // With two looks of the same name, the first with an unreadable colour, the second one is
      // used.
      continue;
    }
    auto text = [&look](const char* key) { return look->GetValue(key)->ToString(); };
    // The arguments are matched by position, not by key: preview_title comes before
    // preview_description, and event_title ends up as PopupTitleTid.
    return std::make_shared<TournamentEventModel>(
        row, Tid(text("enter_level_popup_description_tid")), text("event_ribbon"), text("event_small_icon"),
        text("event_big_icon"), text("ranking_background_finished"), text("ranking_background_playing"),
        color, Tid(text("preview_title")), Tid(text("preview_description")), Tid(text("event_title")),
        look->GetValue("show_ranking_position")->ToBool());
  }
  // Also reached when each look of that name was skipped for its colour, so null does not prove
  // that the name is missing.
  return nullptr;
}
