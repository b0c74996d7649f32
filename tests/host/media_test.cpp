// What comes in from files and goes out to them: frames at their times, files whole or not at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MediaFiles.h"
#include "TestFiles.h"
#include "media/FrameSource.h"
#include "media/InputName.h"
#include "media/PngWriter.h"
#include "output/OutputFile.h"

using namespace fovix_host;

namespace {

TEST(InputName, HidesThePasswordOfAnAddressAndNothingElse) {
    EXPECT_EQ(shownName("rtsp://guard:secret@hall:554/live"), "rtsp://guard:...@hall:554/live");
    EXPECT_EQ(shownName("rtsp://guard:se:cr@t@hall"), "rtsp://guard:...@hall");
    for (const std::string unchanged :
         {"http://guard@hall:80/@a:b", "http://hall:80/a@b", "http://hall:80?to=a@b", "me:you@here.mp4"})
        EXPECT_EQ(shownName(unchanged), unchanged);
}

TEST(FrameSource, StartsAtTheFrameAskedForInEveryContainer) {
    for (const auto& [file, encoder] :
         {std::pair{"a.mp4", "libx264"}, std::pair{"a.mkv", "mpeg2video"}, std::pair{"a.ts", "mpeg2video"},
          std::pair{"b.ts", "libx264"}, std::pair{"a.avi", "mpeg4"}, std::pair{"a.h264", "libx264"}}) {
        writeMedia(fileInTest(file), encoder, AV_PIX_FMT_YUV420P, 64, 48, 30);
        for (const auto& [start, first] : {std::pair{0.0, 0}, std::pair{0.04, 1}, std::pair{0.48, 12},
                                           std::pair{0.49, 13}, std::pair{1.16, 29}}) {
            SCOPED_TRACE(testing::Message() << file << " from " << start);
            MediaOptions demands;
            demands.start = start;
            const auto source = openMedia(fileInTest(file), demands);
            for (int frame = first; frame < 30; ++frame) {
                const auto picture = source->next();
                ASSERT_TRUE(picture);
                const double steps = (picture->data[36 * 64 + 16] - kQuadrants[2].y) / double{kLumaStep};
                ASSERT_EQ(std::lround(steps), frame);
                ASSERT_NEAR(source->seconds(), (frame - first) / 25.0, 0.001);
            }
            EXPECT_FALSE(source->next());
        }
    }
}

std::vector<std::string> entries() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(testFolder()))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(OutputFile, AppearsWhenItIsKeptAndOtherwiseLeavesNothing) {
    namespace fs = std::filesystem;
    constexpr auto kOwnersAlone = fs::perms::owner_read | fs::perms::owner_write;
    for (const auto draft : {OutputFile::Draft::kUnnamed, OutputFile::Draft::kHidden})
        for (const std::string name : {"there", "link", "fresh"}) {
            SCOPED_TRACE(name);
            const bool isFresh = name == "fresh";
            for (const std::string& file : entries()) fs::remove(testFolder() / file);
            writeText(testFolder() / "there", "before");
            fs::permissions(testFolder() / "there", kOwnersAlone);
            fs::create_symlink("there", testFolder() / "link");
            { OutputFile(fileInTest(name), draft).write("half", 4); }
            EXPECT_EQ(entries(), (std::vector<std::string>{"link", "there"}));
            EXPECT_EQ(readText(testFolder() / "there"), "before");

            OutputFile file(fileInTest(name), draft);
            file.write("tail", 4);
            file.seek(0, SEEK_SET);
            file.write("w", 1);
            EXPECT_EQ(readText(testFolder() / name), isFresh ? "" : "before");
            file.publish();
            EXPECT_EQ(readText(testFolder() / (isFresh ? "fresh" : "there")), "wail");
            EXPECT_EQ(entries().size(), isFresh ? 3u : 2u);
            EXPECT_TRUE(fs::is_symlink(testFolder() / "link"));
            EXPECT_EQ(fs::status(testFolder() / "there").permissions(), kOwnersAlone);
        }
    for (const std::string& unwritable :
         {fileInTest("missing/x.png"), testFolder().string(), std::string("/dev/full")})
        EXPECT_THROW(writePng(unwritable, RgbaImage(400, 400)), std::runtime_error) << unwritable;
}

}  // namespace
