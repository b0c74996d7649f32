// MediaReader on what is no picture or damaged, and PngWriter on what is no file.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "MediaFiles.h"
#include "TestFiles.h"
#include "media/InputName.h"
#include "media/MediaReader.h"
#include "media/PngWriter.h"

using namespace fovix_host;

namespace {

std::string refusalOf(const std::string& input) {
    try {
        MediaReader reader(input);
        while (reader.next()) {
        }
    } catch (const std::runtime_error& problem) {
        return problem.what();
    }
    return "(none)";
}

TEST(PngWriter, SaysWhyAFileCannotBeWritten) {
    for (const std::string& file :
         {fileInTest("missing/x.png"), testFolder().string(), std::string("/dev/full")}) {
        try {
            writePng(file, RgbaImage(400, 400));
            FAIL() << file << " was written";
        } catch (const std::runtime_error& problem) {
            EXPECT_NE(std::string(problem.what()).find("cannot write '" + file + "': "), std::string::npos)
                << problem.what();
        }
    }
}

TEST(MediaReader, RefusesWhatIsNoPictureInOneSentence) {
    const std::string silence(
        "RIFF\x34\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\x10\0\0\0", 44);
    writeText(fileInTest("empty.png"), "");
    writeText(fileInTest("letter.txt"), "Dear reader,\nthis is no picture.\n");
    writeText(fileInTest("noise.bin"), std::string(5000, '\x9c'));
    writeText(fileInTest("silence.wav"), silence + std::string(16, '\0'));
    writePng(fileInTest("whole.png"), RgbaImage(64, 64));
    writeText(fileInTest("cut.png"), readText(fileInTest("whole.png")).substr(0, 60));

    const std::vector<std::pair<std::string, std::string>> cases{
        {"missing.png", "cannot be opened: No such file"},
        {"empty.png", "is not a picture or video"},
        {"letter.txt", "is not a picture or video"},
        {"noise.bin", "is not a picture or video"},
        {"silence.wav", "holds no picture or video"},
        {"cut.png", "holds no picture that can be decoded"},
        {".", "is a directory"},
    };
    for (const auto& [name, words] : cases) {
        const std::string refusal = refusalOf(fileInTest(name));
        EXPECT_NE(refusal.find(words), std::string::npos) << name << ": " << refusal;
        EXPECT_EQ(refusal.find(fileInTest(name) + "' "), 1u) << refusal;
        EXPECT_EQ(refusal.find('\n'), std::string::npos) << refusal;
    }
}

TEST(InputName, HidesThePasswordOfAnAddressAndNothingElse) {
    for (const auto& [input, shown] :
         {std::pair{"rtsp://guard:secret@hall:554/live", "rtsp://guard:...@hall:554/live"},
          std::pair{"rtsp://guard:se:cr@t@hall", "rtsp://guard:...@hall"},
          std::pair{"http://guard@hall:80/@a:b", "http://guard@hall:80/@a:b"},
          std::pair{"http://hall:80/a@b", "http://hall:80/a@b"},
          std::pair{"http://hall:80?to=a@b", "http://hall:80?to=a@b"},
          std::pair{"me:you@here.mp4", "me:you@here.mp4"}})
        EXPECT_EQ(fovix_host::shownName(input), shown);
    const std::string refusal = refusalOf("http://guard:secret@127.0.0.1:1/live");
    EXPECT_EQ(refusal.find("'http://guard:...@127.0.0.1:1/live' cannot be opened"), 0u) << refusal;
}

// A video that was cut off, or damaged on the way, still shows what it holds.
TEST(MediaReader, PassesOverDamage) {
    writeMedia(fileInTest("whole.ts"), "mpeg2video", AV_PIX_FMT_YUV420P, 320, 240, 60);
    const std::string whole = readText(fileInTest("whole.ts"));
    ASSERT_GT(whole.size(), 20000u);
    std::string damaged = whole;
    damaged.replace(whole.size() / 2, 400, 400, '\x55');
    writeText(fileInTest("damaged.ts"), damaged);
    writeText(fileInTest("cut.ts"), whole.substr(0, whole.size() / 2));
    for (const char* name : {"damaged.ts", "cut.ts"}) {
        MediaReader reader(fileInTest(name));
        while (reader.next()) {
        }
        EXPECT_GT(reader.framesRead(), 20) << name;
        EXPECT_LE(reader.framesRead(), 60) << name;
    }
}

}  // namespace
