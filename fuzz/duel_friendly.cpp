// The friendly duels' outside data: the join's "friendly_match_requests", the realtime
// notifications of requests ("notifications": [{"type": T, "data": {...}}]) and the answer to a
// sent request ("answer"), each read as the transport reads it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/FriendlyMatchConnectionManager.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Puts an online transport on a fake connection and drives it through a session: connect, join
// with "services", send a request, answer it, then deliver the notifications. DicUnder turns a
// missing or wrongly typed entry into null, and that null is passed on, so the transport also
// meets absent data. The pending requests are checked only at the end, when all three sources have
// had their say.
AttrPtr<AttrDic> DicUnder(const AttrPtr<AttrDic>& dic, const char* key) {
  const AttrPtr<Attr> node = dic->Get(key);
  return node && node->IsDic() ? node->AsDic() : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node;
  // Only a text that does not parse is let off here; an exception from the transport further down
  // is not caught.
  try {
    node = JsonAttrParser().ParseString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const Engyn::SerializationError&) {
    return 0;
  }
  if (!node || !node->IsDic()) return 0;
  const AttrPtr<AttrDic> document = node->AsDic();
  auto game = std::make_shared<GameModel>();
  auto fake = std::make_shared<Lanternfold::Connection::FakeConnectionManager>();
  auto session = std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>(
      Lanternfold::Connectivity::SessionMode::Online);
  auto connection = std::make_shared<GameConnectionManager>(fake, session);
  OnlineFriendlyMatchConnectionManager transport({connection, game->Player(), game, nullptr});
  // Comes before the join, so the transport is already connected when "services" is handed over.
  transport.Connect();

  fake->SetJoined(true, DicUnder(document, "services"));
  SocialData opponent;
  opponent.ID = "77";
  // Sending may leave no call on the fake connection, so the list is checked before call 0, the
  // first one recorded, is answered.
  transport.SendMatchRequest(opponent);
  if (!fake->Calls.empty())
    fake->Answer(0, Lanternfold::Base::Error(), nullptr, DicUnder(document, "answer"));
  const AttrPtr<Attr> notifications = document->Get("notifications");
  if (notifications && notifications->IsList()) {
    // Held by name: the entries are read from this list.
    const AttrPtr<AttrList> list = notifications->AsList();
    // Entries are delivered in list order, each meeting the state left by those before it. A
    // malformed entry is skipped without ending the loop.
    for (const AttrPtr<Attr>& entry : *list) {
      if (!entry || !entry->IsDic()) continue;
      const AttrPtr<AttrDic> notification = entry->AsDic();
      const AttrPtr<Attr> type = notification->Get("type");
      if (!type || !type->IsValue()) continue;
      // The type is passed on as whatever integer it reads as: {"type": 3, "data": 5} arrives as
      // type 3 with null data.
      fake->Notify(type->AsValue()->ToInt(), DicUnder(notification, "data"));
    }
  }
  std::set<std::string> ids;
  for (const auto& [id, match] : transport.PendingMatches()) {
    FuzzCheck(ids.insert(id).second, "a request pending twice");
    FuzzCheck(match && match->RequestId == id, "a pending request under another id");
  }
  return 0;
}
