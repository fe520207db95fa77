/*
 * Checks that a colon-separated LANGUAGE value comes back as a list in the same order, and that
 * the host name is not empty.
 */
#include "engine/system/SystemInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(SystemInfo, PreferredLanguagesFollowTheEnvironment) {
  ::setenv("LANGUAGE", "zh_CN:de", 1);
  auto languages = engine::SystemInfo::PreferredLanguages();
  ASSERT_GE(languages.size(), 2u);
  EXPECT_EQ(languages[0], "zh_CN");
  EXPECT_EQ(languages[1], "de");
  ::unsetenv("LANGUAGE");
}

TEST(SystemInfo, HostNameIsNeverEmpty) {
  EXPECT_FALSE(engine::SystemInfo::HostName().empty());
}

}  // namespace
