/*
 * Reads and writes the local player's private alliance data and keeps the queue of alliances
 * applied to. It shares the "alliance" object with AlliancePlayerBasicFactory but uses different
 * keys. Reading sends each id through AddRequest, so the queue's limit holds for server data too.
 */
#include "framework/social-framework/AlliancePlayerPrivate.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "framework/social-framework/AlliancePlayerBasic.hpp"
#include "framework/social-framework/SocialDictionary.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;

bool AlliancePlayerPrivate::HasRequest(std::string_view id) const {
  return std::find(_requests.begin(), _requests.end(), id) != _requests.end();
}

void AlliancePlayerPrivate::AddRequest(std::string id) {
  // With MaxRequests 20, the 21st id finds 20 entries and is appended; the 22nd finds 21, so the
  // oldest goes first and the size stays 21. The limit must not be negative, since pop_front needs
  // a non-empty queue.
  if (static_cast<int64_t>(_requests.size()) > MaxRequests) _requests.pop_front();
  _requests.push_back(std::move(id));
}

std::string AlliancePlayerPrivate::ToString() const {
  std::string text = "AlliancePrivateData:\n" + FieldLine("TotalMembers", std::to_string(TotalMembers)) +
                     FieldLine("JoinTimestamp", std::to_string(JoinTimestamp)) +
                     FieldLine("MaxRequests", std::to_string(MaxRequests)) + "\tRequests:\n";
  for (const auto& id : _requests) text += "\t\t" + id + "\n";
  return text;
}

std::shared_ptr<SocialPlayer::IComponent> AlliancePlayerPrivateFactory::CreateElement(const AttrDic& dic) {
  auto data = std::make_shared<AlliancePlayerPrivate>();
  auto alliance = SocialDictionary::Dic(dic, "alliance");
  data->TotalMembers = SocialDictionary::Int(*alliance, "total_members");
  // Read as 64 bits to match the field, so times past the 32-bit range are not cut short.
  data->JoinTimestamp = SocialDictionary::Long(*alliance, "join_ts");
  if (alliance->ContainsKey("requests")) {
    auto requests = SocialDictionary::List(*alliance, "requests");
    for (const auto& item : *requests) {
      // A null entry or a nested list or dictionary cannot become an id; it is skipped so the
      // remaining ids still load.
      if (!item || !item->IsValue()) {
        Base::Log::w(SocialDictionary::Tag, "a request that is no alliance id is skipped");
        continue;
      }
      data->AddRequest(item->AsValue()->ToValue<std::string>());
    }
  }
  return data;
}

void AlliancePlayerPrivateFactory::SerializeElement(const SocialPlayer& player, AttrDic& dic) {
  auto data = player.GetComponent<AlliancePlayerPrivate>();
  if (!data) return;
  auto alliance = AllianceObjectFor(dic);
  alliance->SetValue("total_members", data->TotalMembers);
  alliance->SetValue("join_ts", data->JoinTimestamp);
  // Built afresh and set as a whole, so an empty queue is written as an empty list and the order
  // stays oldest first.
  auto requests = Attributes::MakeAttr<Attributes::AttrList>();
  for (const auto& id : data->GetRequests()) requests->AddValue(id);
  alliance->Set("requests", requests);
}

}  // namespace Lanternfold::Social
