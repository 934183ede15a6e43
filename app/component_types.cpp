/*
 * Hands the game's component classes to the engine's type registry, so that scenes and templates
 * can refer to them. The work is one function that Host's constructor calls after its engine is
 * built and before it loads the first scene. The classes go in as template arguments, so each one
 * has to be declared by an included header, and a misspelt name stops the build. A class left out
 * of the lists still compiles, which makes the lists themselves the thing to check when a scene
 * names a new component. Includes and calls follow the same five groups: core, board, level,
 * economy and home.
 */
#include "app/component_types.h"

#include "engine/data/type.h"

// Core
#include "core/debug/simulation.h"
#include "core/flow/launch.h"
#include "core/flow/scene_loading_manager.h"
#include "core/flow/splash_home_manager.h"
#include "core/game_manager.h"
#include "core/popups/popup_companions.h"
#include "core/popups/popup_manager.h"
#include "core/region/country_finder.h"
#include "core/save/player_progress_data.h"
#include "core/settings/settings_page_manager.h"
#include "core/sound/sound_base.h"
#include "core/text/language_selection_manager.h"
#include "core/text/localization_service.h"
#include "core/text/sample_texts.h"
#include "core/text/ui_localization.h"
#include "core/time/server_time.h"
#include "core/time/timer_displays.h"
#include "core/time/timer_manager.h"
#include "core/utils/lasting_objects.h"
#include "core/utils/low_end_device_checker.h"
#include "core/utils/scene_behaviours.h"
#include "core/utils/screen_fitting.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"

// Board
#include "board/bonuses/bomb.h"
#include "board/bonuses/pinwheel.h"
#include "board/bonuses/rocket.h"
#include "board/bonuses/rocket_effect.h"
#include "board/effects/explosion_colors.h"
#include "board/effects/lightning.h"
#include "board/effects/shock_wave_panel.h"
#include "board/field.h"
#include "board/obstacles/generators.h"
#include "board/obstacles/lamps.h"
#include "board/obstacles/move_followers.h"
#include "board/obstacles/simple_obstacles.h"
#include "board/obstacles/staged_obstacles.h"
#include "board/obstacles/stands.h"
#include "board/pieces/color_component.h"
#include "board/pieces/icon.h"
#include "board/pieces/item_type_changer.h"
#include "board/pieces/layered_block.h"
#include "board/pieces/overlap_item.h"
#include "board/pieces/piece_pictures.h"
#include "board/pool/object_pooler.h"
#include "board/square.h"

// Level
#include "level/boosters/boost_button.h"
#include "level/boosters/boost_panel.h"
#include "level/boosters/boost_shop.h"
#include "level/boosters/booster_unlock_controller.h"
#include "level/effects/coin_fly_controller.h"
#include "level/effects/score_animation.h"
#include "level/effects/trail_effect.h"
#include "level/hud/background_blackout_handler.h"
#include "level/hud/backgrounds_for_static_map.h"
#include "level/hud/camera_handler.h"
#include "level/hud/game_ui_manager.h"
#include "level/hud/level_counter.h"
#include "level/hud/score_counter.h"
#include "level/level_manager.h"
#include "level/popups/menu_complete.h"
#include "level/popups/out_of_moves.h"
#include "level/popups/play_menu.h"
#include "level/popups/pre_complete.h"
#include "level/targets/target_container.h"
#include "level/targets/target_object.h"
#include "level/tutorial/tutorial_game_popup.h"
#include "level/tutorial/tutorial_manager.h"
#include "level/tutorial/tutorial_parts.h"

// Economy
#include "app/stand_ins/stand_in_screen.h"
#include "economy/ads/ads_manager.h"
#include "economy/ads/fallback_ads_controller.h"
#include "economy/ads/primary_ad_controllers.h"
#include "economy/ads/primary_ads_consent_controller.h"
#include "economy/ads/primary_ads_controller.h"
#include "economy/ads/watch_video_on_map_controller.h"
#include "economy/daily/daily_bonus_card_controller.h"
#include "economy/daily/daily_bonus_manager.h"
#include "economy/daily/daily_reward.h"
#include "economy/global_manager.h"
#include "economy/hud/hud_controller.h"
#include "economy/hud/hud_panel_controller.h"
#include "economy/lives/life_shop.h"
#include "economy/lives/life_timer.h"
#include "economy/menu/consecutive_win_manager.h"
#include "economy/menu/home_page_manager.h"
#include "economy/menu/level_selection_manager.h"
#include "economy/menu/menu_bottom_tab_manager.h"
#include "economy/menu/menu_panel_swiper.h"
#include "economy/menu/menu_popups.h"
#include "economy/menu/my_scroll_rect_custom.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/rewards/reward_item_controller.h"
#include "economy/rewards/reward_manager.h"
#include "economy/rewards/reward_popup.h"
#include "economy/rewards/reward_wheel.h"
#include "economy/shop/purchase_manager.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_goods_view.h"
#include "economy/shop/shop_popups.h"
#include "economy/shop/shop_settings.h"
#include "economy/shop/timed_icons.h"
#include "economy/social/contact_support.h"
#include "economy/social/rate_us.h"
#include "economy/social/share_game.h"
#include "economy/wheel/bonus_spin.h"
#include "economy/wheel/bonus_spin_button.h"
#include "economy/wheel/reward_icon.h"
#include "economy/wheel/tongue.h"

// Home
#include "home/areas/area_card_images.h"
#include "home/areas/area_information.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/area_page_card_controller.h"
#include "home/areas/area_page_manager.h"
#include "home/areas/asset_bundle_controller.h"
#include "home/areas/asset_bundle_downloader.h"
#include "home/areas/coming_soon.h"
#include "home/areas/game_assets_url.h"
#include "home/areas/intro_background.h"
#include "home/areas/map_area_controller.h"
#include "home/areas/my_area_controller.h"
#include "home/areas/new_area_available_download.h"
#include "home/cameras/camera_manager.h"
#include "home/cameras/camera_zoom_controller.h"
#include "home/cameras/map_camera_auto_pan.h"
#include "home/cameras/map_camera_drag_controller.h"
#include "home/decoration/decor_option_panel.h"
#include "home/decoration/decoration_item_controller.h"
#include "home/decoration/decoration_manager.h"
#include "home/decoration/decoration_particles_controller.h"
#include "home/icons/decoration_task_icon_location.h"
#include "home/icons/task_icon_drag_controller.h"
#include "home/icons/task_icon_ui_manager.h"
#include "home/icons/task_icons_manager.h"
#include "home/map/ftue_button_controller.h"
#include "home/map/map_input.h"
#include "home/map/map_manager.h"
#include "home/map/map_ui_controller.h"
#include "home/story/blue_print_manager.h"
#include "home/story/conversation_manager.h"
#include "home/story/conversation_ui.h"
#include "home/story/keyboard.h"
#include "home/story/load_conversations.h"
#include "home/story/text_writer.h"
#include "home/tasks/new_task_unlock_controller.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_area_progress_bar_controller.h"
#include "home/tasks/todo_task_card.h"
#include "home/tasks/todo_tasks_manager.h"
#include "home/tasks/todo_tasks_ui_controller.h"

namespace Corvella::Scripts {

// The body is a plain run of calls with no branches, no results to check and no state of its own.
// To add a component, include its header in the matching group and put the class in one of that
// group's calls. No class is listed twice, so search for the name before adding it. Names are
// looked up from inside Corvella::Scripts, which is why they stand here unqualified.
void RegisterGameComponents() {
    // Core
    RegisterComponents<LaunchSceneManager, SplashHomeManager, SceneLoadingManager, LoadingInfoController,
                       SceneOpener>();
    // Host depends on two of these classes beyond their registration. Its constructor calls
    // PlayerProgressData::CheckReadable right after this function returns, and it takes the scene
    // for a requested level from GameManager::GAMEPLAY_SCENE. Both are reached through the class,
    // without an instance from a scene.
    RegisterComponents<PlayerProgressData, GameManager, AnalyticsManager, BackendManager, NotificationController>();
    // RegisterComponents takes a list of varying length: the calls in this function pass from one
    // class to nine. A new class can join an existing call or get a call of its own.
    RegisterComponents<Popup, PopupManager, ToastMessage, PopUpWithJustCloseButton>();
    RegisterComponents<PanelActivation, AnyPopupActivation, FadeAnim, EnableEvent>();
    // These are C++ identifiers, so odd spellings such as SetttingsPageManager have to match the
    // class declaration letter for letter. The same goes for LocolizeTest, InternetReachablity and
    // ColoredItemMatchDestory further on. Changing a spelling here alone breaks the build.
    RegisterComponents<SoundBase, SoundMuteCheckForComponent, SetttingsPageManager, URLOpen, OpenURLButton>();
    RegisterComponents<LocalizationService, UILocalization, UILocalizationKeys, LanguageSelectionManager>();
    RegisterComponents<SetText, SetKeyTextViaCode, LocolizeTest>();
    RegisterComponents<ServerTime, GameTimerUnit, TimerManager, Timer, TimerDisplayHandler>();
    RegisterComponents<CountryFinder, InternetReachablity, LowEndDeviceChecker>();
    RegisterComponents<AspectRatioAdjustmentScreen, CanvasAdjusterPorting, FPS>();
    RegisterComponents<RollingTextFade, BackgroundScroller, TouchAndDisableObj, SwitchButton, Rotate, JumpScript>();
    RegisterComponents<ControlLayerBehaviour, ValueFromProperty, Simulation, SimulationManager, VelmoraEvents>();
    // The groups follow the include list and not the folders: gui_counter.h and
    // analytics_manager.h lie under economy/ but are included with the core headers, and
    // GUICounter and AnalyticsManager are registered with the core classes to match.
    RegisterComponents<GUICounter, CoinsCounter, LifeCounter, StarCounter, GUICounterReceiver>();

    // Board
    RegisterComponents<IceBreak, Honey, Cake, ParcelBox, Flower, BirdCage, CanStack, BottlesBox, BottlesBoxSingle>();
    // Few of the obstacle classes have an included header of their own name. Headers such as
    // simple_obstacles.h, staged_obstacles.h and generators.h are named for a kind of obstacle, so
    // look for a class by searching for its name and not for a file called after it.
    RegisterComponents<Box, CollectAtGridBottom, ColoredItemMatchDestory, ItemBoosterOnlyDestoryCommon>();
    RegisterComponents<RingBox, CatCollect, Vault, ButterFly, JellySpreading, Snail, LightingSeries>();
    RegisterComponents<Aquarium, BirdHouse, BalloonPump, DuckBubble, HandwashBubbles>();
    RegisterComponents<Field, Square, ObjectPooler, PoolBehaviour, SaveTransformPositions>();
    // Short, general names such as Item and Icon mean the classes visible from Corvella::Scripts.
    // A second class of the same name in a nearer scope would change what is registered without
    // any edit to this line.
    RegisterComponents<Item, OverlapItem, LayeredBlock, ItemTypeChanger, ColorComponent, Icon>();
    RegisterComponents<IconEditor, ItemTargetSpriteMapper, EntryFade, ExplosionColors, Lightning>();
    RegisterComponents<ShockWaveManager, ShockWavePanel>();
    RegisterComponents<BonusItem, Rocket, Bomb, Pinwheel, RocketTrigger, BonusRocketEffectData>();

    // Level
    RegisterComponents<LevelManager, TargetContainer, TargetObject, TargetObjectFail, LevelCounter, ScoreCounter>();
    RegisterComponents<GameUiManager, CameraHandler, BackgroundBlackoutHandler, BackgroundsForStaticMap>();
    RegisterComponents<TrailEffect, CoinFlyController, ScoreAnimation>();
    RegisterComponents<TutorialManager, TutorialGamePopup, TutorialPopup>();
    RegisterComponents<BoostTutorialIcon, FingerAnimation, FingerTutorial>();
    RegisterComponents<BoostButton, BoostPanel, BoostShop, BoosterUnlockController>();
    RegisterComponents<PlayMenu, PlayTryAgainMenu, FailPopup, OutOfMoves, PreComplete, MenuComplete>();

    // Economy
    RegisterComponents<GlobalManager, HudController, HudPanelController>();
    RegisterComponents<RewardManager, RewardItemController, RewardGiftBoxManager, RewardPopup, RewardWheel>();
    RegisterComponents<StandInScreen>();
    RegisterComponents<AdsManager, WatchVideoOnMapController, AdPleaseWaitOnGameStart, FallbackAdsController>();
    // The primary and the fallback ad controllers are all registered on every start, whichever
    // network ends up being used. Nothing here looks at whether a network is supported or
    // initialized.
    RegisterComponents<PrimaryAdsController, PrimaryAdsConsentController>();
    RegisterComponents<InterstitialAdController, RewardedAdController>();
    RegisterComponents<DailyBonusManager, DailyBonusCardController, DailyReward, DayReward, LifeShop, LifeTimer>();
    RegisterComponents<MenuPanelSwiper, MenuBottomTabManager, MyScrollRectCustom, MoreStars, MainMenu>();
    RegisterComponents<ConsecutiveWinManager, HomePageManager, LevelSelectionManager>();
    RegisterComponents<PurchaseManager, ShopController, ShopCardController, ShopGoodsView, ShopItem, ShopPopup>();
    RegisterComponents<StarterPack, OfferPackPopupController, OfferDisplayIconsManager, EventsDisplayIconsManager>();
    RegisterComponents<ContactSupport, RateUs, ShareGame, ShareGameIconController>();
    RegisterComponents<BonusSpin, BonusSpinButton, RewardIcon, Tongue>();

    // Home
    RegisterComponents<AreaLoaderManager, IntroBackgroundController, IntroBackgroundLoader, MapAreaController>();
    RegisterComponents<MapAreasManager, MyAreaController, OptionsIconController, OldItemController>();
    // A call with a single class works like the longer ones, as with StandInScreen above.
    RegisterComponents<NewAreaAvailableDownload>();
    RegisterComponents<CameraManager, CameraZoomController, MapCameraAutoPan, MapCameraDragController>();
    RegisterComponents<DecorOptionPanel, DecorationItemController, TouchMask, DecorationManager>();
    RegisterComponents<DecorationParticlesController>();
    RegisterComponents<DecorationTaskIconLocation, TaskIconDragController, TaskIconUiManager, TaskIconsManager>();
    RegisterComponents<TaskIconSecondTimeDesignTutorial>();
    RegisterComponents<FtueButtonController, InputManager, EditViewController, MapManager, MapUiController>();
    RegisterComponents<BluePrintManager, ConversationManager, ConversationUI, SkipButton, Keyboard>();
    RegisterComponents<LoadConversations, TextWriter>();
    RegisterComponents<NewTaskUnlockController, TaskList, TodoAreaProgressBarController, TodoTaskCard>();
    RegisterComponents<TodoTasksManager, TodoTasksUiController>();
    RegisterComponents<GameAssetsUrl, AssetBundleController, AssetBundleDownloader, AssetDownloaderUI>();
    RegisterComponents<AreaCardDownloadSaveSystem, AreaCardImagesController, AreaInformation>();
    // The last registration. When it returns, Host goes on to check the saved progress and then
    // loads the first scene, so a class registered any later than this could be missed by that
    // scene.
    RegisterComponents<AreaPageManager, AreaPageCardController, ComingSoon>();
}

}  // namespace Corvella::Scripts
