#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/RankData.h"
#include "game/views/SliderNode.h"

namespace game {

class RankItem;

// The ranking page: the all-time and monthly boards of the rank table, and the player's row.
// The table holds the all-time block first, then the monthly block, rankingSize rows each.
class RankLayer : public SliderNode {
 public:
  static constexpr const char* MY_RANKING = "99+";
  static constexpr const char* MY_USER_NAME = "You";

  // Makes one empty row under `parent`, the index-th from the top. The scene is built in
  // code, so the row's template is the function that lays one out.
  using RowTemplate = std::function<RankItem*(engine::Transform& parent, int index)>;

  RankData rankingData;
  engine::Handle<engine::CanvasGroup> allTab;
  engine::Handle<engine::CanvasGroup> monthlyTab;
  RowTemplate rankItemTemplate;
  engine::Handle<engine::RectTransform> allTabRoot;
  engine::Handle<engine::RectTransform> monthlyTabRoot;
  engine::Handle<engine::GameObject> allTabSelectObj;
  engine::Handle<engine::GameObject> monthlyTabSelectObj;
  engine::Handle<engine::Text> myRankingTxt;
  engine::Handle<engine::Text> myUserNameTxt;
  engine::Handle<engine::Text> myScoreTxt;

  void InitNode() override;
  void ChooseAllTab();
  void ChooseMonthlyTab();

 protected:
  void Start() override;

 private:
  void BuildRows();
  void BuildBlock(engine::RectTransform* root, int first, int rankingSize);

  bool tabsReady = false;
};

}  // namespace game
