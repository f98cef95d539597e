// The frames that bench/render times, hashed: the rasteriser's pictures stay byte for byte what they
// were when the hashes were recorded, whatever is done to make it faster, and however many threads
// share the drawing. The hashes are those of the
// rasteriser that drew each triangle at once on the main thread (debug and release builds agree); a
// change that moves a pixel on purpose records new ones, after a look at the frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "render/Graphics.h"
#include "render/Platform.h"
#include "render/SoftwareRenderDevice.h"
#include "support/CaseName.h"
#include "support/Fixture.h"
#include "support/RenderScenes.h"

namespace {

// FNV-1a over the frame's bytes, top row first.
uint64_t FrameHash() {
    const auto frame = engine::Graphics::CaptureFrame();
    const auto* bytes = reinterpret_cast<const uint8_t*>(frame->data());
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size_t(frame->width()) * frame->height() * sizeof(engine::Color32); ++i)
        h = (h ^ bytes[i]) * 0x100000001b3ull;
    return h;
}

std::string Hex(uint64_t h) {
    char text[19];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

enum class Screen { Board, EmptyBoard, Menu };

struct FrameCase {
    const char* name;
    Screen screen;
    const char* hash;
};

const FrameCase kFrames[] = {{"full board with effects", Screen::Board, "1a6cf72ba9cc3b1e"},
                             {"empty board", Screen::EmptyBoard, "64ca05f4ba30a325"},
                             {"menu", Screen::Menu, "d73169aec1d9bc39"}};

// A frame, and how many worker threads help the device draw it.
class BenchmarkFrame : public testing_support::EngineTest,
                       public testing::WithParamInterface<std::tuple<FrameCase, int>> {};

TEST_P(BenchmarkFrame, MatchesItsRecordedHash) {
    ASSERT_TRUE(engine::Platform::Install({}));
    const auto& [c, threads] = GetParam();
    engine::Graphics::SetDevice(std::make_unique<engine::SoftwareRenderDevice>(nullptr, threads));
    if (c.screen == Screen::Menu) {
        testing_support::MenuScreen().Draw();
    } else {
        testing_support::BuildBoard(c.screen == Screen::Board ? 150 : 0, c.screen == Screen::Board ? 10 : 0);
        Frames(61);  // the effects' steady state, as benchmarked
    }
    EXPECT_EQ(Hex(FrameHash()), c.hash);
}

std::string FrameName(const testing::TestParamInfo<BenchmarkFrame::ParamType>& info) {
    return testing_support::TestName(std::string(std::get<0>(info.param).name) + " with " +
                                     std::to_string(std::get<1>(info.param)) + " helpers");
}

INSTANTIATE_TEST_SUITE_P(Frames, BenchmarkFrame,
                         testing::Combine(testing::ValuesIn(kFrames), testing::Values(0, 1, 3)), FrameName);

}  // namespace
