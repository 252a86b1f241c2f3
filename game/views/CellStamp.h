#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/StampData.h"

namespace game {

// One stamp of the stamp page: locked with its unlock level, collecting its package's cards,
// or finished. A tap claims a full stamp and opens its album.
class CellStamp : public engine::Component {
 public:
  static constexpr const char* PROGRESS_SUFFIX = "/8";
  static constexpr const char* UNLOCK_PREFIX = "Level ";
  static constexpr float PROGRESS_PER_CARD = 0.125f;

  engine::Handle<engine::Text> stampNameTxt;
  engine::Handle<engine::Text> unlockTxt;
  engine::Handle<engine::Image> stampIcon;
  engine::Handle<engine::Image> bgImage;
  std::vector<std::string> stampSprList;  // by stampID
  glm::vec4 lockColor{0.55f, 0.55f, 0.55f, 1.0f};
  glm::vec4 unlockColor{1.0f};
  // The title's bar and type, in either state: dark type on a light bar reads at a glance.
  engine::Handle<engine::Image> nameBar;
  glm::vec4 lockedBarColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 lockedNameColor{0.23f, 0.16f, 0.12f, 1.0f};
  glm::vec4 unlockedBarColor{0.98f, 0.6f, 0.16f, 1.0f};
  glm::vec4 unlockedNameColor{0.23f, 0.16f, 0.12f, 1.0f};
  engine::Handle<engine::GameObject> progressRoot;
  engine::Handle<engine::Image> progressBar;
  engine::Handle<engine::Text> progressValueTxt;
  engine::Handle<engine::GameObject> finishObj;
  // The stamp page's own record, so a change made here is the page's too.
  std::shared_ptr<StampData> currentStamp;

  void SetStamp(std::shared_ptr<StampData> data);
  void Unlock();
  void AddProgress();
  // The stamp's button.
  void ShowDetail();

 private:
  void Tint(bool locked);
  void ShowProgress();
  void ShowFinished();
};

}  // namespace game
