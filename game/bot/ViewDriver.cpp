/*
 * Drives the interface through the harness the way a player would: look, wait, tap. CanTap is the
 * gate for taps, since Tap asks it first and both TapWhenReady and SkipAd go through Tap. WaitFor
 * is the one place where frames advance in a loop, and the advertisement and button waits build on
 * it.
 */
#include "game/bot/ViewDriver.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace bot {
namespace {

// A view fading in or out is not yet something a player would press.
constexpr float FULLY_DRAWN = 0.99f;

}  // namespace

// Two seconds at 60 frames a second make a limit of 120 frames. The condition is tested before the
// first frame and once more after the last, so zero seconds still gives one look. With every at
// 50, the same wait may run 150 frames.
bool ViewDriver::WaitFor(const std::function<bool()>& done, double seconds, int every) {
  const int limit = static_cast<int>(std::lround(seconds / harness_.DeltaTime()));
  // A step of zero would keep the loop from ever reaching its limit.
  if (every < 1) every = 1;
  for (int frame = 0; frame < limit; frame += every) {
    if (done()) return true;
    harness_.Advance(every);
  }
  return done();
}

bool ViewDriver::CanTap(std::string_view path) {
  engine::GameObject* object = harness_.Find(path);
  if (!object || !object->ActiveInHierarchy()) return false;
  const auto* button = object->GetComponent<engine::Button>();
  if (!button || !button->IsInteractable()) return false;
  if (engine::CanvasGroup::EffectiveAlpha(*object) < FULLY_DRAWN) return false;
  auto point = harness_.ScreenPointOf(path);
  if (!point) return false;
  engine::Runtime& runtime = harness_.GetRuntime();
  // The hit may be the button's own graphic or one below it in the hierarchy, such as its label;
  // anything else on top means the button is covered.
  const engine::Graphic* hit = runtime.Events().HitTest(runtime.GetScene(), *point);
  return hit &&
         (&hit->Owner() == object || hit->Owner().GetTransform().IsChildOf(object->GetTransform()));
}

bool ViewDriver::Tap(std::string_view path) {
  if (!CanTap(path)) return false;
  engine::Log::Debug("bot: tapping " + std::string(path));
  return harness_.Tap(path).ok();
}

bool ViewDriver::TapWhenReady(std::string_view path, double seconds) {
  return WaitFor([&] { return CanTap(path); }, seconds) && Tap(path);
}

std::optional<int> ViewDriver::NumberOn(std::string_view path) {
  engine::GameObject* object = harness_.Find(path);
  if (!object) return std::nullopt;
  std::vector<const engine::Transform*> open{&object->GetTransform()};
  while (!open.empty()) {
    const engine::Transform* t = open.back();
    open.pop_back();
    if (const auto* label = t->Owner().GetComponent<engine::Text>()) {
      if (auto n = FirstNumber(label->text)) return n;
    }
    const auto& children = t->Children();
    // Children are pushed last to first so that the first child is popped next, giving the labels'
    // hierarchy order.
    for (auto child = children.rbegin(); child != children.rend(); ++child) open.push_back(*child);
  }
  return std::nullopt;
}

bool ViewDriver::AdShowing() {
  engine::GameObject* panel = harness_.Find(AD_PANEL);
  return panel && panel->ActiveSelf();
}

bool ViewDriver::WatchAd(double seconds) {
  return WaitFor([this] { return !AdShowing(); }, seconds);
}

bool ViewDriver::SkipAd() { return Tap(std::string(AD_PANEL) + "/Card/SkipButton"); }

// Signs and separators are not understood: "-5" reads 5 and "1,200" reads 1.
std::optional<int> ViewDriver::FirstNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i == text.size()) return std::nullopt;
  int value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace bot
