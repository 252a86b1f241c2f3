/*
 * Names interface objects by compile-time constants, each a slash-separated chain of object names
 * that starts at `UI` and is grouped with others of its view. ALL gathers the constants in one
 * array, so a caller can loop over them. Leaf and Name cut a path down to the object's own name,
 * which a layout hands to its builder, as the win view does with Name(WIN_CLAIM). That covers the
 * last segment alone: the parents' names earlier in a path have to match what the layout calls
 * those parents, so renaming a parent means editing every path through it.
 */
#pragma once

#include <string>
#include <string_view>

// Paths from the scene's root of the interface objects that the harness, the bot and the tests
// tap or read. The layouts name each of these objects by its path's last segment (Leaf), and a
// test finds every path in the built scene, so a renamed object fails there and not in a bot run.
namespace game::UiPaths {

// Home.
inline constexpr const char* HOME_PLAY = "UI/HomeView/Pages/HomeLayer/PlayButton";
inline constexpr const char* HOME_SETTINGS = "UI/HomeView/TopBar/SettingsButton";
inline constexpr const char* HOME_SHOP = "UI/HomeView/TopBar/Coins/ShopButton";
inline constexpr const char* HOME_DAILY = "UI/HomeView/Pages/HomeLayer/DailyButton";
// A child of the daily button, so its path repeats HOME_DAILY in full; renaming or moving that
// button changes both constants.
inline constexpr const char* HOME_DAILY_STATUS =
    "UI/HomeView/Pages/HomeLayer/DailyButton/DailyStatus";
inline constexpr const char* HOME_CHEST = "UI/HomeView/Pages/HomeLayer/StarChest/ChestButton";
// Ends in the same two segments as STORE_FREE_COINS, `FreeCoins/FreeCoinButton`. This one lies on
// the pager's store page and the other in the store pop-up, so the leaf alone can't tell them
// apart.
inline constexpr const char* HOME_FREE_COINS =
    "UI/HomeView/Pages/StoreLayer/FreeCoins/FreeCoinButton";
// The pager's pages, in page order.
inline constexpr const char* HOME_STORE_PAGE = "UI/HomeView/Pages/StoreLayer";
inline constexpr const char* HOME_STAMP_PAGE = "UI/HomeView/Pages/StampLayer";
// The parent of the play, daily and chest buttons above, whose paths all begin with this one.
inline constexpr const char* HOME_HOME_PAGE = "UI/HomeView/Pages/HomeLayer";
inline constexpr const char* HOME_MILESTONE_PAGE = "UI/HomeView/Pages/MilestoneLayer";
inline constexpr const char* HOME_RANK_PAGE = "UI/HomeView/Pages/RankLayer";
// The tabs run in the same order as the pages above (store, stamp, home, milestone, rank), but sit
// under TabBar, a sibling of Pages, so a tab's path says nothing of its page's.
inline constexpr const char* HOME_STORE_TAB = "UI/HomeView/TabBar/StoreTab";
inline constexpr const char* HOME_STAMP_TAB = "UI/HomeView/TabBar/StampTab";
inline constexpr const char* HOME_HOME_TAB = "UI/HomeView/TabBar/HomeTab";
inline constexpr const char* HOME_MILESTONE_TAB = "UI/HomeView/TabBar/MilestoneTab";
inline constexpr const char* HOME_RANK_TAB = "UI/HomeView/TabBar/RankTab";

// A running level.
inline constexpr const char* GAME_PAUSE = "UI/GameView/TopBar/PauseButton";
inline constexpr const char* GAME_HINT = "UI/GameView/BottomBar/HintButton";
inline constexpr const char* GAME_SHUFFLE = "UI/GameView/BottomBar/ShuffleButton";
inline constexpr const char* GAME_FREEZE = "UI/GameView/BottomBar/FreezeButton";

inline constexpr const char* PAUSE_CONTINUE = "UI/PauseView/Panel/ContinueButton";
inline constexpr const char* PAUSE_REPLAY = "UI/PauseView/Panel/ReplayButton";
inline constexpr const char* PAUSE_HOME = "UI/PauseView/Panel/HomeButton";
// The three switches here have the same leaves as their namesakes in the settings view, so
// Leaf(PAUSE_MUSIC) equals Leaf(SETTING_MUSIC). A lookup needs the whole path.
inline constexpr const char* PAUSE_MUSIC = "UI/PauseView/Panel/MusicSwitch";
inline constexpr const char* PAUSE_SOUND = "UI/PauseView/Panel/SoundSwitch";
inline constexpr const char* PAUSE_VIBRATION = "UI/PauseView/Panel/VibrationSwitch";

// Both offers end in a plain `Button`; the segment before it, AdOffer or CoinOffer, is what sets
// them apart.
inline constexpr const char* BUY_BOOST_AD_OFFER = "UI/BuyBoostView/Panel/AdOffer/Button";
inline constexpr const char* BUY_BOOST_COIN_OFFER = "UI/BuyBoostView/Panel/CoinOffer/Button";
inline constexpr const char* BUY_BOOST_CLOSE = "UI/BuyBoostView/Panel/CloseButton";

// The win view's layout takes `NextButton` from here through Name, but spells WinView, Content and
// NextBtn as its own literals. Changing one of those three on one side only breaks the path.
inline constexpr const char* WIN_NEXT = "UI/WinView/Content/NextBtn/NextButton";
inline constexpr const char* WIN_CLAIM = "UI/WinView/Content/BtnGroup/ClaimButton";

inline constexpr const char* FAIL_COIN_CONTINUE = "UI/FailView/Panel/ResumeByCoinButton";
// The price is an object under the coin button, so it moves with that button and shares its path
// as a prefix.
inline constexpr const char* FAIL_COIN_CONTINUE_PRICE =
    "UI/FailView/Panel/ResumeByCoinButton/Price";
inline constexpr const char* FAIL_FREE_CONTINUE = "UI/FailView/Panel/ResumeFreeButton";
inline constexpr const char* FAIL_GIVE_UP = "UI/FailView/Panel/GiveUpButton";

// Popups over home and level.
inline constexpr const char* STORE_CLOSE = "UI/StoreView/Panel/CloseButton";
inline constexpr const char* STORE_FREE_COINS = "UI/StoreView/Panel/FreeCoins/FreeCoinButton";
inline constexpr const char* ALBUM_CLOSE = "UI/AlbumView/Panel/CloseButton";
inline constexpr const char* UNLOCK_STAMP_CLOSE = "UI/UnlockStampView/Panel/CloseButton";
inline constexpr const char* REWARD_RANK_GET_COIN = "UI/RewardRankView/Panel/GetCoinButton";
inline constexpr const char* REWARD_RANK_GET_COIN_X2 = "UI/RewardRankView/Panel/GetCoinX2Button";
inline constexpr const char* LUCKY_WHEEL_CLOSE = "UI/LuckyWheelView/Panel/CloseButton";
inline constexpr const char* LUCKY_WHEEL_FREE_SPIN = "UI/LuckyWheelView/Panel/FreeSpinButton";
inline constexpr const char* LUCKY_WHEEL_AD_SPIN = "UI/LuckyWheelView/Panel/AdSpinButton";
inline constexpr const char* LUCKY_WHEEL_DONE = "UI/LuckyWheelView/Panel/DoneButton";
inline constexpr const char* REWARD_VICTORY_CLOSE =
    "UI/RewardVictoryView/Panel/Buttons/CloseButton";
inline constexpr const char* REWARD_VICTORY_CLAIM =
    "UI/RewardVictoryView/Panel/Buttons/ClaimButton";
inline constexpr const char* REWARD_ACHIEVEMENT_CLAIM =
    "UI/RewardAchievementView/Panel/ClaimButton";

inline constexpr const char* SETTING_CONTACT = "UI/SettingView/Panel/ContactButton";
inline constexpr const char* SETTING_QUIT = "UI/SettingView/Panel/QuitButton";
inline constexpr const char* SETTING_CLOSE = "UI/SettingView/Panel/CloseButton";
inline constexpr const char* SETTING_MUSIC = "UI/SettingView/Panel/MusicSwitch";
inline constexpr const char* SETTING_SOUND = "UI/SettingView/Panel/SoundSwitch";
inline constexpr const char* SETTING_VIBRATION = "UI/SettingView/Panel/VibrationSwitch";
inline constexpr const char* SETTING_REDUCED_MOTION = "UI/SettingView/Panel/ReducedMotionSwitch";
inline constexpr const char* SETTING_LARGER_TEXT = "UI/SettingView/Panel/LargerTextSwitch";
inline constexpr const char* SETTING_LEFT_HANDED = "UI/SettingView/Panel/LeftHandedSwitch";
inline constexpr const char* SETTING_LANGUAGE = "UI/SettingView/Panel/LanguageSwitch";
inline constexpr const char* SETTING_RATE = "UI/SettingView/Panel/RateButton";
inline constexpr const char* SETTING_TERMS = "UI/SettingView/Panel/TermsButton";
inline constexpr const char* SETTING_PRIVACY = "UI/SettingView/Panel/PrivacyButton";
inline constexpr const char* SETTING_VERSION = "UI/SettingView/Panel/Version";
inline constexpr const char* SETTING_TRANSFER = "UI/SettingView/Panel/TransferButton";
inline constexpr const char* TRANSFER_COPY = "UI/TransferView/Panel/CopyButton";
inline constexpr const char* TRANSFER_ENTER = "UI/TransferView/Panel/EnterButton";
inline constexpr const char* TRANSFER_RESTORE = "UI/TransferView/Panel/RestoreButton";
inline constexpr const char* TRANSFER_CLOSE = "UI/TransferView/Panel/CloseButton";
// The parent of the two buttons that follow: Confirm is the last segment here and a middle one in
// theirs, so a new name has to go into all three.
inline constexpr const char* TRANSFER_CONFIRM = "UI/TransferView/Panel/Confirm";
inline constexpr const char* TRANSFER_REPLACE = "UI/TransferView/Panel/Confirm/ReplaceButton";
inline constexpr const char* TRANSFER_CANCEL = "UI/TransferView/Panel/Confirm/CancelButton";

// Filled by hand, and its size follows from the entries. A constant added above but not here still
// compiles, yet a loop over ALL passes it by.
inline constexpr const char* ALL[] = {
    HOME_PLAY,
    HOME_SETTINGS,
    HOME_SHOP,
    HOME_DAILY,
    HOME_DAILY_STATUS,
    HOME_CHEST,
    HOME_FREE_COINS,
    HOME_STORE_PAGE,
    HOME_STAMP_PAGE,
    HOME_HOME_PAGE,
    HOME_MILESTONE_PAGE,
    HOME_RANK_PAGE,
    HOME_STORE_TAB,
    HOME_STAMP_TAB,
    HOME_HOME_TAB,
    HOME_MILESTONE_TAB,
    HOME_RANK_TAB,
    GAME_PAUSE,
    GAME_HINT,
    GAME_SHUFFLE,
    GAME_FREEZE,
    PAUSE_CONTINUE,
    PAUSE_REPLAY,
    PAUSE_HOME,
    PAUSE_MUSIC,
    PAUSE_SOUND,
    PAUSE_VIBRATION,
    BUY_BOOST_AD_OFFER,
    BUY_BOOST_COIN_OFFER,
    BUY_BOOST_CLOSE,
    WIN_NEXT,
    WIN_CLAIM,
    FAIL_COIN_CONTINUE,
    FAIL_COIN_CONTINUE_PRICE,
    FAIL_FREE_CONTINUE,
    FAIL_GIVE_UP,
    STORE_CLOSE,
    STORE_FREE_COINS,
    ALBUM_CLOSE,
    UNLOCK_STAMP_CLOSE,
    REWARD_RANK_GET_COIN,
    REWARD_RANK_GET_COIN_X2,
    LUCKY_WHEEL_CLOSE,
    LUCKY_WHEEL_FREE_SPIN,
    LUCKY_WHEEL_AD_SPIN,
    LUCKY_WHEEL_DONE,
    REWARD_VICTORY_CLOSE,
    REWARD_VICTORY_CLAIM,
    REWARD_ACHIEVEMENT_CLAIM,
    SETTING_CONTACT,
    SETTING_QUIT,
    SETTING_CLOSE,
    SETTING_MUSIC,
    SETTING_SOUND,
    SETTING_VIBRATION,
    SETTING_REDUCED_MOTION,
    SETTING_LARGER_TEXT,
    SETTING_LEFT_HANDED,
    SETTING_LANGUAGE,
    SETTING_RATE,
    SETTING_TERMS,
    SETTING_PRIVACY,
    SETTING_VERSION,
    SETTING_TRANSFER,
    TRANSFER_COPY,
    TRANSFER_ENTER,
    TRANSFER_RESTORE,
    TRANSFER_CLOSE,
    TRANSFER_CONFIRM,
    TRANSFER_REPLACE,
    TRANSFER_CANCEL,
};

// The object's own name: the last segment of its path.
constexpr std::string_view Leaf(std::string_view path) { return path.substr(path.rfind('/') + 1); }
// Copies the leaf into a string of its own, as the builders' `name` fields are std::string and a
// string_view doesn't convert to one implicitly. Leaf itself returns a view into its argument,
// which must outlive it. Name(WIN_NEXT) gives "NextButton". A path with no slash comes back whole,
// because rfind's npos plus 1 wraps to 0; one that ends in a slash gives an empty name.
inline std::string Name(std::string_view path) { return std::string(Leaf(path)); }

}  // namespace game::UiPaths
