// Analytics: the JSON lines on disk, the log line, and the events tests read back.
#include "engine/services/Analytics.h"

#include "support/TempDir.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <vector>

namespace {

using eng::Analytics;
using eng::ProgressionStatus;

// Sends events through the static Analytics functions and checks where each one ends up: as a JSON
// line on disk, as a log line, and in the list that Captured returns. The open file, that list and
// the log capture are shared by the whole process, so the fixture closes and clears them both
// before and after a test. A test opens the file inside its own scratch folder, sends events, then
// parses the result with FileLines.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Analytics::Close();
        Analytics::ClearCaptured();
        eng::Log::StartCapture();
    }
    void TearDown() override {
        Analytics::Close();
        Analytics::ClearCaptured();
        eng::Log::StopCapture();
    }
    // The tests call this while the analytics file is still open, so they rely on events reaching
    // the disk without waiting for Close.
    std::vector<nlohmann::json> FileLines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(dir.Read(Analytics::FileName));
        std::string line;
        while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));  // throws on a bad line
        return lines;
    }
    eng::test::TempDir dir;
};

TEST_F(AnalyticsTest, EachEventIsOneParseableJsonLineAndALogLine) {
    // The third and fourth texts hold quotes and newlines. Written unescaped, the fourth would end
    // its own record early and add a second one with status "complete", so five events would no
    // longer give five lines.
    const std::vector<eng::AnalyticsEvent> sent = {
        {ProgressionStatus::Start, "Level Based 0 Started"},
        {ProgressionStatus::Complete, "Level 0 Completed"},
        {ProgressionStatus::Fail, "say \"hi\"\nsecond line\t\\ back"},
        {ProgressionStatus::Start, "\"}\n{\"status\":\"complete\",\"text\":\"forged"},
        {ProgressionStatus::Start, "Mode 4Selected ✓"},
    };
    Analytics::Open(dir.path());
    for (const auto& event : sent) Analytics::ProgressionEvent(event.status, event.text);

    EXPECT_EQ(Analytics::Captured(), sent);
    std::vector<nlohmann::json> lines;
    ASSERT_NO_THROW(lines = FileLines());
    // This has to be an ASSERT, because the loop below indexes lines by the positions in sent.
    ASSERT_EQ(lines.size(), sent.size());
    const std::regex utc(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].at("status"), std::string(eng::ToString(sent[i].status)));
        EXPECT_EQ(lines[i].at("text"), sent[i].text);
        EXPECT_TRUE(std::regex_match(lines[i].at("time").get<std::string>(), utc)) << lines[i].at("time");
        // Compares each seq with the one before it and leaves the first value open, so the test
        // does not depend on events sent earlier in the process.
        if (i > 0) {
            EXPECT_EQ(lines[i].at("seq").get<int>(), lines[i - 1].at("seq").get<int>() + 1);
        }
    }
    EXPECT_TRUE(eng::Log::CapturedContains("analytics: start Level Based 0 Started", eng::LogLevel::Info));
    EXPECT_TRUE(eng::Log::CapturedContains("analytics: complete Level 0 Completed", eng::LogLevel::Info));

    Analytics::ClearCaptured();
    EXPECT_TRUE(Analytics::Captured().empty());
}

TEST_F(AnalyticsTest, ReopeningAppendsToTheSameFile) {
    Analytics::Open(dir.path());
    Analytics::ProgressionEvent(ProgressionStatus::Start, "Main Menu");
    Analytics::Close();
    // Sent while the file is closed: it is still captured, which is why the end of the test
    // expects three captured events but two lines.
    Analytics::ProgressionEvent(ProgressionStatus::Start, "not written");
    Analytics::Open(dir.path());
    Analytics::ProgressionEvent(ProgressionStatus::Start, "Level Selection");

    std::vector<nlohmann::json> lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("text"), "Main Menu");
    EXPECT_EQ(lines[1].at("text"), "Level Selection");
    EXPECT_EQ(Analytics::Captured().size(), 3u);
}

TEST_F(AnalyticsTest, UnopenableFileWarnsOnceAndEventsStillCount) {
    // A plain file stands where a folder is needed, so nothing can be created beneath it.
    dir.Write("not-a-folder", "x");
    Analytics::Open(dir.path() / "not-a-folder");
    Analytics::ProgressionEvent(ProgressionStatus::Fail, "Level 2 Failed");
    Analytics::ProgressionEvent(ProgressionStatus::Fail, "Level 3 Failed");

    int warnings = 0;
    for (const eng::LogLine& line : eng::Log::Captured()) warnings += line.level == eng::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Analytics::Captured().size(), 2u);
    EXPECT_TRUE(eng::Log::CapturedContains("analytics: fail Level 3 Failed", eng::LogLevel::Info));
}

}  // namespace
