/*
 * Passes an alert's data to the native iOS library and brings the answer back. The native callback
 * is a plain function pointer that carries no object, so Show records the alert in a class-wide
 * weak pointer and OnNativeResult delivers to whichever alert was recorded last.
 */
#include "framework/alert/IosAlertView.hpp"

#include <charconv>
#include <utility>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Alert {

namespace {

IosAlertView::NativeShow& Native() {
  static IosAlertView::NativeShow show;
  return show;
}

// The alert that gets the next answer; results come on the main thread only.
std::weak_ptr<IosAlertView>& Latest() {
  static std::weak_ptr<IosAlertView> latest;
  return latest;
}

// A null answer becomes an empty one, which is read as button 0 without text.
void NativeResult(const char* answer) {
  IosAlertView::OnNativeResult(answer ? std::string_view(answer) : std::string_view());
}

}  // namespace

void IosAlertView::SetNativeShow(NativeShow show) {
  Native() = std::move(show);
}

IosAlertView::IosAlertView() {
  if (Engyn::App::Current().Platform() != Engyn::RuntimePlatform::IPhonePlayer)
    throw Engyn::NotSupportedError(NotSupportedText);
}

// Joins without escaping: {"Retry", "Support"} becomes "Retry|Support", and no buttons give an
// empty string.
void IosAlertView::SetButtons(std::vector<std::string> buttons) {
  std::string joined;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (i) joined += '|';
    joined += buttons[i];
  }
  _data.Buttons = std::move(joined);
}

void IosAlertView::Show(ResultDelegate dlg) {
  // Delegate and latest alert are set before the native call, so an answer given during that call
  // already finds them.
  _resultDelegate = std::move(dlg);
  // Clones are made with make_shared; a view on the stack cannot receive results.
  Latest() = weak_from_this();
  if (Native()) Native()(_data, &NativeResult);
}

void IosAlertView::OnNativeResult(std::string_view answer) {
  std::shared_ptr<IosAlertView> alert = Latest().lock();
  if (!alert) return;
  // "1 abc" gives index 1 and text "abc"; "2" gives index 2 and no text; "1x abc" gives index 0,
  // since the whole number part must parse, but keeps "abc".
  const size_t space = answer.find(' ');
  const std::string_view number = answer.substr(0, space);
  int32_t index = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
  if (ec != std::errc() || end != number.data() + number.size()) index = 0;
  if (space == std::string_view::npos)
    alert->_inputText.reset();
  else
    alert->_inputText = std::string(answer.substr(space + 1));
  if (alert->_resultDelegate) alert->_resultDelegate(index);
}

void IosAlertView::ResetShown() {
  Latest().reset();
}

std::shared_ptr<IAlertView> IosAlertView::Clone() const {
  auto copy = std::make_shared<IosAlertView>();
  copy->_data = _data;
  return copy;
}

}  // namespace Lanternfold::Alert
