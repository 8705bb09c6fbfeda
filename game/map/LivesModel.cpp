#include "game/map/LivesModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/map/LivesModelParser.hpp"

using namespace Lanternfold::Attributes;

int64_t LivesModel::LastRefillTimestamp() const {
  if (!Section.HasValue()) return 0;
  return Section.Value()->AsDic()->GetValue(kLastRefillKey)->ToLong();
}

std::shared_ptr<LivesModel> LivesModelParser::Deserialize(const AttrDic& data) const {
  return std::make_shared<LivesModel>(RawPlayerSection(static_cast<const Attr&>(data)));
}

AttrPtr<Attr> LivesModelParser::Serialize(const LivesModel& model) const {
  if (model.Section.HasValue()) return model.Section.Value();
  auto out = MakeAttr<AttrDic>();
  out->SetValue(LivesModel::kLastRefillKey, int64_t{0});
  return out;
}
