#pragma once

namespace Engyn {
class Transform;
}

namespace Lanternfold::Utils {

// Shows a model in one of the views already placed under a parent.
template <class T>
class IViewFactory {
 public:
  virtual ~IViewFactory() = default;
  // Whether some view could show the model.
  virtual bool Setup(const T& model, Engyn::Transform& parent) = 0;
};

}  // namespace Lanternfold::Utils
