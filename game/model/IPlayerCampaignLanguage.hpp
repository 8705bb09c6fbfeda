#pragma once
#include <string>

class LanguagesProgressionData;

// The player's campaign language and progress per language, as the language choice reads and
// changes them (the player model is one).
class IPlayerCampaignLanguage {
 public:
  virtual ~IPlayerCampaignLanguage() = default;
  virtual const std::string& CampaignLanguage() const = 0;
  // Stores the language and drops the saved level and the saved daily puzzle.
  virtual void SetCampaignLanguage(std::string language) = 0;
  virtual ::LanguagesProgressionData& GetLanguagesProgressionData() = 0;
};
