#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "game/model/CustomDataParser.hpp"

// Takes the inbox messages ("messages") of the game-data document; none, or a document without
// them, changes nothing. Kept here until the inbox manager is built.
class InboxMessagesParser : public Engyn::Object, public CustomDataParser {
 public:
  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& gameData) override {
    if (!gameData || !gameData->IsDic()) return;
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> messages;
    if (!gameData->AsDic()->TryGet("messages", messages) || !messages) return;
    _messages = messages->AsList();
  }
  // The last messages read; none before.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& Messages() const {
    return _messages;
  }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> _messages;
};
