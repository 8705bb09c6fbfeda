/*
 * Declares the analytics sender for word definitions. All three services it works with are
 * optional: without the event tracker nothing is sent, and without the other two the event still
 * goes out with empty language fields.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/board-screens/DictionaryRequestSource.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/core/Object.hpp"

// The analytics of the word definitions: the popup opened, and each definition found or missing.
class DictionaryTracker : public Engyn::Object {
 public:
  // Event names are part of the data sent, so renaming one here changes what the receiver of the
  // events sees.
  static constexpr const char* OpenEvent = "dictionary.open";
  static constexpr const char* DefinitionFoundEvent = "dictionary.definition_found";
  static constexpr const char* DefinitionMissingEvent = "dictionary.definition_missing";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<DictionaryTracker>& d) {
    d.Field(&DictionaryTracker::_tracker, Lanternfold::Dependency::OptionalDependency());
    d.Field(&DictionaryTracker::_playerModel, Lanternfold::Dependency::OptionalDependency());
    d.Field(&DictionaryTracker::_localizationManager, Lanternfold::Dependency::OptionalDependency());
  }

  void TrackDictionaryOpen(DictionaryRequestSource source);
  void TrackDefinitionFound(const std::string& word);
  void TrackDefinitionMissing(const std::string& word);

  // The enumerator's name in lower case.
  static std::string SourceName(DictionaryRequestSource source);

 private:
  // The views need to last only for the call; SourceName's temporary string lives until Track
  // returns.
  void Track(std::string_view eventName, std::string_view field, std::string_view value);

  // Null turns each Track call into a no-op, so callers need no check of their own.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
};
