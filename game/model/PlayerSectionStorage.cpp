#include "game/model/PlayerSectionStorage.hpp"

#include "game/model/IPlayerParser.hpp"

using namespace Lanternfold::Attributes;

PlayerSectionStorage::~PlayerSectionStorage() {
  Unsubscribe();
}

void PlayerSectionStorage::SubscribeTo(const std::shared_ptr<IPlayerParser>& parser) {
  Unsubscribe();
  _parser = parser;
  if (!parser) return;
  parser->Parsing() += Engyn::Action<const AttrDic&>::Bind(this, &PlayerSectionStorage::OnParsing);
  parser->Serializing() += Engyn::Action<AttrDic&>::Bind(this, &PlayerSectionStorage::OnSerializing);
}

void PlayerSectionStorage::Unsubscribe() {
  if (auto parser = _parser.lock()) {
    parser->Parsing() -= Engyn::Action<const AttrDic&>::Bind(this, &PlayerSectionStorage::OnParsing);
    parser->Serializing() -= Engyn::Action<AttrDic&>::Bind(this, &PlayerSectionStorage::OnSerializing);
  }
  _parser.reset();
}

void PlayerSectionStorage::OnParsing(const AttrDic& document) {
  AttrPtr<Attr> node;
  _section = document.TryGet(_key, node) && node ? node->Clone() : nullptr;
}

void PlayerSectionStorage::OnSerializing(AttrDic& document) {
  if (_section) document.Set(_key, _section->Clone());
}
