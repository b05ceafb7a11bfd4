// Row identifiers of the design tables as enumerations: each member's name is the row's ID
// and None (0) names no row. The lists are long; keep each in table order.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Oxbeam {

// The names of an enumeration's members by value; index 0 is "None".
template <typename E>
struct RowIDNames;

// Satisfied only by a type with a RowIDNames specialization: the primary template is declared but
// never defined, so for another type the requirement is simply false and the two functions below
// drop out of overload resolution. A specialization must come before the first use with its
// enumeration, because the answer for a type may not change later in the program.
template <typename E>
concept RowIDEnum = requires {
  RowIDNames<E>::names;
};

// The row ID a member names; a value outside the enumeration gives its decimal text, which
// names no row.
template <RowIDEnum E>
std::string ToString(E id) {
  // Bound by reference, so the table, which has static storage, is not copied on each call.
  const auto& names = RowIDNames<E>::names;
  // The enumerations are scoped and need an explicit cast. Their underlying type is fixed as int,
  // so a member can hold a number that no name stands for, which is why the range is tested next.
  int value = static_cast<int>(id);
  // The negative test comes first because the later conversion to size_t would turn -1 into a huge
  // index. BuildingTID has 13 names including "None", so 12 gives "金库", while 13 gives the text
  // "13" and -1 gives "-1". Zero is in range and gives "None".
  if (value < 0 || value >= static_cast<int>(names.size())) return std::to_string(value);
  // The result is an owned copy, so callers can append a suffix to it or keep it freely.
  return std::string(names[static_cast<std::size_t>(value)]);
}

// The member whose name is the text; nothing for a text that names no member.
template <RowIDEnum E>
std::optional<E> ParseRowID(std::string_view text) {
  // E cannot be deduced from the text, so callers name it, as in ParseRowID<OrderID>(text).
  const auto& names = RowIDNames<E>::names;
  // Starting at 1 keeps the text "None" from being taken for a row. The search is linear and
  // compares whole names exactly, so its cost grows with the list: task_290 is found only after
  // 289 failed comparisons. The index found is the member's value, which holds because names and
  // members come from the same list.
  for (std::size_t i = 1; i < names.size(); ++i)
    if (names[i] == text) return static_cast<E>(i);
  // Reached for "None" and for the decimal text ToString gives an out-of-range value, so neither
  // of them converts back to a member.
  return std::nullopt;
}

// clang-format off

// The twelve sites; the scene object of each site bears the same name.
#define OXBEAM_BUILDINGTID_MEMBERS(X) \
  X(木材采集区) X(钢铁采集区) X(木材分拣) X(钢铁分拣) X(木材流水线1) X(木材流水线2) \
  X(钢铁流水线1) X(钢铁流水线2) X(木材龙门架) X(钢材龙门架) X(船坞) X(金库)

// Values follow list order from 1: 木材采集区 is 1, 木材流水线1 and 木材流水线2 are 5 and 6, and 金库 is 12. Adding
// or moving a site in the list renumbers those after it, so code that keeps or compares raw
// numbers depends on the order.
enum class BuildingTID : int {
  None = 0,
// Turns each X(name) of the list into an enumerator followed by a comma; the comma after the last
// one is allowed. Undefining the helper afterwards keeps it from leaking into files that include
// this header and lets the next enumeration define it anew.
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_BUILDINGTID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

// This specialization is what admits BuildingTID to ToString and ParseRowID. A new enumeration
// needs the same three pieces: the member list, the enum and its names.
template <>
struct RowIDNames<BuildingTID> {
  // The literal "None" takes index 0 to match None = 0, and the same list then fills the rest, so
  // names[i] always belongs to value i. The # operator spells each member exactly as written, and
  // to_array counts the entries, so no size has to be kept in step. The views point at string
  // literals and stay valid for the whole run.
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_BUILDINGTID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Player levels.
#define OXBEAM_LVINFOID_MEMBERS(X) \
  X(等级1) X(等级2) X(等级3) X(等级4) X(等级5) X(等级6) \
  X(等级7) X(等级8) X(等级9) X(等级10) X(等级11) X(等级12) \
  X(等级13) X(等级14) X(等级15)

// The list has no gaps and starts at 等级1, so the value equals the number in the name: 7 is 等级7.
// Inserting a row before the end would break that match.
enum class LvInfoID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_LVINFOID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<LvInfoID> {
  // Sixteen entries with "None", so a level of 16 has no row and ToString gives "16".
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_LVINFOID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Ship types.
#define OXBEAM_SHIPINFOID_MEMBERS(X) \
  X(木船) X(游艇) X(定制船) X(捕鱼船) X(科考船) X(起重船) \
  X(运输船) X(巡逻船) X(杂货船) X(救生船) X(油轮) X(工程船) \
  X(客船) X(破冰船) X(战舰) X(邮轮) X(引导船)

// The names are the ship types that prefix the part IDs of ShipBuildID, but the two lists order
// the types differently: here 运输船 is 7, directly after 起重船, while there its parts come near the
// end. Match a type to its parts by text, not by position.
enum class ShipInfoID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_SHIPINFOID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<ShipInfoID> {
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_SHIPINFOID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Staff of each site; the line staff serve both lines of a kind.
#define OXBEAM_SHIPSTAFFID_MEMBERS(X) \
  X(木材采集区员工) X(钢铁采集区员工) X(木材分拣员工) X(钢铁分拣员工) X(木材流水线员工) X(钢铁流水线员工) \
  X(木材龙门架员工) X(钢材龙门架员工) X(船坞员工)

// Values do not line up with BuildingTID. The first five agree in order, but one entry covers each
// pair of lines and 金库 has none, so 船坞员工 is 9 while 船坞 is 11. Casting one enumeration to the other
// would pick the wrong site.
enum class ShipStaffID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_SHIPSTAFFID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<ShipStaffID> {
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_SHIPSTAFFID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Order rows.
#define OXBEAM_ORDERID_MEMBERS(X) \
  X(订单0) X(订单1) X(订单2)

// The names count from 0 but the values from 1, because 0 is taken by None: 订单0 is 1 and 订单2 is 3.
// To go from an order number to a member, add one.
enum class OrderID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_ORDERID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<OrderID> {
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_ORDERID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Daily rewards.
#define OXBEAM_DAILYREWARDID_MEMBERS(X) \
  X(daily_1) X(daily_2) X(daily_3) X(daily_4) X(daily_5) X(daily_6) X(daily_7)

// Value and name number agree, from daily_1 = 1 to daily_7 = 7, so a day counted from 0 needs one
// added; 0 itself would give None.
enum class DailyRewardID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_DAILYREWARDID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<DailyRewardID> {
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_DAILYREWARDID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Online rewards.
#define OXBEAM_ONLINEREWARDID_MEMBERS(X) \
  X(online_1) X(online_2) X(online_3) X(online_4)

// Numbered like the daily rewards, online_1 = 1 to online_4 = 4. The types stay distinct, so a
// daily ID cannot be passed where an online one is expected without a cast.
enum class OnlineRewardID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_ONLINEREWARDID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<OnlineRewardID> {
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_ONLINEREWARDID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Tasks; the value is the task's number.
#define OXBEAM_TASKID_MEMBERS(X) \
  X(task_1) X(task_2) X(task_3) X(task_4) X(task_5) X(task_6) X(task_7) X(task_8) X(task_9) X(task_10) \
  X(task_11) X(task_12) X(task_13) X(task_14) X(task_15) X(task_16) X(task_17) X(task_18) X(task_19) X(task_20) \
  X(task_21) X(task_22) X(task_23) X(task_24) X(task_25) X(task_26) X(task_27) X(task_28) X(task_29) X(task_30) \
  X(task_31) X(task_32) X(task_33) X(task_34) X(task_35) X(task_36) X(task_37) X(task_38) X(task_39) X(task_40) \
  X(task_41) X(task_42) X(task_43) X(task_44) X(task_45) X(task_46) X(task_47) X(task_48) X(task_49) X(task_50) \
  X(task_51) X(task_52) X(task_53) X(task_54) X(task_55) X(task_56) X(task_57) X(task_58) X(task_59) X(task_60) \
  X(task_61) X(task_62) X(task_63) X(task_64) X(task_65) X(task_66) X(task_67) X(task_68) X(task_69) X(task_70) \
  X(task_71) X(task_72) X(task_73) X(task_74) X(task_75) X(task_76) X(task_77) X(task_78) X(task_79) X(task_80) \
  X(task_81) X(task_82) X(task_83) X(task_84) X(task_85) X(task_86) X(task_87) X(task_88) X(task_89) X(task_90) \
  X(task_91) X(task_92) X(task_93) X(task_94) X(task_95) X(task_96) X(task_97) X(task_98) X(task_99) X(task_100) \
  X(task_101) X(task_102) X(task_103) X(task_104) X(task_105) X(task_106) X(task_107) X(task_108) X(task_109) X(task_110) \
  X(task_111) X(task_112) X(task_113) X(task_114) X(task_115) X(task_116) X(task_117) X(task_118) X(task_119) X(task_120) \
  X(task_121) X(task_122) X(task_123) X(task_124) X(task_125) X(task_126) X(task_127) X(task_128) X(task_129) X(task_130) \
  X(task_131) X(task_132) X(task_133) X(task_134) X(task_135) X(task_136) X(task_137) X(task_138) X(task_139) X(task_140) \
  X(task_141) X(task_142) X(task_143) X(task_144) X(task_145) X(task_146) X(task_147) X(task_148) X(task_149) X(task_150) \
  X(task_151) X(task_152) X(task_153) X(task_154) X(task_155) X(task_156) X(task_157) X(task_158) X(task_159) X(task_160) \
  X(task_161) X(task_162) X(task_163) X(task_164) X(task_165) X(task_166) X(task_167) X(task_168) X(task_169) X(task_170) \
  X(task_171) X(task_172) X(task_173) X(task_174) X(task_175) X(task_176) X(task_177) X(task_178) X(task_179) X(task_180) \
  X(task_181) X(task_182) X(task_183) X(task_184) X(task_185) X(task_186) X(task_187) X(task_188) X(task_189) X(task_190) \
  X(task_191) X(task_192) X(task_193) X(task_194) X(task_195) X(task_196) X(task_197) X(task_198) X(task_199) X(task_200) \
  X(task_201) X(task_202) X(task_203) X(task_204) X(task_205) X(task_206) X(task_207) X(task_208) X(task_209) X(task_210) \
  X(task_211) X(task_212) X(task_213) X(task_214) X(task_215) X(task_216) X(task_217) X(task_218) X(task_219) X(task_220) \
  X(task_221) X(task_222) X(task_223) X(task_224) X(task_225) X(task_226) X(task_227) X(task_228) X(task_229) X(task_230) \
  X(task_231) X(task_232) X(task_233) X(task_234) X(task_235) X(task_236) X(task_237) X(task_238) X(task_239) X(task_240) \
  X(task_241) X(task_242) X(task_243) X(task_244) X(task_245) X(task_246) X(task_247) X(task_248) X(task_249) X(task_250) \
  X(task_251) X(task_252) X(task_253) X(task_254) X(task_255) X(task_256) X(task_257) X(task_258) X(task_259) X(task_260) \
  X(task_261) X(task_262) X(task_263) X(task_264) X(task_265) X(task_266) X(task_267) X(task_268) X(task_269) X(task_270) \
  X(task_271) X(task_272) X(task_273) X(task_274) X(task_275) X(task_276) X(task_277) X(task_278) X(task_279) X(task_280) \
  X(task_281) X(task_282) X(task_283) X(task_284) X(task_285) X(task_286) X(task_287) X(task_288) X(task_289) X(task_290)

// Relies on the list running from task_1 to task_290 without a gap. Leaving out one entry would
// shift every later task by one and separate its value from its number.
enum class TaskID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_TASKID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<TaskID> {
  // The table has 291 entries with "None", so a number past the last task, 291, becomes the text
  // "291" and not a task ID.
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_TASKID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Ship parts, ship by ship in index order.
#define OXBEAM_SHIPBUILDID_MEMBERS(X) \
  X(木船0) X(木船1) X(木船2) X(木船3) X(木船4) X(木船5) \
  X(木船6) X(木船7) X(木船8) X(木船9) X(木船10) X(木船11) \
  X(木船12) X(木船13) X(木船14) X(木船15) X(木船16) X(木船17) \
  X(木船18) X(木船19) X(游艇0) X(游艇1) X(游艇2) X(游艇3) \
  X(游艇4) X(游艇5) X(游艇6) X(游艇7) X(游艇8) X(游艇9) \
  X(游艇10) X(游艇11) X(游艇12) X(游艇13) X(游艇14) X(游艇15) \
  X(游艇16) X(游艇17) X(游艇18) X(定制船0) X(定制船1) X(定制船2) \
  X(定制船3) X(定制船4) X(定制船5) X(定制船6) X(定制船7) X(定制船8) \
  X(定制船9) X(定制船10) X(定制船11) X(定制船12) X(定制船13) X(定制船14) \
  X(定制船15) X(定制船16) X(定制船17) X(定制船18) X(捕鱼船0) X(捕鱼船1) \
  X(捕鱼船2) X(捕鱼船3) X(捕鱼船4) X(捕鱼船5) X(捕鱼船6) X(捕鱼船7) \
  X(捕鱼船8) X(捕鱼船9) X(捕鱼船10) X(捕鱼船11) X(捕鱼船12) X(捕鱼船13) \
  X(捕鱼船14) X(捕鱼船15) X(捕鱼船16) X(捕鱼船17) X(捕鱼船18) X(科考船0) \
  X(科考船1) X(科考船2) X(科考船3) X(科考船4) X(科考船5) X(科考船6) \
  X(科考船7) X(科考船8) X(科考船9) X(科考船10) X(科考船11) X(科考船12) \
  X(科考船13) X(科考船14) X(科考船15) X(科考船16) X(科考船17) X(科考船18) \
  X(起重船0) X(起重船1) X(起重船2) X(起重船3) X(起重船4) X(起重船5) \
  X(起重船6) X(起重船7) X(起重船8) X(起重船9) X(起重船10) X(起重船11) \
  X(起重船12) X(起重船13) X(起重船14) X(起重船15) X(起重船16) X(起重船17) \
  X(起重船18) X(巡逻船0) X(巡逻船1) X(巡逻船2) X(巡逻船3) X(巡逻船4) \
  X(巡逻船5) X(巡逻船6) X(巡逻船7) X(巡逻船8) X(巡逻船9) X(巡逻船10) \
  X(巡逻船11) X(巡逻船12) X(巡逻船13) X(巡逻船14) X(巡逻船15) X(巡逻船16) \
  X(巡逻船17) X(巡逻船18) X(杂货船0) X(杂货船1) X(杂货船2) X(杂货船3) \
  X(杂货船4) X(杂货船5) X(杂货船6) X(杂货船7) X(杂货船8) X(杂货船9) \
  X(杂货船10) X(杂货船11) X(杂货船12) X(杂货船13) X(杂货船14) X(杂货船15) \
  X(杂货船16) X(杂货船17) X(杂货船18) X(救生船0) X(救生船1) X(救生船2) \
  X(救生船3) X(救生船4) X(救生船5) X(救生船6) X(救生船7) X(救生船8) \
  X(救生船9) X(救生船10) X(救生船11) X(救生船12) X(救生船13) X(救生船14) \
  X(救生船15) X(救生船16) X(救生船17) X(救生船18) X(油轮0) X(油轮1) \
  X(油轮2) X(油轮3) X(油轮4) X(油轮5) X(油轮6) X(油轮7) \
  X(油轮8) X(油轮9) X(油轮10) X(油轮11) X(油轮12) X(油轮13) \
  X(油轮14) X(油轮15) X(油轮16) X(油轮17) X(油轮18) X(工程船0) \
  X(工程船1) X(工程船2) X(工程船3) X(工程船4) X(工程船5) X(工程船6) \
  X(工程船7) X(工程船8) X(工程船9) X(工程船10) X(工程船11) X(工程船12) \
  X(工程船13) X(工程船14) X(工程船15) X(工程船16) X(工程船17) X(工程船18) \
  X(客船0) X(客船1) X(客船2) X(客船3) X(客船4) X(客船5) \
  X(客船6) X(客船7) X(客船8) X(客船9) X(客船10) X(客船11) \
  X(客船12) X(客船13) X(客船14) X(客船15) X(客船16) X(客船17) \
  X(客船18) X(破冰船0) X(破冰船1) X(破冰船2) X(破冰船3) X(破冰船4) \
  X(破冰船5) X(破冰船6) X(破冰船7) X(破冰船8) X(破冰船9) X(破冰船10) \
  X(破冰船11) X(破冰船12) X(破冰船13) X(破冰船14) X(破冰船15) X(破冰船16) \
  X(破冰船17) X(破冰船18) X(破冰船19) X(破冰船20) X(破冰船21) X(破冰船22) \
  X(破冰船23) X(破冰船24) X(破冰船25) X(破冰船26) X(破冰船27) X(破冰船28) \
  X(破冰船29) X(破冰船30) X(破冰船31) X(破冰船32) X(破冰船33) X(破冰船34) \
  X(破冰船35) X(破冰船36) X(邮轮0) X(邮轮1) X(邮轮2) X(邮轮3) \
  X(邮轮4) X(邮轮5) X(邮轮6) X(邮轮7) X(邮轮8) X(邮轮9) \
  X(邮轮10) X(邮轮11) X(邮轮12) X(邮轮13) X(邮轮14) X(邮轮15) \
  X(邮轮16) X(邮轮17) X(邮轮18) X(邮轮19) X(邮轮20) X(邮轮21) \
  X(邮轮22) X(邮轮23) X(邮轮24) X(邮轮25) X(邮轮26) X(邮轮27) \
  X(邮轮28) X(邮轮29) X(邮轮30) X(邮轮31) X(邮轮32) X(邮轮33) \
  X(邮轮34) X(邮轮35) X(邮轮36) X(邮轮37) X(邮轮38) X(邮轮39) \
  X(引导船0) X(运输船0) X(运输船1) X(运输船2) X(运输船3) X(运输船4) \
  X(运输船5) X(运输船6) X(运输船7) X(运输船8) X(运输船9) X(运输船10) \
  X(运输船11) X(运输船12) X(运输船13) X(运输船14) X(运输船15) X(运输船16) \
  X(运输船17) X(运输船18) X(战舰0) X(战舰1) X(战舰2) X(战舰3) \
  X(战舰4) X(战舰5) X(战舰6) X(战舰7) X(战舰8) X(战舰9) \
  X(战舰10) X(战舰11) X(战舰12) X(战舰13) X(战舰14) X(战舰15) \
  X(战舰16) X(战舰17) X(战舰18) X(战舰19) X(战舰20) X(战舰21)

// The value is neither the part index nor a fixed step per ship, since types have different
// numbers of parts: 木船0 is 1, 木船19 is 20, 游艇0 is 21 and 定制船0 is 40. 引导船 has a single part, while
// 邮轮 has forty. To reach a part from its type and index, join the type's name and the index and
// parse the text: "游艇" and 3 give 游艇3, value 24.
enum class ShipBuildID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_SHIPBUILDID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<ShipBuildID> {
  // ParseRowID walks this table from the front, so the last ship's parts cost over three hundred
  // comparisons each; avoid repeating the lookup in a tight loop.
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_SHIPBUILDID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Upgrade items of the sites.
#define OXBEAM_SHIPBUILDITEMID_MEMBERS(X) \
  X(木材采集区单价1) X(木材采集区单价2) X(木材采集区单价3) X(木材采集区单价4) X(木材采集区单价5) X(木材采集区效率1) \
  X(木材采集区效率2) X(木材采集区效率3) X(木材采集区效率4) X(木材采集区效率5) X(木材转运车3) X(木材采集员工1) \
  X(木材采集员工2) X(钢铁采集区单价1) X(钢铁采集区单价2) X(钢铁采集区单价3) X(钢铁采集区单价4) X(钢铁采集区单价5) \
  X(钢铁采集区效率1) X(钢铁采集区效率2) X(钢铁采集区效率3) X(钢铁采集区效率4) X(钢铁采集区效率5) X(钢铁转运车3) \
  X(钢铁采集员工1) X(钢铁采集员工2) X(木材分拣单价1) X(木材分拣单价2) X(木材分拣单价3) X(木材分拣单价4) \
  X(木材分拣单价5) X(木材分拣效率1) X(木材分拣效率2) X(木材分拣效率3) X(木材分拣效率4) X(木材分拣效率5) \
  X(钢铁分拣单价1) X(钢铁分拣单价2) X(钢铁分拣单价3) X(钢铁分拣单价4) X(钢铁分拣单价5) X(钢铁分拣效率1) \
  X(钢铁分拣效率2) X(钢铁分拣效率3) X(钢铁分拣效率4) X(钢铁分拣效率5) X(木材流水线1单价1) X(木材流水线1单价2) \
  X(木材流水线1单价3) X(木材流水线1单价4) X(木材流水线1单价5) X(木材流水线1效率1) X(木材流水线1效率2) X(木材流水线1效率3) \
  X(木材流水线1效率4) X(木材流水线1效率5) X(木材流水线2单价1) X(木材流水线2单价2) X(木材流水线2单价3) X(木材流水线2单价4) \
  X(木材流水线2单价5) X(木材流水线2效率1) X(木材流水线2效率2) X(木材流水线2效率3) X(木材流水线2效率4) X(木材流水线2效率5) \
  X(钢铁流水线1单价1) X(钢铁流水线1单价2) X(钢铁流水线1单价3) X(钢铁流水线1单价4) X(钢铁流水线1单价5) X(钢铁流水线1效率1) \
  X(钢铁流水线1效率2) X(钢铁流水线1效率3) X(钢铁流水线1效率4) X(钢铁流水线1效率5) X(钢铁流水线2单价1) X(钢铁流水线2单价2) \
  X(钢铁流水线2单价3) X(钢铁流水线2单价4) X(钢铁流水线2单价5) X(钢铁流水线2效率1) X(钢铁流水线2效率2) X(钢铁流水线2效率3) \
  X(钢铁流水线2效率4) X(钢铁流水线2效率5) X(木材龙门架单价1) X(木材龙门架单价2) X(木材龙门架单价3) X(木材龙门架单价4) \
  X(木材龙门架单价5) X(木材龙门架效率1) X(木材龙门架效率2) X(木材龙门架效率3) X(木材龙门架效率4) X(木材龙门架效率5) \
  X(木材叉车2) X(钢材龙门架单价1) X(钢材龙门架单价2) X(钢材龙门架单价3) X(钢材龙门架单价4) X(钢材龙门架单价5) \
  X(钢材龙门架效率1) X(钢材龙门架效率2) X(钢材龙门架效率3) X(钢材龙门架效率4) X(钢材龙门架效率5) X(钢板叉车2) \
  X(船坞单价1) X(船坞单价2) X(船坞单价3) X(船坞单价4) X(船坞单价5) X(船坞效率1) \
  X(船坞效率2) X(船坞效率3) X(船坞效率4) X(船坞效率5)

// The site cannot be read from the name in every case: 木材转运车3, 木材采集员工1 and 木材叉车2 do not begin with
// a site's full name. ShipbuildItemData carries the site in BuildingName for this. In a name such
// as 木材流水线1单价2 the first digit belongs to the line and the last to the item.
enum class ShipbuildItemID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_SHIPBUILDITEMID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<ShipbuildItemID> {
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_SHIPBUILDITEMID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};

// Research items.
#define OXBEAM_RESEARCHITEMID_MEMBERS(X) \
  X(木材采集区Ⅰ) X(木材采集区Ⅱ) X(木材采集区Ⅲ) X(木材采集区升级消耗) X(木材采集区收益增加Ⅰ) X(钢铁采集区Ⅰ) \
  X(钢铁采集区Ⅱ) X(钢铁采集区Ⅲ) X(钢铁采集区升级消耗) X(钢铁采集区收益增加Ⅰ) X(木材分拣Ⅰ) X(木材分拣Ⅱ) \
  X(木材分拣Ⅲ) X(木材分拣升级消耗) X(木材分拣收益增加Ⅰ) X(钢铁分拣Ⅰ) X(钢铁分拣Ⅱ) X(钢铁分拣Ⅲ) \
  X(钢铁分拣升级消耗) X(钢铁分拣收益增加Ⅰ) X(木材流水线Ⅰ) X(木材流水线Ⅱ) X(木材流水线Ⅲ) X(木材流水线2) \
  X(木材流水线收益增加Ⅰ) X(钢铁流水线Ⅰ) X(钢铁流水线Ⅱ) X(钢铁流水线Ⅲ) X(钢铁流水线2) X(钢铁流水线收益增加Ⅰ) \
  X(木材龙门架Ⅰ) X(木材龙门架Ⅱ) X(木材龙门架Ⅲ) X(木材龙门架升级消耗) X(木材龙门架收益增加Ⅰ) X(钢材龙门架Ⅰ) \
  X(钢材龙门架Ⅱ) X(钢材龙门架Ⅲ) X(钢材龙门架升级消耗) X(钢材龙门架收益增加Ⅰ) X(船坞Ⅰ) X(船坞Ⅱ) \
  X(船坞Ⅲ) X(船坞升级消耗) X(船坞收益增加Ⅰ) X(金库Ⅰ) X(金库Ⅱ) X(金库Ⅲ) \
  X(金库Ⅳ)

// 木材流水线2 and 钢铁流水线2 are also members of BuildingTID, with other values: 木材流水线2 is 24 here and 6
// there. The text alone therefore does not tell a research item from a site, and saved keys built
// from ID plus the same suffix coincide for the two.
enum class ResearchItemID : int {
  None = 0,
#define OXBEAM_ID_MEMBER(id) id,
  OXBEAM_RESEARCHITEMID_MEMBERS(OXBEAM_ID_MEMBER)
#undef OXBEAM_ID_MEMBER
};

template <>
struct RowIDNames<ResearchItemID> {
  static constexpr auto names = std::to_array<std::string_view>({
    "None",
#define OXBEAM_ID_NAME(id) #id,
    OXBEAM_RESEARCHITEMID_MEMBERS(OXBEAM_ID_NAME)
#undef OXBEAM_ID_NAME
  });
};
// clang-format on

}  // namespace Oxbeam
