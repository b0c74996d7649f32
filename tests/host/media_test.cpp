// What comes in from files and goes out to them: frames at their times, files whole or not at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Drawn.h"
#include "MediaFiles.h"
#include "TestFiles.h"
#include "media/FramePacker.h"
#include "media/FrameSource.h"
#include "media/InputName.h"
#include "media/PngWriter.h"
#include "media/VideoWriter.h"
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

TEST(MediaReader, SkipsDamage) {
    writeMedia(fileInTest("whole.ts"), "mpeg2video", AV_PIX_FMT_YUV420P, 320, 240, 60);
    const std::string whole = readText(fileInTest("whole.ts"));
    ASSERT_GT(whole.size(), 20000u);
    std::string damaged = whole;
    damaged.replace(whole.size() / 2, 400, 400, '\x55');
    for (const std::string& bytes : {damaged, whole.substr(0, whole.size() / 2)}) {
        writeText(fileInTest("damaged.ts"), bytes);
        MediaReader reader(fileInTest("damaged.ts"));
        while (reader.next()) {
        }
        EXPECT_GT(reader.framesRead(), 20) << bytes.size();
        EXPECT_LE(reader.framesRead(), 60) << bytes.size();
    }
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

RgbaImage quadrantsOf(const VideoSettings& size, int number) {
    FramePacker packer(PackedFormats::kRgba);
    const FrameOwner frame = quadrantFrame(AV_PIX_FMT_YUV444P, size.width, size.height, number);
    RgbaImage image(size.width, size.height);
    std::copy_n(packer.pack(*frame).data, image.pixels.size(), image.pixels.begin());
    return image;
}

TEST(VideoWriter, KeepsSizeTimesAndColours) {
    struct Film {
        const char* file;
        VideoSettings settings;
        int tolerance;
        bool isYuv = true;
    };
    constexpr auto kH264 = VideoCodec::kH264;
    const std::vector<int> due{0, 1, 2, 5, 6, 10};  // a camera that stutters
    for (const auto& [name, settings, tolerance, isYuv] :
         {Film{"a.mp4", {66, 34, 25, kH264, 10}, 4}, Film{"b.mkv", {64, 48, 30000.0 / 1001, kH264, 10}, 4},
          Film{"c.mp4", {64, 48, 0.5, kH264, 10}, 4},
          Film{"d.mkv", {33, 21, 12.5, VideoCodec::kFfv1}, 1, false}}) {
        SCOPED_TRACE(name);
        const std::string file = fileInTest(name);
        {
            VideoWriter writer(file, settings);
            for (int i = 0; i < 6; ++i)
                writer.write(quadrantsOf(settings, i), due[static_cast<std::size_t>(i)]);
            EXPECT_FALSE(std::filesystem::exists(file));
            writer.finish();
        }
        MediaReader reader(file);
        FramePacker packer(PackedFormats::kRgba);
        for (int i = 0; i < 6; ++i) {
            const AVFrame* frame = reader.next();
            ASSERT_TRUE(frame);
            EXPECT_NEAR(reader.seconds(), due[static_cast<std::size_t>(i)] / settings.frameRate, 0.001);
            EXPECT_EQ(frame->colorspace, isYuv ? AVCOL_SPC_BT709 : AVCOL_SPC_RGB);
            EXPECT_EQ(frame->color_range, isYuv ? AVCOL_RANGE_MPEG : AVCOL_RANGE_JPEG);
            const PackedFrame packed = packer.pack(*frame);
            ASSERT_EQ(packed.width, settings.width);
            ASSERT_EQ(packed.height, settings.height);
            expectQuadrants(packed, false, tolerance, i);
        }
        EXPECT_FALSE(reader.next());
        EXPECT_NEAR(reader.duration().value_or(0), 11 / settings.frameRate, 0.002);
    }
}

}  // namespace
