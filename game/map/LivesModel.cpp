/*
 * Moves the refill time between the player's stored section and the model.
 */
#include "game/map/LivesModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/map/LivesModelParser.hpp"

using namespace Lanternfold::Attributes;

LivesModel::LivesModel(RawPlayerSection section) : Section(std::move(section)) {
  // Without a section the time stays 0, so the manager's first refill sees decades elapsed and
  // normally fills the lives up.
  if (Section.HasValue()) _lastRefillTimestamp = Section.Value()->AsDic()->GetValue(kLastRefillKey)->ToLong();
}

std::shared_ptr<LivesModel> LivesModelParser::Deserialize(const AttrDic& data) const {
  return std::make_shared<LivesModel>(RawPlayerSection(static_cast<const Attr&>(data)));
}

AttrPtr<Attr> LivesModelParser::Serialize(const LivesModel& model) const {
  // Starts from the section as read, so unknown keys are written out again.
  AttrPtr<AttrDic> out = model.Section.HasValue() ? model.Section.Value()->AsDic() : MakeAttr<AttrDic>();
  out->SetValue(LivesModel::kLastRefillKey, model.LastRefillTimestamp());
  return out;
}
