// Command lines that the programs refuse: one row per rule, in one sentence that names what is wrong and what
// is right.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <sstream>

#include "MediaFiles.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "media/PngWriter.h"

using namespace fovix_host;

namespace {

constexpr int kRunTime = 1, kUsage = 2;

struct Rule {
    const char* named;   // words that the sentence contains
    const char* broken;  // command lines that break the rule, or scripts, with a bar between them
    int status = kUsage;
};

void expectRefusal(const std::string& line, const Rule& rule) {
    const ProgramRun run = runInShell(line);
    SCOPED_TRACE(line + '\n' + run.errors);
    EXPECT_EQ(run.status, rule.status);
    EXPECT_EQ(run.output, "");
    const std::size_t at = line.find("fovix-");
    EXPECT_TRUE(run.errors.starts_with(line.substr(at, line.find(' ', at) - at) + ": "));
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
    for (const std::string& word : wordsOf(rule.named))
        EXPECT_NE(run.errors.find(word), std::string::npos) << "missing: " << word;
}

void expectRefusals(std::span<const Rule> rules,
                    const std::function<std::string(const std::string&)>& lineFor) {
    for (const Rule& rule : rules) {
        std::istringstream all(rule.broken);
        for (std::string broken; std::getline(all, broken, '|');) expectRefusal(lineFor(broken), rule);
    }
}

std::string render(const std::string& arguments) {
    return "fovix-render " + arguments;
}

TEST(Refusals, OfOptionsAndTheirValues) {
    const Rule rules[] = {
        {"--sample", " "},
        {"'a.png' --sample", "a.png --sample"},
        {"'b.png' grid lenses", "a.png b.png"},
        {"empty", "''"},
        {"standard input once", "- - --type grid"},
        {"'--colour' --help", "--sample --colour"},
        {"--sample once", "--sample --sample"},
        {"--size WxH", "--sample --size"},
        {"--script FILE", "--script ''"},
        {"no value", "--quiet=3 | --list=3 | --version=2"},
        {"--sample ceiling wall", "--sample=floor"},
        {"--size WIDTHxHEIGHT", "--size 640 | --size 640x-480 | --size 65536x3 | --size 0x5"},
        {"--background RRGGBB", "--background red | --background 12345"},
        {"--lens five whole", "--lens 1,2,3,4 | --lens 1,2,0,4,5 | --lens 1,2,3.5,4,5"},
        {"--lens image", "--lens 60,20,19,40,40 | --lens 20,60,19,40,40"},
        {"--camera letters", "a.png --camera ../x | a.png --camera ''"},
        {"--frames 1 1000000", "--frames 0 | --frames 1000001"},
        {"--every 1 last", "--every 0 | --every first"},
        {"[H:]M:S", "--start 0:61 | --start 1.5:10 | --start 0:0:0:1 | --duration -1"},
        {"--output .png .mp4 .mkv -", "--output view.jpg"},
        {"--codec h264 ffv1", "--codec vp9"},
        {"--quality 0 51", "--quality 52"},
        {"--fps 0.01 1000", "--fps 0 | --fps 1001"},
        {"--quiet --verbose", "--sample --quiet --verbose"},
    };
    expectRefusals(rules, render);
}

TEST(Refusals, OfViewsThatDoNotFit) {
    const Rule rules[] = {
        {"--type number 360 two-lenses", "--type panorama | --type -1"},
        {"apply --type 360", "--shape strip | --type pip --ptz 0:1,1,1 | --type 360 --rotate-zoom 0:1,1,1,1"},
        {"--list one",
         "--type 0 --shape stretch | --type 1 --shape 1 | --type 1 --draw-mode 4 | --type 0 --mount roof"},
        {"--shape --draw-mode 180", "--type 180 --shape disc --draw-mode disc"},
        {"four-screens wall single bowl", "--type 360 --mount wall --shape four-screens"},
        {"SCREEN: ,ZOOM", "--type 360 --ptz 0:1,1 | --type 360 --ptz 0:1,1,nan | --rotate-zoom 0:1,1,1"},
        {"zoom above", "--type 360 --ptz 0:1,1,0 | --rotate-zoom 0:1,1,1,-1"},
        {"--ptz screen",
         "--type 0 --ptz 1:1,1,1 | --type 0 --shape 7 --ptz 4:1,1,1 | --type 0 --ptz 0:1,2,3 --ptz 0:4,5,6"},
        {"--select X,Y", "--type 360 --select 5"},
        {"--select 0,0 8,6", "a.png --type 360 --size 9x7 --select 9,0"},
        {"--two-lenses both", "--type two-lenses --two-lenses upper,first"},
        {"--logic-zoom minimum maximum", "--type 24 --logic-zoom 1,10,3 | --type 24 --logic-zoom 9,1,5,3"},
        {"--grid 36", "--type grid --grid 6x7"},
        {"2 inputs 1", "--type grid --grid 1x1 a.png b.png"},
        {"--show-lens input 0", "--type lenses --show-lens 1 a.png"},
        {"--find-lens one", "--find-lens | --find-lens a.png b.png"},
        {"--find-lens --lens", "--find-lens a.png --lens 1,1,1,1,1"},
        {"--camera --sample", "--sample --camera x"},
        {"--camera grid", "a.png --camera x --type grid"},
        {"--camera input", "--script x --camera x"},
        {"--ptz --script", "--script a.txt --type 360 --ptz 0:1,1,1"},
    };
    expectRefusals(rules, render);
}

TEST(Refusals, OfInputsAndOutputs) {
    writeMedia(fileInTest("in.mkv"), "ffv1", AV_PIX_FMT_YUV420P, 32, 32, 3);
    writePng(fileInTest("still.png"), RgbaImage(8, 8));
    writePng(fileInTest("still-0002.png"), RgbaImage(8, 8));
    writeText(fileInTest("empty.png"), "");
    writeText(fileInTest("letter.txt"), "Dear reader,\nthis is no picture.\n");
    writeText(fileInTest("noise.bin"), std::string(5000, '\x9c'));
    writeText(fileInTest("cut.png"), readText(fileInTest("still.png")).substr(0, 40));
    const std::string silence(
        "RIFF\x34\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\x10\0\0\0", 44);
    writeText(fileInTest("silence.wav"), silence + std::string(16, '\0'));
    const Rule rules[] = {
        {"--frames --duration length", "--sample -o v.mp4 | still.png -o v.mkv"},
        {"--start video", "still.png --start 1 | --sample --start 1"},
        {"--start 'in.mkv' 0.080", "in.mkv --start 0:01", kRunTime},
        {"--duration 0", "in.mkv --duration 0"},
        {"--frames --duration", "in.mkv --duration 1 --frames 1"},
        {"--every v.mp4 .png", "in.mkv -o v.mp4 --every 2"},
        {"31x20 32x20", "in.mkv -o v.mp4 --size 31x20"},
        {"ffv1 v.mp4 .mkv", "in.mkv -o v.mp4 --codec ffv1"},
        {"--quality ffv1 h264", "in.mkv -o v.mkv --codec ffv1 --quality 1"},
        {"-o video .mp4 .mkv", "in.mkv --fps 25 | in.mkv -o - --codec h264"},
        {"-o still.png input name", "still.png -o ./still.png | still-0002.png --frames 2 -o still.png"},
        {"--every 1 frame", "in.mkv --every 2"},
        {"--every 3 frames", "in.mkv --every 4 -o -", kRunTime},
        {"/dev/zero:1:", "--script /dev/zero"},
        {"'missing such", "missing.mp4 | in.mkv -o missing/v.mkv | in.mkv -o missing/v.png", kRunTime},
        {"'calls.txt' script", "--script calls.txt", kRunTime},
        {"not known", "empty.png | letter.txt | noise.bin", kRunTime},
        {"contains no", "silence.wav | cut.png", kRunTime},
        {"'.' directory", ".", kRunTime},
        {"'http://guard:...@127.0.0.1:1/live' refused", "http://guard:secret@127.0.0.1:1/live", kRunTime},
        {"60000x60000 maximum", "--sample --size 60000x60000", kRunTime},
    };
    expectRefusals(rules, render);
}

TEST(Refusals, OfTheViewer) {
    const Rule rules[] = {
        {"--sample", " "},
        {"'--ptz' --help", "a.mp4 --ptz 0:1,2,3"},
        {"--size 16384x16384", "--sample --size 20000x5"},
        {"--start video", "--sample --start 3"},
    };
    expectRefusals(rules, [](const std::string& arguments) { return "fovix-view " + arguments; });
}

TEST(Refusals, OfScriptLines) {
    const Rule rules[] = {
        {":4: 'touch-dwn' --list-verbs", "1 prepare\n\n# comment\n2 touch-dwn 1 2\n"},
        {":1: 1 1000000", "0 prepare | 1000001 prepare | touch-down 1 2"},
        {":1: '2..1'", "2..1 prepare"},
        {":1: 'missing.png' such", "1 picture missing.png", kRunTime},
        {":1: frame 7 verb", "7 | 7 # prepare"},
        {":2: 4 follow 5", "5 prepare\n4..9 prepare"},
        {":1: touch-down X Y", "1 touch-down 1 | 1 touch-down 1 2 3"},
        {":1: auto-adjust no", "1 auto-adjust 1"},
        {":1: Y touch-down number", "1 touch-down 1 2y | 1 touch-down 1 1e39 | 1 touch-down 1 nan"},
        {":1: ZOOM ppi-zoom whole", "1 ppi-zoom 1.5 | 1 ppi-zoom 2147483648"},
        {":1: background RRGGBB", "1 background red"},
        {":1: TYPE number 360 180 original", "1 type panorama"},
        {":1: SHAPE number dome large-and-two", "1 shape sphere"},
        {":1: '1..2' range", "1 touch-move 1..2 3"},
    };
    expectRefusals(rules, [](const std::string& script) {
        writeText(fileInTest("calls.txt"), script);
        return "fovix-render --script calls.txt";
    });
}

TEST(Refusals, OfAMachineWithoutGl) {
    for (const std::string crippled :
         {"__EGL_VENDOR_LIBRARY_FILENAMES=/nowhere", "LIBGL_DRIVERS_PATH=/nowhere"})
        expectRefusal(crippled + " fovix-render --sample", {"libegl1 libgl1-mesa-dri", "", kRunTime});
}

}  // namespace
