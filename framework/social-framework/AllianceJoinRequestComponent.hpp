/*
 * Holds an applicant's join request as a player component, together with the factory that reads
 * and writes it.
 */
#pragma once
#include <string>

#include "framework/social-framework/SocialPlayerFactory.hpp"

namespace Lanternfold::Social {

// When an applicant asked to join.
class AllianceJoinRequestComponent : public SocialPlayer::IComponent {
 public:
  std::string ToString() const override {
    return "AllianceJoinRequestComponent:\n" + FieldLine("Timestamp", Timestamp);
  }

  // Kept as text from reading to writing, unlike AlliancePlayerPrivate's JoinTimestamp, which is a
  // 64-bit number.
  std::string Timestamp;
};

// "alliance_join_request" {"timestamp"}, read as text.
class AllianceJoinRequestComponentFactory : public SocialPlayerFactory::IFactory {
 public:
  std::shared_ptr<SocialPlayer::IComponent> CreateElement(const Attributes::AttrDic& dic) override;
  void SerializeElement(const SocialPlayer& player, Attributes::AttrDic& dic) override;
};

}  // namespace Lanternfold::Social
