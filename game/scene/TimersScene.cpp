#include "game/managers/AdsControl.h"
#include "game/managers/LivesManager.h"
#include "game/scene/Subsystems.h"

namespace game {

TimerObjects BuildTimersAndAds(SceneContext&, engine::GameObject& managers) {
  TimerObjects objects;
  objects.lives = managers.AddComponent<LivesManager>();
  objects.ads = managers.AddComponent<AdsControl>();
  return objects;
}

}  // namespace game
