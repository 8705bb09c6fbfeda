/*
 * Turns one configured moment into a funnel operation with its own new dictionary, so the
 * operations of two events share no additional data.
 */
#include "framework/tutorial/StringAdditionalDataSource.hpp"

namespace Lanternfold::Tutorial {

ServerSync::FunnelOperation StringAdditionalDataSource::Make(const Moment& moment) const {
  ServerSync::FunnelOperation op;
  op.Step = moment.Step;
  op.Type = moment.Type;
  op.System = _forceSystemEvent;
  op.AdditionalData = Attributes::MakeAttr<Attributes::AttrDic>();
  for (const auto& [key, value] : moment.AdditionalData) op.AdditionalData->SetValue(key, value);
  return op;
}

}  // namespace Lanternfold::Tutorial
