// The mascot's celebration, the face's expressions, the tools' spinning marker, the pooled effect
// catalogue and the mascot's templates.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Transform.h"
#include "game/anims/EmojiStateController.h"
#include "game/anims/PiboAnim.h"
#include "game/anims/TargetAnim.h"
#include "game/scenes/ItemAssets.h"
#include "game/scenes/MascotArt.h"
#include "game/scenes/MascotTemplates.h"
#include "game/scenes/ParticleEffects.h"
#include "game/so/ParticleSO.h"
#include "render/SpriteRenderer.h"
#include "support/Fixture.h"
#include "wuxlib/particles/ParticleObj.h"
#include "wuxlib/particles/ParticleSystemCallMaster.h"

namespace {

using engine::GameObject;
using Game::EmojiState;

// Sets up a scene with the item assets registered, which the templates, the mascot art and the
// effect catalogue used by these tests are looked up from.
class FeedbackTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        ASSERT_TRUE(Game::ItemAssets::Register(nullptr));
        art = Game::MascotArt::Find();
        ASSERT_NE(art, nullptr);
    }
    // Frames of 1/64 s keep the clock exact.
    void Quick(float seconds) { Seconds(seconds, 1.0f / 64); }
    Game::MascotArt* art = nullptr;
};

// One turn in 3 s is 120 degrees per second: 0.75 s gives 90, 3 s more come round to 90 again, and
// a further 0.75 s gives 180.
TEST_F(FeedbackTest, TheTargetMarkerTurnsOnceEveryThreeSecondsWhileShown) {
    auto* marker = GameObject::Create("Target");
    // A tilt left over from before, which showing the marker has to replace with 0.
    marker->transform().SetLocalEulerAngles({0, 0, 40});
    // Hidden while the component is added, so that it is the activation below that starts the
    // turning.
    marker->SetActive(false);
    marker->AddComponent<Game::TargetAnim>();
    marker->SetActive(true);
    EXPECT_NEAR(marker->transform().localEulerAngles().z, 0, 1e-3f) << "it starts upright";
    auto angle = [&] { return marker->transform().localEulerAngles().z; };
    Quick(0.75f);
    EXPECT_NEAR(angle(), 90, 0.5f);
    Quick(3);
    EXPECT_NEAR(angle(), 90, 0.5f) << "a further turn every 3 s, at the same speed";
    Quick(0.75f);
    EXPECT_NEAR(angle(), 180, 0.5f);

    marker->SetActive(false);
    Quick(1);
    EXPECT_NEAR(angle(), 180, 0.5f) << "hidden, it stops where it was";
    // Showing it again starts a new turn from 0 instead of going on from 180, so 1.5 s later it
    // stands at 180 once more.
    marker->SetActive(true);
    EXPECT_NEAR(angle(), 0, 1e-3f);
    Quick(1.5f);
    EXPECT_NEAR(angle(), 180, 0.5f);
}

// Adds the celebration built from its template, with both figures waiting off screen.
class CelebrationTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        auto* go = engine::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Game::MascotTemplates::CelebrationPath), {0, -1, 0}, {});
        anim = go->GetComponent<Game::PiboAnim>();
        ASSERT_NE(anim, nullptr);
    }
    Game::PiboAnim* anim = nullptr;
};

// Follows one celebration: the figure is in place after 0.2 s, dances until about 3 s, is on its
// way out at 3.2 s and is gone by 3.4 s. Type 0 comes from the left and type 1 from the right,
// each with its own sprite list.
TEST_F(CelebrationTest, AFigureSlidesInDancesThreeSecondsAndSlidesOut) {
    struct Case {
        int type;
        float shownX, hiddenX;
        size_t frames;
        float pass;
    };
    const Case cases[] = {{0, -3.1f, -13, Game::MascotArt::kFigure1Frames, 0.52f},
                          {1, 3.0f, 13, Game::MascotArt::kFigure2Frames, 1.58f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::SpriteRenderer* figure = c.type == 0 ? anim->piboAnim1.Get() : anim->piboAnim2.Get();
        const auto& frames = c.type == 0 ? anim->piboSp1 : anim->piboSp2;
        ASSERT_EQ(frames.size(), c.frames);
        EXPECT_NEAR(figure->transform().position().x, c.hiddenX, 1e-4f);
        anim->HandlerAnim(c.type);
        // Kept as a copy, so that the same routine can be asked about again once the figure has
        // left.
        const engine::RoutineHandle frames1 = c.type == 0 ? anim->anim1 : anim->anim2;
        EXPECT_TRUE(engine::IsRunning(frames1));
        Quick(0.2f);
        EXPECT_NEAR(figure->transform().position().x, c.shownX, 1e-3f);
        // A set counts each sprite once, so over 128 samples in 2 s its size equals the frame
        // count when the whole list has been shown, however often the dance repeats.
        std::set<const engine::Sprite*> shown;
        for (int i = 0; i < 64 * 2; ++i) {
            Quick(1.0f / 64);
            shown.insert(figure->sprite().get());
        }
        EXPECT_EQ(shown.size(), c.frames) << "it dances through every frame";
        Quick(1.0f);  // 3.2 s: sliding out
        // Comparing distances from the centre serves both sides: one figure leaves from -3.1
        // towards -13, the other from 3 towards 13.
        EXPECT_GT(std::fabs(figure->transform().position().x), std::fabs(c.shownX));
        Quick(0.2f);
        EXPECT_NEAR(figure->transform().position().x, c.hiddenX, 1e-3f);
        EXPECT_FALSE(engine::IsRunning(frames1)) << "its frames stop once it is out";
    }
}

TEST_F(CelebrationTest, CelebratingAgainWhileShownLeavesOneDanceToStop) {
    anim->HandlerAnim(1);
    Quick(1);
    // The second celebration puts a new routine into anim2, so the first handle is saved here to
    // check that its routine was stopped. Two routines at once would both write the figure's
    // sprite, and one of them would have no handle left to stop it by.
    const engine::RoutineHandle first = anim->anim2;
    anim->HandlerAnim(1);
    EXPECT_FALSE(engine::IsRunning(first)) << "the earlier frames stop";
    // Longer than a whole celebration of about 3.4 s, so the figure is off screen when its resting
    // sprite is noted.
    Quick(5);
    const engine::Sprite* resting = anim->piboAnim2->sprite().get();
    Quick(2);
    EXPECT_EQ(anim->piboAnim2->sprite().get(), resting) << "nothing keeps changing frames off screen";
    EXPECT_NEAR(anim->piboAnim2->transform().position().x, 13, 1e-3f);
}

// The figures are types 0 and 1. Values on either side of that range must move nothing and start
// no routine, so both handles stay empty even after a full celebration's time.
TEST_F(CelebrationTest, OtherTypesDoNothing) {
    const engine::Vector3 a = anim->piboAnim1->transform().position(),
                          b = anim->piboAnim2->transform().position();
    anim->HandlerAnim(2);
    anim->StopAnim(-1);
    Quick(4);
    EXPECT_EQ(anim->piboAnim1->transform().position(), a);
    EXPECT_EQ(anim->piboAnim2->transform().position(), b);
    EXPECT_FALSE(anim->anim1);
    EXPECT_FALSE(anim->anim2);
}

// Adds the mascot built from its template and the face controller that sits on its root object.
class FaceTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        mascot = engine::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Game::MascotTemplates::MascotPath), {0, 7.03f, 0}, {});
        face = mascot->GetComponent<Game::EmojiStateController>();
        ASSERT_NE(face, nullptr);
    }
    // Works backwards from the sprite on show to the state, as sprites are indexed by state value.
    // The first match wins, so states sharing one sprite could not be told apart. An unknown
    // sprite fails the test, and Idle is returned just to let it go on.
    EmojiState Shown() const {
        for (int s = 0; s < Game::EmojiStateController::kStateCount; ++s)
            if (face->spriteRenderer->sprite() == face->sprites[static_cast<size_t>(s)])
                return static_cast<EmojiState>(s);
        ADD_FAILURE() << "no known face";
        return EmojiState::Idle;
    }
    GameObject* mascot = nullptr;
    Game::EmojiStateController* face = nullptr;
};

TEST_F(FaceTest, TheMascotTemplateStartsIdleWithItsParts) {
    EXPECT_EQ(face->currentState, EmojiState::Idle);
    EXPECT_EQ(Shown(), EmojiState::Idle);
    ASSERT_NE(mascot->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(mascot->GetComponent<engine::SpriteRenderer>()->sprite(), art->body);
    // The hand is found by its child name, so renaming it in the template breaks this lookup.
    engine::Transform* hand = mascot->transform().Find("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->gameObject().GetComponent<engine::SpriteRenderer>()->sprite(), art->hand);
    EXPECT_EQ(art->dropBody.back(), art->body) << "the drop frames end at rest";
    EXPECT_EQ(art->dropHand.back(), art->hand);
    EXPECT_EQ(face->sprites.size(), static_cast<size_t>(Game::EmojiStateController::kStateCount));
}

// These states need no wait: sprite and local position, both indexed by the state, change inside
// ChangeState with no frame in between.
TEST_F(FaceTest, PlainStatesShowTheirFaceAtOnce) {
    for (EmojiState s : {EmojiState::Falling, EmojiState::Die, EmojiState::Next, EmojiState::Wait}) {
        face->ChangeState(s);
        EXPECT_EQ(face->currentState, s);
        EXPECT_EQ(Shown(), s);
        EXPECT_EQ(face->spriteRenderer->transform().localPosition(), face->pos[static_cast<size_t>(s)]);
    }
    face->SetupDefaut();
    EXPECT_EQ(face->currentState, EmojiState::Idle);
    EXPECT_EQ(Shown(), EmojiState::Idle);
}

// A cycling state first waits a random time, then shows its own face, then one picked at random
// from its set, and goes round again.
TEST_F(FaceTest, CyclingStatesShowTheirFaceAfterTheirWaitThenARandomOne) {
    struct Case {
        EmojiState state;
        float minWait, maxWait;
        std::set<EmojiState> picks;
    };
    const Case cases[] = {
        {EmojiState::Landing, 7, 10, {EmojiState::Idle, EmojiState::Landing, EmojiState::Next}},
        {EmojiState::Warning, 5, 7, {EmojiState::Warning, EmojiState::Falling, EmojiState::Idle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Die is in neither set of picks, so as long as it is on show the loop has not yet touched
        // the face.
        face->ChangeState(EmojiState::Die);
        face->ChangeState(c.state);
        EXPECT_EQ(Shown(), EmojiState::Die) << "the face waits for the loop";
        // For Landing this looks at 6.9 s, just before the shortest wait ends, and then moves on
        // to 10.1 s, just past the longest one.
        Quick(c.minWait - 0.1f);
        EXPECT_EQ(Shown(), EmojiState::Die);
        Quick(c.maxWait - c.minWait + 0.2f);
        // Shown at the end of the wait: its own face, or already the pick when the wait was short.
        std::set<EmojiState> seen;
        for (int i = 0; i < 64 * 250; ++i) {  // some twenty cycles
            Quick(1.0f / 64);
            seen.insert(Shown());
        }
        for (EmojiState s : seen) EXPECT_TRUE(s == c.state || c.picks.count(s)) << static_cast<int>(s);
        // The state's own face is among its picks in both cases, so the faces seen should number
        // exactly the three picks.
        EXPECT_EQ(seen.size(), c.picks.size()) << "every pick shows in time";
    }
}

TEST_F(FaceTest, ChangingToTheSameStateLeavesTheLoopAlone) {
    face->ChangeState(EmojiState::Warning);
    Quick(4);
    face->ChangeState(EmojiState::Warning);
    // The loop begun at 0 shows its face within 7 s; a loop begun again at 4 s would not before 9 s.
    bool shown = false;
    // 200 frames of 1/64 s are 3.125 s, which ends the watch at 7.125 s: past the longest wait of
    // the first loop and well before a restarted one could show anything.
    for (int i = 0; i < 64 * 3 + 8; ++i) {
        Quick(1.0f / 64);
        shown = shown || Shown() == EmojiState::Warning;
    }
    EXPECT_TRUE(shown);
}

TEST_F(FaceTest, ALoopLeftBehindEndsAtItsNextCheck) {
    face->ChangeState(EmojiState::Landing);
    Quick(1);
    face->ChangeState(EmojiState::Next);
    EXPECT_EQ(Shown(), EmojiState::Next);
    Quick(14);  // the old loop's wait and pick have passed
    // Taken as found and not assumed to be Next, since the old loop may have changed the face once
    // more before it noticed the new state.
    const EmojiState settled = Shown();
    // Three times the longest wait of a Landing loop, so one still alive would have had several
    // chances to change the face.
    Quick(30);
    EXPECT_EQ(Shown(), settled) << "nothing changes the face any more";
}

TEST_F(FeedbackTest, TheCatalogueAssetPlaysPooledCopies) {
    Game::ParticleSO* catalogue = Game::ParticleSO::Instance();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(catalogue->particleObjs.size(), static_cast<size_t>(Game::ParticleEffects::kCount));
    // Ids run from 0 to kCount - 1, so kCount is the first one past the end; the last check does
    // the same for -1, below the start.
    EXPECT_EQ(catalogue->GetParticleById(Game::ParticleEffects::kCount), nullptr);
    auto* where = &GameObject::Create("Where")->transform();
    // Held by handle and not by raw pointer: the handle would read as empty if the copy had been
    // destroyed, which is what the check after 3 s relies on.
    engine::Handle<WUXLib::ParticleObj> copy = catalogue->PlayParticle(where, 3);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().parent(), where);
    Seconds(3);
    ASSERT_TRUE(copy) << "it comes back instead of destroying itself";
    EXPECT_FALSE(copy->Able());
    EXPECT_EQ(catalogue->PlayParticle(where, 3), copy.Get()) << "and is reused";
    // Both plays of effect 3 went through one holder, so the second one did not open another pool.
    EXPECT_EQ(WUXLib::ParticleSystemCallMaster::Instance()->ParHolders().size(), 1u);
    EXPECT_EQ(catalogue->PlayParticle(where, -1), nullptr);
}

}  // namespace
