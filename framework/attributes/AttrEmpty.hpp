#pragma once
#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Attributes {

// The empty value: converts to false, 0 and the empty text; every setter is ignored, so one node can
// stand for every missing key.
class AttrEmpty final : public AttrValue {
 public:
  AttrPtr<Attr> Clone() const override { return MakeAttr<AttrEmpty>(); }
  bool ToBool() const override { return false; }
  int32_t ToInt() const override { return 0; }
  int64_t ToLong() const override { return 0; }
  float ToFloat() const override { return 0; }
  double ToDouble() const override { return 0; }
  void SetBool(bool) override {}
  void SetInt(int32_t) override {}
  void SetLong(int64_t) override {}
  void SetFloat(float) override {}
  void SetDouble(double) override {}
  void SetString(std::string_view) override {}
  AttrObject GetValue() const override { return {}; }

  // One shared node for reads of missing keys and items; safe to share since nothing changes it.
  static const AttrPtr<AttrValue>& Shared();

 protected:
  AttrEmpty() : AttrValue(AttrValueType::EMPTY) {}
  AttrEmpty(const AttrEmpty&) : AttrEmpty() {}
  template <class U, class... A>
  friend AttrPtr<U> MakeAttr(A&&...);
};

}  // namespace Lanternfold::Attributes
