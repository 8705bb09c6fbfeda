#pragma once
#include <concepts>
#include <memory>

#include "framework/io/INetworkShareable.hpp"
#include "framework/io/IReadParser.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"

namespace Lanternfold::IO {

// A T from the pool (a new one without a pool), then its Deserialize. The pool is not owned:
// whoever made it keeps it alive while the parser is used.
template <class T>
requires std::derived_from<T, INetworkShareable> && std::default_initializable<T>
class NetworkShareableObjectParser final : public IReadParser<std::shared_ptr<T>> {
 public:
  explicit NetworkShareableObjectParser(Pooling::IObjectPool* pool = nullptr) : _pool(pool) {}
  [[nodiscard]] std::shared_ptr<T> Parse(IReader& reader) override {
    auto obj = Pooling::ObjectPoolUtils::Spawn<T>(_pool);
    obj->Deserialize(reader);
    return obj;
  }

 private:
  Pooling::IObjectPool* _pool;
};

}  // namespace Lanternfold::IO
