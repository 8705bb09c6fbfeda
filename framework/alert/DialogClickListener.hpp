#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engyn/app/JavaBridge.hpp"

namespace Lanternfold::Base {
class MainThreadActionDispatcher;
}

namespace Lanternfold::Alert {

// The native side of a dialog's click listener. Java calls it on the Android UI thread; the press
// is handed to the main thread's dispatcher, so the delegate runs at the dispatcher's next update.
class DialogClickListener : public std::enable_shared_from_this<DialogClickListener> {
 public:
  static constexpr const char* InterfaceName = "android.content.DialogInterface$OnClickListener";
  using ClickDelegate = std::function<void(int32_t which)>;

  DialogClickListener(ClickDelegate dlg, std::shared_ptr<Base::MainThreadActionDispatcher> dispatcher);

  // A Java object implementing the interface through this listener, which it keeps alive; the
  // caller releases the reference once Java holds it.
  Engyn::JavaObject CreateProxy(Engyn::IJavaBridge& bridge);
  // onClick(dialog, which), on the Android UI thread.
  void OnClick(int32_t which);

 private:
  ClickDelegate _delegate;
  std::shared_ptr<Base::MainThreadActionDispatcher> _mainThreadActionDispatcher;
};

}  // namespace Lanternfold::Alert
