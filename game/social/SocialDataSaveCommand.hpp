#pragma once
#include "framework/server-sync/Command.hpp"
#include "game/social/SocialDataSerializer.hpp"

// Sends the player's social data to the back end; neither unique nor atomic, so every save is a
// command of its own.
class SocialDataSaveCommand : public Lanternfold::ServerSync::Command {
 public:
  static constexpr const char* TypeName = "social.data.save";

  explicit SocialDataSaveCommand(const SocialData& socialData)
      : Command(TypeName, SocialDataSerializer::Serialize(socialData)) {}
};
