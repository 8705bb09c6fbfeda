#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "framework/social-framework/SocialPlayerFactory.hpp"

namespace Lanternfold::Social {

// The local player's own alliance state: its alliance's size, when it joined, and the alliances
// it applied to, oldest first.
class AlliancePlayerPrivate : public SocialPlayer::IComponent {
 public:
  const std::deque<std::string>& GetRequests() const { return _requests; }
  bool HasRequest(std::string_view id) const;
  // Drops the oldest id only when the queue already holds more than MaxRequests, so it settles at
  // MaxRequests + 1.
  void AddRequest(std::string id);
  void ClearRequests() { _requests.clear(); }
  // Leaves the queue.
  void ClearInfo() {
    JoinTimestamp = 0;
    TotalMembers = 0;
  }
  void IncreaseTotalMembers() { ++TotalMembers; }
  void DecreaseTotalMembers() { --TotalMembers; }
  std::string ToString() const override;

  int32_t TotalMembers = 0;
  int64_t JoinTimestamp = 0;
  int32_t MaxRequests = 20;

 private:
  std::deque<std::string> _requests;
};

// "alliance" {"total_members", "join_ts", "requests"}.
class AlliancePlayerPrivateFactory : public SocialPlayerFactory::IFactory {
 public:
  std::shared_ptr<SocialPlayer::IComponent> CreateElement(const Attributes::AttrDic& dic) override;
  void SerializeElement(const SocialPlayer& player, Attributes::AttrDic& dic) override;
};

}  // namespace Lanternfold::Social
