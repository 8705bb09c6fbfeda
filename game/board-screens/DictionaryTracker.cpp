/*
 * Turns the life of a word-definition popup into analytics events. The three public methods each
 * supply one field of their own and share one private sender. It adds the languages, wraps the
 * fields in an outer dictionary and hands that to the event tracker.
 */
#include "game/board-screens/DictionaryTracker.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/model/PlayerModel.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;

std::string DictionaryTracker::SourceName(DictionaryRequestSource source) {
  switch (source) {
    case DictionaryRequestSource::TILE:
      return "tile";
    case DictionaryRequestSource::UI_LEVEL:
      return "ui_level";
  }
  // Reached by a value outside the enumerators, since any int32_t can be cast to the enum: 7 gives
  // "7".
  return std::to_string(static_cast<int32_t>(source));
}

void DictionaryTracker::TrackDictionaryOpen(DictionaryRequestSource source) {
  Track(OpenEvent, "source", SourceName(source));
}

void DictionaryTracker::TrackDefinitionFound(const std::string& word) {
  Track(DefinitionFoundEvent, "word", word);
}

void DictionaryTracker::TrackDefinitionMissing(const std::string& word) {
  Track(DefinitionMissingEvent, "word", word);
}

void DictionaryTracker::Track(std::string_view eventName, std::string_view field, std::string_view value) {
  if (!_tracker) return;
  auto extra = MakeAttr<AttrDic>();
  extra->SetValue(field, value);
  // A missing model gives an empty string, so both language fields are in each event sent.
  extra->SetValue("puzzle_language", _playerModel ? _playerModel->CampaignLanguage() : std::string());
  extra->SetValue("ui_language",
                  _localizationManager ? _localizationManager->CurrentLanguage() : std::string());
  auto data = MakeAttr<AttrDic>();
  data->Set("request_data", extra);
  _tracker->TrackEvent(eventName, data, nullptr);
}
