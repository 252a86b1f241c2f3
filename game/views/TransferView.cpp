/*
 * Moves a save in two steps: a question first, then the replacement. EnterCode and AskRestore
 * check that there is a readable save to take, describe both sides and leave the pending choice in
 * asked_; the stored progress is replaced only from Replace. Replace uses up that choice, runs the
 * import or the restore, and then has ReloadGame bring the running managers and views in line with
 * the store. Cancel drops the choice, and outcomes are told through the one message label.
 */
#include "game/views/TransferView.h"

#include <cctype>

#include "engine/core/Services.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SaveCode.h"
#include "engine/ui/TextLocalizer.h"
#include "game/managers/AudioManager.h"
#include "game/managers/FreeAdsTimer.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/managers/SaveTransfer.h"
#include "game/managers/UIManager.h"
#include "game/views/HomeView.h"
#include "game/views/SettingView.h"
#include "game/views/StoreView.h"

namespace game {
namespace {

// The code as it reads aloud: groups of four with spaces, so a long one wraps into lines.
std::string Spaced(std::string code) {
  // Only the text on screen is changed, "ABCD-EFGH" showing as "ABCD EFGH"; the copied code keeps
  // its dashes.
  for (char& c : code) {
    if (c == '-') c = ' ';
  }
  return code;
}

std::string Sentence(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  // "bad code" becomes "Bad code.", and an empty text becomes a lone full stop.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

}  // namespace

void TransferView::InitView() {
  Say(INTRO);
  if (codeText) codeText->text.clear();
  if (confirm) confirm->SetActive(false);
  // A question left open at an earlier showing is dropped here, so Replace does nothing until a
  // new one is asked.
  asked_ = Asked::NOTHING;
  if (restoreButton) restoreButton->SetActive(SaveTransfer::CanRestore(*GetServices().store));
}

void TransferView::ShowView() {
  BaseView::ShowView();
  InitView();
}

void TransferView::HideView() {
  FadeOut();
  PlayButtonSound();
}

void TransferView::Say(const std::string& text) {
  if (message) message->text = text;
}

void TransferView::CopyCode() {
  PlayButtonSound();
  const std::string code = SaveTransfer::Export(*GetServices().store);
  GetServices().app->CopyText(code);
  if (codeText) codeText->text = Spaced(code);
  Say("Your code, copied: enter it in the game on your other device.");
}

void TransferView::EnterCode() {
  PlayButtonSound();
  // The browser asks in its own box, outside the texts the game draws.
  const engine::TextLocalizer* localizer = GetServices().localizer;
  std::optional<std::string> code =
      GetServices().app->PasteText(localizer ? localizer->Localize(ENTER_PROMPT) : ENTER_PROMPT);
  // No text at all and text of nothing but whitespace get the same hint, and neither reaches the
  // decoder.
  if (!code || code->find_first_not_of(" \t\r\n") == std::string::npos) {
    Say("Copy your code on the other device first, then tap \"Enter a code\" here.");
    return;
  }
  // Decoding comes before the question, so a code that cannot be read never opens the confirmation
  // and the store stays untouched.
  engine::Result<engine::SaveSnapshot> incoming = engine::DecodeSaveCode(*code);
  if (!incoming) {
    Say(Sentence(incoming.message()) + " Your progress is unchanged.");
    return;
  }
  const std::string now =
      SaveTransfer::Describe(engine::TakeSnapshot(*GetServices().store, SaveTransfer::KEY_PREFIX));
  // The code itself is kept, not the decoded snapshot, because Import in Replace takes the text.
  askedCode_ = *code;
  Ask(Asked::IMPORT, "Replace your progress?",
      "Your progress \"" + now + "\" will be replaced by the code's \"" +
          SaveTransfer::Describe(*incoming) + "\". You can undo this once.");
}

void TransferView::AskRestore() {
  PlayButtonSound();
  engine::KeyValueStore& store = *GetServices().store;
  // The decoding is both the test that something was kept and the source of its description below.
  // An entry that does not decode gets the same answer as none.
  engine::Result<engine::SaveSnapshot> kept =
      engine::DecodeSaveCode(store.GetString(SaveTransfer::REPLACED_KEY));
  if (!kept) {
    Say("There is no earlier progress to put back.");
    return;
  }
  Ask(Asked::RESTORE, "Put back your earlier progress?",
      "Your progress \"" +
          SaveTransfer::Describe(engine::TakeSnapshot(store, SaveTransfer::KEY_PREFIX)) +
          "\" will be replaced by the earlier one \"" + SaveTransfer::Describe(*kept) +
          "\". This can be done only once.");
}

void TransferView::Ask(Asked what, const std::string& title, const std::string& text) {
  asked_ = what;
  if (confirmTitle) confirmTitle->text = title;
  if (confirmText) confirmText->text = text;
  if (confirm) confirm->SetActive(true);
}

void TransferView::Replace() {
  PlayButtonSound();
  // The choice is taken and cleared before anything is replaced, so a second tap finds NOTHING and
  // returns without repeating the import or restore.
  const Asked what = asked_;
  asked_ = Asked::NOTHING;
  if (confirm) confirm->SetActive(false);
  if (what == Asked::NOTHING) return;
  engine::KeyValueStore& store = *GetServices().store;
  engine::Result<SaveTransfer::Outcome> outcome = what == Asked::IMPORT
                                                      ? SaveTransfer::Import(store, askedCode_)
                                                      : SaveTransfer::Restore(store);
  // Cleared only after Import has read it, and on failure too, so each code has to be entered
  // again for another try.
  askedCode_.clear();
  // A failure returns before ReloadGame, so the managers keep the state they already hold.
  if (!outcome) {
    Say(Sentence(outcome.message()));
    return;
  }
  ReloadGame();
  if (codeText) codeText->text.clear();
  // Asked again after the replacement, since the store has changed. One answer decides both the
  // button and the closing sentence, so the message never offers an undo while the button is
  // hidden.
  const bool canUndo = SaveTransfer::CanRestore(store);
  if (restoreButton) restoreButton->SetActive(canUndo);
  Say("Done: your progress is now \"" + outcome->now + "\"." +
      (canUndo ? " \"Undo the last code\" puts back \"" + outcome->replaced + "\", once." : ""));
}

void TransferView::Cancel() {
  PlayButtonSound();
  asked_ = Asked::NOTHING;
  askedCode_.clear();
  if (confirm) confirm->SetActive(false);
  Say("Nothing was changed.");
}

// Managers come first and views last: the views draw from the managers, as StoreView does with its
// coins and stars, and would show the old figures if refreshed earlier. Absent managers and views
// are skipped.
void TransferView::ReloadGame() {
  engine::KeyValueStore& store = *GetServices().store;
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  manager->LoadPlayerState();
  if (LivesManager* lives = manager->livesManager.Get()) {
    // Loading must come before recalculating, or the recalculation would start from the replaced
    // save's lives. The free ads below follow the same order.
    lives->LoadLives();
    lives->RecalculateLives();
  }
  if (FreeAdsTimer* freeAds = manager->freeAdsTimer.Get()) {
    freeAds->LoadFreeAds();
    freeAds->RecalculateFreeAds();
  }
  if (AudioManager* audio = AudioManager::instance.Get()) {
    // A code from a save that never wrote a switch leaves it on, as a first start does.
    audio->SetMusic(!store.HasKey(AudioManager::MUSIC_KEY) ||
                    store.GetInt(AudioManager::MUSIC_KEY) == 1);
    audio->SetSound(!store.HasKey(AudioManager::SOUND_KEY) ||
                    store.GetInt(AudioManager::SOUND_KEY) == 1);
    audio->SetHaptic(!store.HasKey(AudioManager::HAPTIC_KEY) ||
                     store.GetInt(AudioManager::HAPTIC_KEY) == 1);
  }
  if (PlayerSettings* settings = PlayerSettings::instance.Get()) settings->Load();
  if (UIManager* ui = manager->uiManager.Get()) {
    if (HomeView* home = ui->homeView.Get()) home->InitView();
    if (StoreView* storeView = ui->storeView.Get()) storeView->InitView();
    if (SettingView* settings = ui->settingView.Get()) settings->InitView();
  }
}

}  // namespace game
