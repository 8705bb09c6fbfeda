#pragma once
#include <utility>

#include "framework/server-sync/Command.hpp"
#include "game/social/SocialDataSerializer.hpp"

// Sends the player's social data to the back end; neither unique nor atomic, so every save is a
// command of its own.
class SocialDataSaveCommand : public Lanternfold::ServerSync::Command {
 public:
  static constexpr const char* TypeName = "social.data.save";

  explicit SocialDataSaveCommand(const SocialData& socialData)
      : Command(TypeName, SocialDataSerializer::Serialize(socialData)) {}
  // Arguments serialised before (never changed once queued: saves may share them).
  explicit SocialDataSaveCommand(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> arguments)
      : Command(TypeName, std::move(arguments)) {}

  // The object made a new command for another save (a new id and time stamp), once no queue
  // holds it any more.
  void Reuse(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> arguments) {
    Renew();
    SetArguments(std::move(arguments));
  }
};
