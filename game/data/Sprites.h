#pragma once

// Names of the pictures the interface and the effects use. The art is painted by code at
// start-up under these names (see the renderer's art); headless runs only keep the names.
namespace game::Sprites {

// Shapes, tinted by the image colour. Panels, buttons and bars are nine-sliced.
inline constexpr const char* PANEL = "ui/panel";
inline constexpr const char* PANEL_OUTLINE = "ui/panel_outline";
inline constexpr const char* BUTTON = "ui/button";
inline constexpr const char* PILL = "ui/pill";
inline constexpr const char* BAR_BG = "ui/bar_bg";
inline constexpr const char* BAR_FILL = "ui/bar_fill";
inline constexpr const char* CIRCLE = "ui/circle";
inline constexpr const char* RING = "ui/ring";
inline constexpr const char* GLOW = "ui/glow";
inline constexpr const char* RAYS = "ui/rays";
inline constexpr const char* BANNER = "ui/banner";
inline constexpr const char* WHITE = "ui/white";
inline constexpr const char* SHADOW = "ui/shadow";
inline constexpr const char* CURTAIN = "ui/curtain";
// One sixth of a disc with its tip at the picture's centre, pointing up: a wheel segment.
inline constexpr const char* WEDGE = "ui/wedge";

// Icons, drawn in their own colours.
inline constexpr const char* COIN = "icon/coin";
inline constexpr const char* STAR = "icon/star";
inline constexpr const char* HEART = "icon/heart";
inline constexpr const char* HINT = "icon/hint";
inline constexpr const char* SHUFFLE = "icon/shuffle";
inline constexpr const char* FREEZE = "icon/freeze";
inline constexpr const char* LOCK = "icon/lock";
inline constexpr const char* PLUS = "icon/plus";
inline constexpr const char* PAUSE = "icon/pause";
inline constexpr const char* PLAY = "icon/play";
inline constexpr const char* GLOBE = "icon/globe";
inline constexpr const char* HOME = "icon/home";
inline constexpr const char* REPLAY = "icon/replay";
inline constexpr const char* CLOSE = "icon/close";
inline constexpr const char* MUSIC = "icon/music";
inline constexpr const char* SOUND = "icon/sound";
inline constexpr const char* VIBRATION = "icon/vibration";
inline constexpr const char* OFF_SLASH = "icon/off_slash";
inline constexpr const char* CLOCK = "icon/clock";
inline constexpr const char* MEDAL_GOLD = "icon/medal_gold";
inline constexpr const char* MEDAL_SILVER = "icon/medal_silver";
inline constexpr const char* MEDAL_BRONZE = "icon/medal_bronze";
inline constexpr const char* CHEST = "icon/chest";
inline constexpr const char* GIFT = "icon/gift";
inline constexpr const char* TROPHY = "icon/trophy";
inline constexpr const char* SETTINGS = "icon/settings";
inline constexpr const char* STORE = "icon/store";
inline constexpr const char* ALBUM = "icon/album";
inline constexpr const char* STAMP = "icon/stamp";
inline constexpr const char* RANKING = "icon/ranking";
inline constexpr const char* HAND = "icon/hand";
inline constexpr const char* ARROW_DOWN = "icon/arrow_down";
inline constexpr const char* AD = "icon/ad";
inline constexpr const char* CHECK = "icon/check";
inline constexpr const char* WHEEL = "icon/wheel";
inline constexpr const char* INFINITY_SIGN = "icon/infinity";

// The home page's shop, painted in its own colours.
inline constexpr const char* HOME_AWNING = "home/awning";
inline constexpr const char* HOME_SHELF = "home/shelf";
inline constexpr const char* HOME_SIGN = "home/sign";
inline constexpr const char* HOME_COUNTER = "home/counter";

// The stamps of the stamp page, one per album package, in stamp order.
inline constexpr const char* STAMP_PICTURES[] = {"stamps/1", "stamps/2", "stamps/3", "stamps/4",
                                                 "stamps/5", "stamps/6", "stamps/7", "stamps/8"};

// Effects in the 3D scene: the flashes of a cleared triple.
inline constexpr const char* CLEAR_FLASHES[] = {"fx/clear_1", "fx/clear_2", "fx/clear_3"};

}  // namespace game::Sprites
