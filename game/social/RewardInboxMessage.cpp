#include "framework/base/Log.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "game/social/InboxMessageKinds.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

RewardInboxMessage::RewardInboxMessage(const AttrDic& data, const AttrDic& payload)
    : BaseInboxMessage(&data),
      TitleTid(InboxPayload::Text(payload, "title_key")),
      BodyTid(InboxPayload::Text(payload, "subject_key")),
      AcceptButtonTid(InboxPayload::Text(payload, "accept_button_key")),
      Source(InboxPayload::Text(payload, "source")) {
  if (Source.empty()) Source = DefaultSource;
  // Read by hand: the pool parser throws on a negative amount, and a server's zero or negative
  // gift would take from the wallet or show an empty widget.
  const AttrPtr<Attr> rewards = payload.Get("rewards");
  if (!rewards || !rewards->IsDic()) return;
  int skipped = 0;
  for (const auto& [name, node] : *rewards->AsDic()) {
    const int64_t amount = node && node->IsValue() ? node->AsValue()->ToLong() : 0;
    if (name.empty() || amount <= 0) {
      ++skipped;
      continue;
    }
    Rewards.Add(std::string(name), amount);
  }
  if (skipped > 0)
    Log::e("Inbox reward " + MessageId + ": " + std::to_string(skipped) +
           " entries are not above 0, skipped");
}

void RewardInboxMessage::FillPayload(AttrDic& data) const {
  data.SetValue("title_key", TitleTid);
  data.SetValue("subject_key", BodyTid);
  data.SetValue("accept_button_key", AcceptButtonTid);
  data.SetValue("source", Source);
  data.Set("rewards", ResourcePoolParser().Serialize(Rewards));
}
