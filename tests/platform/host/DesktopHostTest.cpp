/*
 * Drives a DesktopHost against a fake backend and checks which addresses reach it, what sharing
 * reports and how quitting shows in the World. The Recorder supplies two callbacks that note what
 * they are given, so a test can compare the host's answer with what really arrived. The quit test
 * looks only at the World and takes the host's own recording backend instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/host/DesktopHost.h"

namespace {

using platform::DesktopHost;

struct Recorder {
  std::vector<std::string> opened;
  std::string clipboard;
  bool clipboardWorks = true;
  // Both callbacks capture this, so the Recorder must outlive the host that holds them. The tests
  // declare it before the host, so it is destroyed after it.
  DesktopHost::Backend Backend() {
    return {[this](const std::string& url) {
              opened.push_back(url);
              return true;
            },
            [this](const std::string& text) {
              if (clipboardWorks) clipboard = text;
              return clipboardWorks;
            }};
  }
};

TEST(DesktopHost, OpensOnlyWebAddresses) {
  engine::World world;
  Recorder rec;
  DesktopHost host(world, rec.Backend());
  engine::Log::SetStderr(false);
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.a.b", true},
      {"http://example.org/privacy", true},
      {"market://details?id=com.a.b", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/\nrm -rf", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(host.OpenUrl(c.url), c.opens) << c.url;
  engine::Log::SetStderr(true);
  // Only the https and http rows may arrive here. The row with a line break is refused although it
  // starts with https.
  ASSERT_EQ(rec.opened.size(), 2u);
  EXPECT_EQ(host.lastUrl(), "http://example.org/privacy");
  EXPECT_FALSE(host.IsPackageInstalled("com.android.vending"));
  EXPECT_FALSE(host.OpenInApp("com.android.vending", "market://details?id=x"));
}

TEST(DesktopHost, SharingCopiesToTheClipboardAndSaysWhetherItDid) {
  engine::World world;
  Recorder rec;
  DesktopHost host(world, rec.Backend());
  EXPECT_TRUE(host.ShareText("Share Games", "Nitro Streets", "Nitro Streets Great Game."));
  EXPECT_EQ(rec.clipboard, "Nitro Streets Great Game.");
  rec.clipboardWorks = false;
  EXPECT_FALSE(host.ShareText("Share Games", "Nitro Streets", "again"));
  // The host remembers the text even when the clipboard refused it, while rec.clipboard still
  // holds the earlier one.
  EXPECT_EQ(host.lastShared(), "again");
}

TEST(DesktopHost, QuitEndsTheFrameLoop) {
  engine::World world;
  DesktopHost host(world, DesktopHost::RecordingBackend());
  EXPECT_FALSE(world.quitRequested());
  host.Quit();
  EXPECT_TRUE(world.quitRequested());
  EXPECT_EQ(world.exitCode(), 0);
}

}  // namespace
