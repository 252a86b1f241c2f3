#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/data/CellItem.h"
#include "game/views/BaseView.h"

namespace game {

class CellItemView;

// The album book of one package: its eight cards, locked or collected, and a mark once the
// package's stamp has been claimed.
class AlbumView : public BaseView {
 public:
  std::vector<CellItem> itemList;
  std::vector<engine::Handle<CellItemView>> itemViewList;  // view i shows itemList[i]
  int currentPackage = 0;
  std::string packageName;
  engine::Handle<engine::Text> bookNameTxt;
  engine::Handle<engine::GameObject> completeObj;

  void InitView() override {}
  void SetPackage(int package, const std::string& name);
  void ShowView() override;
  void RefreshCards();
  // Records a card won during play and counts it on its package's stamp.
  void UnlockAlbumCard(int package, int card);

 private:
  bool PackageClaimed() const;
};

}  // namespace game
