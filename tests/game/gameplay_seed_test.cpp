// A seeded headless run is the same run every time: the same drops give the same saved board.
#include <gtest/gtest.h>

#include <vector>

#include "core/Application.h"
#include "core/Engine.h"
#include "fyxcommon/common/extensions/ThreadSafeRandom.h"
#include "game/datas/GameDataManager.h"
#include "support/GameSession.h"

namespace {

struct Outcome {
    std::vector<Game::ItemStat> board;
    int listDraw = 0;  // a draw of the list helpers' generator on the main thread
};

Outcome PlaySeeded(uint32_t seed) {
    testing_support::GameSession session(seed);
    EXPECT_TRUE(session.ready());
    Outcome out;
    out.listDraw = FyxCommon::ThreadSafeRandom::ThisThreadsRandom().Next(1 << 30);
    const float aims[] = {-2.5f, 0.0f, 2.5f, -1.0f, 1.0f};
    for (int i = 0; i < 24 && !session.finished(); ++i) {
        session.DropAt(aims[i % 5]);
        for (int f = 0; f < 30; ++f) engine::Engine::Step(1.0f / 60);
    }
    engine::Application::Quit();  // the quit saves the board
    engine::Engine::Step(1.0f / 60);
    out.board = Game::GameDataManager::Instance()->LocalData().ItemStatsData().GetItemPositionData();
    return out;
}

TEST(SeededRun, PlayedTwiceSavesTheSameBoard) {
    const Outcome first = PlaySeeded(4242);
    const Outcome second = PlaySeeded(4242);
    EXPECT_EQ(first.listDraw, second.listDraw);
    ASSERT_FALSE(first.board.empty());
    ASSERT_EQ(first.board.size(), second.board.size());
    for (size_t i = 0; i < first.board.size(); ++i) {
        EXPECT_EQ(first.board[i].ItemId, second.board[i].ItemId) << i;
        EXPECT_EQ(first.board[i].Position, second.board[i].Position) << i;
        EXPECT_EQ(first.board[i].Rotation, second.board[i].Rotation) << i;
    }
}

}  // namespace
