#pragma once
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::Support {

// Who the support desk talks to.
struct HelpshiftCustomer {
  std::string UserId;
  std::vector<std::string> CustomerTags;
  Attributes::AttrPtr<Attributes::AttrDic> CustomMetaData = Attributes::MakeAttr<Attributes::AttrDic>();

  HelpshiftCustomer() = default;
  // Keeps its own copy of the metadata.
  HelpshiftCustomer(std::string userId, std::vector<std::string> tags,
                    const Attributes::AttrPtr<Attributes::AttrDic>& metadata = nullptr)
      : UserId(std::move(userId)), CustomerTags(std::move(tags)) {
    if (metadata) CustomMetaData = metadata->Clone()->AsDic();
  }
};

}  // namespace Lanternfold::Support
