// Device facts that come from names: the user's locale and the graphics vendor.
#include <gtest/gtest.h>

#include "SdlDeviceInfo.h"

namespace Oxbeam::desktop {
namespace {

// Feeds plain C strings to two static lookups and compares the integers they return, so no
// SdlDeviceInfo is built.
TEST(SdlDeviceInfo, LocaleNamesGiveTheGamesLanguageCodes) {
  // A null country is valid input: "zh" alone gives 40, as "CN" does, while "TW" or "zh-Hant"
  // gives 41.
  struct Case {
    const char* language;
    const char* country;
    int code;
  } cases[] = {{"zh", "CN", 40},         {"zh", nullptr, 40}, {"zh", "TW", 41},
               {"zh-Hant", nullptr, 41}, {"en", "US", 10},    {"EN", "GB", 10},
               {"fr", "FR", 14},         {"ja", nullptr, 22}, {"xx", nullptr, 42},
               {nullptr, nullptr, 42}};
  // The failure message swaps null for text because streaming a null char pointer is undefined.
  for (const Case& c : cases)
    EXPECT_EQ(SdlDeviceInfo::LanguageCode(c.language, c.country), c.code)
        << (c.language ? c.language : "null") << "_" << (c.country ? c.country : "");
}

TEST(SdlDeviceInfo, VendorIdsFromTheDriversVendorString) {
  EXPECT_EQ(SdlDeviceInfo::VendorId("NVIDIA Corporation"), 0x10DE);
  EXPECT_EQ(SdlDeviceInfo::VendorId("AMD"), 0x1002);
  EXPECT_EQ(SdlDeviceInfo::VendorId("Intel"), 0x8086);
  // An unlisted vendor and null both give 0.
  EXPECT_EQ(SdlDeviceInfo::VendorId("Mesa"), 0);
  EXPECT_EQ(SdlDeviceInfo::VendorId(nullptr), 0);
}

}  // namespace
}  // namespace Oxbeam::desktop
