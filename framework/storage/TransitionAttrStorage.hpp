#pragma once
#include <memory>

#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Attributes {

// Moves keys between two storages as they are used, writing both meanwhile: loads prefer From
// and fill it from To; a failed write of To puts From back as it was and reports the failure.
class TransitionAttrStorage final : public Engyn::Object, public IAttrStorage {
 public:
  TransitionAttrStorage(std::shared_ptr<IAttrStorage> from, std::shared_ptr<IAttrStorage> to)
      : From(std::move(from)), To(std::move(to)) {}

  std::shared_ptr<IAttrStorage> From;
  std::shared_ptr<IAttrStorage> To;

  AttrPtr<Attr> Load(const std::string& key) override;
  void Save(const std::string& key, const AttrPtr<Attr>& attr) override;
  void Remove(const std::string& key) override;
  bool Has(const std::string& key) override;
};

}  // namespace Lanternfold::Attributes
