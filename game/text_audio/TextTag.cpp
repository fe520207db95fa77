/*
 * Converts caption tags to and from their names and integer values. One table of names, indexed by
 * the tag's value, serves the lookups in both directions, and its size bounds the integer check.
 * UIWjTextTag::Configure sends an authored string through the name lookup and an authored whole
 * number through the range check. Each conversion reports an unknown input in its return value, so
 * callers decide how to handle it.
 */
#include "game/text_audio/TextTag.h"

#include <array>

namespace game {

namespace {
// The position of a name is the value of its tag, so this order must match the enumerators of
// TextTag: index 3 is "Coin", and TextTagFromInt(3) gives the tag with that name. Inserting a name
// in one place only would shift every later caption. The spelling matters as well, since authored
// settings are matched against these strings.
constexpr std::array<std::string_view, kTextTagCount> kNames = {
    "Initial",
    "Front",
    "Back",
    "Coin",
    "Diamond",
    "Gift",
    "NEXT",
    "Purchased",
    "Use_it",
    "Prizeclaimed",
    "Mission_complete",
    "Loading",
    "FINISH",
    "Check_point",
    "Resume",
    "Restart",
    "Exit",
    "Music",
    "Sound",
    "Camera",
    "Replay",
    "Tap_to_continue",
    "Out",
    "Get_the_Prize",
    "Continue",
    "Run_Again",
    "OK",
    "Cancel",
    "More_Ads",
    "Cost",
    "Lucky_Draw",
    "START",
    "Free",
    "Unlock",
    "Remove_Ads",
    "_7Days_gifts",
    "Paint",
    "Upgrade",
    "Setting",
    "Speed",
    "Acc",
    "Nos",
    "Brake",
    "Gift_Pack",
    "Login_prize",
    "Download",
    "Download_for_free",
    "Unlock_Episode",
    "pause",
    "First_Pass",
    "Pass",
    "Fail",
    "Free_nos",
    "Watch_Ad_to_get_rewards",
    "Message_Pls_unlock_the_car_firstly",
    "Message_You_may_also_like",
    "Log_in_7_days_to_get_Vortex",
    "Message_sorry_we_can",
    "Message_The_use_of_nitrogen_can_greatly_increase_your_speed",
    "Message_Nitrogen_propulsion_can_give",
    "Message_Fair_use_of_nitrogen_propulsion",
    "Message_Try_to_ensure_your_safe_driving",
    "Message_Paying_more_attention",
    "Message_Click_on_the_car",
    "Message_All_events_will_give_you_coins",
    "Message_Get_more_coins_and_diamonds",
    "Message_The_harder_the_level_is",
    "Message_When_you_need_gold_coins",
    "Message_Sometimes_upgrading_a_car_may_be",
    "MessageOneParameter_car_unlocked",
    "MessageOneParameter_Time_remain",
    "MessageOneParameter_LAP",
    "MessageOneParameter_Drive",
    "MessageOneParameter_Driving_is_easy_to_pass",
    "MessageOneParameter_add_coins",
    "MessageOneParameter_Free_in",
    "MessageOneParameter_Cost_Diamond",
    "MessageOneParameter_Insufficient_want_to_buy",
    "MessageTwoParameter_Succeed_in_upgrading_to_level",
    "MessageTwoParameter_Watch_Ad_and_get",
    "MessageTwoParameter_Use_to_buy_coins",
    "MessageTwoParameter_Insufficient_use_to_buy",
    "Get",
    "NOT_Enough_Diamond",
    "NOT_Enough_Coins",
    "Locked",
    "Success",
    "Highest_Level",
    "Youve_passed_the_Exam_and_unlocked_the_Episode",
    "Rate_us_5_stars_if_you_like_this_game",
    "Double_Rewards",
    "MENU",
    "Result",
    "New_Recond",
    "For_0_Star",
    "FreeCoin",
    "SET_UP",
    "PLAY",
    "Retrofit_kit",
    "Additional_nitrogen_tank",
    "Double_the_rewards_you_get_in_the_game",
    "Nitrogen_full_in_the_game",
    "Upgrade_your_cars_performance",
    "Increase_your_nitrogen_capacity",
    "Y_match",
    "activated",
    "Could_not_save_your_progress",
};
}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view TextTagName(TextTag tag) {
  const int i = static_cast<int>(tag);
  // The range is tested before indexing because operator[] does not check it; a value outside the
  // table gives an empty view.
  return i >= 0 && i < kTextTagCount ? kNames[i] : std::string_view{};
}

// A linear scan with an exact, case-sensitive comparison: "NEXT" is found, "Next" is not.
std::optional<TextTag> TextTagFromName(std::string_view name) {
  for (int i = 0; i < kTextTagCount; ++i)
    if (kNames[i] == name) return static_cast<TextTag>(i);
  return std::nullopt;
}

std::optional<TextTag> TextTagFromInt(int value) {
  // A cast alone would accept every integer, so both ends are checked here.
  if (value < 0 || value >= kTextTagCount) return std::nullopt;
  return static_cast<TextTag>(value);
}

}  // namespace game
