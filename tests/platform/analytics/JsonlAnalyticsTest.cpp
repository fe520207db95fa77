/*
 * Checks an analytics writer that appends each call to a file as one JSON object per line. A
 * writer gets its own session id, and its lines carry that id, a time and a running number. The
 * tests write inside a scope, let the writer go, then read the file back with ReadLines or as raw
 * text. They also cover a file that ends in half a line and a path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/analytics/JsonlAnalytics.h"
#include "tests/support/TempDir.h"

namespace {

using platform::JsonlAnalytics;

TEST(JsonlAnalytics, EveryCallIsOneLineWithTimeSessionAndKind) {
  TempDir dir;
  engine::WallClock clock;
  // A fixed time makes the time field of every line predictable.
  clock.Inject(*engine::DateTime::Parse("2026-06-01T12:00:00"), 0.0);
  const std::string path = dir.File(JsonlAnalytics::kFileName);
  {
    JsonlAnalytics analytics(path, &clock);
    analytics.Start("5e0f3c2a9b7d41e6a8c05f21", "Android");
    analytics.ProfileSignIn("host1234");
    analytics.PageBegin("Menu");
    analytics.StartLevel("Downtown");
    analytics.Event("RewardedAD", "Show_Coins");
    // The quote and the newline must both be escaped; a raw newline would split this record and
    // upset the count of six lines.
    analytics.Use("Nitro \"x\"\n", 1, 800);
  }
  auto lines = JsonlAnalytics::ReadLines(path);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(TempDir::Read(path).back(), '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["time"], "2026-06-01T12:00:00");
    EXPECT_EQ(lines[i]["session"], lines[0]["session"]);
    // Numbering starts at 1, so the line at index 0 has seq 1.
    EXPECT_EQ(lines[i]["seq"], i + 1);
  }
  EXPECT_EQ(lines[0]["kind"], "start");
  EXPECT_EQ(lines[0]["channel"], "Android");
  // The key has 24 characters, so position 20 starts its last four, the only part expected in
  // readable form.
  EXPECT_EQ(lines[0]["appKey"].get<std::string>().substr(20), "5f21");
  EXPECT_EQ(TempDir::Read(path).find("5e0f3c2a"), std::string::npos) << "the key stays off disk";
  EXPECT_EQ(lines[2]["kind"], "pageBegin");
  EXPECT_EQ(lines[2]["page"], "Menu");
  EXPECT_EQ(lines[4]["kind"], "event");
  EXPECT_EQ(lines[4]["id"], "RewardedAD");
  EXPECT_EQ(lines[4]["label"], "Show_Coins");
  EXPECT_EQ(lines[5]["item"], "Nitro \"x\"\n") << "outside text cannot break the line";
  EXPECT_EQ(lines[5]["price"], 800);
}

TEST(JsonlAnalytics, ALaterRunAppendsAndCutsALineTornByACrash) {
  TempDir dir;
  const std::string path = dir.File(JsonlAnalytics::kFileName);
  std::string session1;
  {
    JsonlAnalytics analytics(path, nullptr);
    analytics.Event("A", "1");
    session1 = analytics.session();
  }
  // A crash in the middle of a write leaves half a line.
  TempDir::Write(path, TempDir::Read(path) + "{\"time\":\"2026-06-01T12:0");
  engine::Log::SetStderr(false);
  {
    JsonlAnalytics analytics(path, nullptr);
    // The session id belongs to the writer object, so reopening the same file starts a new
    // session.
    EXPECT_NE(analytics.session(), session1);
    analytics.Event("B", "2");
  }
  engine::Log::SetStderr(true);
  auto lines = JsonlAnalytics::ReadLines(path);
  // The half line is removed on opening. Had it stayed, B would have been joined to it and neither
  // could be parsed.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["id"], "A");
  EXPECT_EQ(lines[1]["id"], "B");
  // Reading from an offset sees only what came after it.
  std::string text = TempDir::Read(path);
  // The offset must be the start of a line, hence one past the first newline.
  auto second = JsonlAnalytics::ReadLines(path, text.find('\n') + 1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]["id"], "B");
}

TEST(JsonlAnalytics, AnUnwritableFileDropsCallsWithoutFailing) {
  TempDir dir;
  engine::Log::SetStderr(false);
  // The parent folders do not exist and are not created. Construction must still succeed, with
  // writable() telling the caller that calls will be dropped.
  JsonlAnalytics analytics(dir.File("missing/folder/analytics.jsonl"), nullptr);
  EXPECT_FALSE(analytics.writable());
  analytics.Event("A", "1");
  engine::Log::SetStderr(true);
  EXPECT_TRUE(JsonlAnalytics::ReadLines(dir.File("missing/folder/analytics.jsonl")).empty());
}

}  // namespace
