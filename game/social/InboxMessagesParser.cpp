#include "game/social/InboxMessagesParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/dependency/Services.hpp"
#include "game/social/InboxManager.hpp"

using namespace Lanternfold::Attributes;

void InboxMessagesParser::Parse(const AttrPtr<Attr>& gameData) {
  if (!gameData || !gameData->IsDic()) return;
  AttrPtr<Attr> messages;
  if (!gameData->AsDic()->TryGet("messages", messages) || !messages) return;
  // Made by the game loader among its parsers, out of the container's reach.
  const std::shared_ptr<InboxManager> manager = Lanternfold::Dependency::Services::Find<InboxManager>();
  if (manager) manager->ParseMessages(*messages->AsList());
}
