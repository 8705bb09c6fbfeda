#pragma once
#include <string>

class LanguagesProgressionData;

// The player's campaign language and progress per language, as the language choice reads and
// changes them.
class IPlayerCampaignLanguage {
 public:
  virtual ~IPlayerCampaignLanguage() = default;
  virtual const std::string& CampaignLanguage() const = 0;
  // Stores the language and drops the saved level and the saved daily puzzle.
  virtual void SetCampaignLanguage(const std::string& language) = 0;
  virtual ::LanguagesProgressionData& LanguagesProgressionData() = 0;
};
