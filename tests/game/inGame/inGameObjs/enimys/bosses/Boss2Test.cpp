/*
 * Checks Boss2 in a level-2 arena built on the same base fixture. It adds ScriptedBoss2, which
 * logs each follow-up the strike and shot ask for, with the clip frame at which they asked, and
 * can force a run of repeated shots. Tests start defend, gotoPlayer or shootPlayer directly, then
 * step render, aiAction or whole frames. They check bullets gathered in objm.smallBlts and
 * objm.tankShells, sounds counted by played, and the frame on which the next action is decided.
 * renderWhile takes the boss's flag by reference, so it sees the flag clear mid-loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "game/inGame/inGameObjs/enimys/bosses/Boss2.h"
#include "game/inGame/inGameObjs/enimys/bosses/BossWorld.h"

namespace {

using game::Boss2;
using enemytest::EnemyObjManager;

const char* const kBossRecord =
    "<data><id>2</id><hp>100</hp><at>10</at><df>0</df><coin>1500</coin><spd>0.5</spd><hurtMc>105</hurtMc>"
    "<jpow>8</jpow></data>";

// Action indices of Boss2's list.
constexpr std::int32_t kWait = 0;
constexpr std::int32_t kDefend = 1;
constexpr std::int32_t kGotoPlayer = 2;
constexpr std::int32_t kJumpAway = 3;
constexpr std::int32_t kShoot = 4;

// Shared by boss() and by the aim and muzzle arithmetic, so both use the same origin.
constexpr double kBossY = 367;

// Records the strike's and the shot's follow-ups, with the frame the clip
// showed when each was asked for; while `forcedShots` is above 0 every
// follow-up is another shot.
class ScriptedBoss2 : public Boss2 {
public:
    // One follow-up request: its action index (-1 for a plain changeAction) and the clip frame
    // showing when it was made.
    struct Call {
        std::int32_t action;
        std::uint32_t frame;
    };

    // Counts down inside shootPlayer, so a chain of N forced shots ends after N shot requests.
    int forcedShots = 0;
    std::vector<Call> calls;

    // While a forced shot is pending, it turns into shootPlayer and logs nothing as a change.
    void changeAction() override {
        if (forceShot()) return;
        log(-1);
        Boss2::changeAction();
    }
    void gotoPlayer() override {
        if (forceShot()) return;
        log(kGotoPlayer);
        Boss2::gotoPlayer();
    }
    // Never forced, so a jump away always goes through to Boss2.
    void jumpAway() override {
        log(kJumpAway);
        Boss2::jumpAway();
    }
    // Logs before decrementing, so forced shots also appear in calls as kShoot.
    void shootPlayer() override {
        log(kShoot);
        if (forcedShots > 0) --forcedShots;
        Boss2::shootPlayer();
    }

private:
    // Returns true when the caller's own action was replaced by a shot.
    bool forceShot() {
        if (forcedShots == 0) return false;
        shootPlayer();
        return true;
    }
    // Reads the clip's current frame, which is what lets the tests say on which frame a decision
    // fell.
    void log(std::int32_t action) { calls.push_back({action, _img->currentFrame()}); }
};

// The boss arena of level 2: the screen shown from x 7800, ground at y 400.
class Boss2Test : public bosstest::BossTest {
protected:
    // The soldier at 8000 stands left of a boss at 8200, so bosses there face left.
    Boss2Test() {
        objm.screenRect = rt::Rectangle(7800, 0, 800, 480);
        objm.lvRect = objm.screenRect;
        objm._land.land1.emplace_back(8200, 424, 1000, 24);
        soldier->x = 8000;
        soldier->y = 372;
    }

    // A boss standing on the ground at x, fighting (or entering) with its
    // first wait running.
    template <class T = Boss2>
    std::shared_ptr<T> boss(double x, std::int32_t step = 1) {
        // Templated so that ScriptedBoss2 is built with the same record and placement.
        auto made = make<T>(kBossRecord, x, kBossY, 12, 33, 143);
        made->jumping = false;
        made->step = step;
        return made;
    }

    // Render passes until `running` clears, with the frames on which the
    // recorded projectiles grew.
    template <class Shots>
    std::vector<std::uint32_t> renderWhile(Boss2& b, const bool& running, const Shots& shots) {
        std::vector<std::uint32_t> firedOn;
        for (int pass = 0; pass < 100 && running; ++pass) {
            const std::size_t before = shots.size();
            b.render();
            if (shots.size() > before) firedOn.push_back(frameOf(b));
        }
        return firedOn;
    }
};

// Checks the defend box's reach, and that hits are ignored for 120 frames.
TEST_F(Boss2Test, TheDefenceHurtsWhatTouchesTheBoxAroundItAndIgnoresEveryHitForItsHundredAndTwentyFrames) {
    struct Case {
        double dx;
        double dy;
        bool touched;
    };
    // The box reaches 37 px each way; the soldier is 12 wide and 28 high each way.
    for (const Case& c : {Case{48.5, 0, true}, Case{-48.5, 0, true}, Case{49, 0, false}, Case{0, 64.5, true},
                          Case{0, -65, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        soldier->x = 8200 + c.dx;
        soldier->y = kBossY + c.dy;
        soldier->hits.clear();
        auto b = boss(8200);
        b->cntAct = kDefend;
        // defend must play ElecSnd exactly once.
        const std::size_t sounds = played("ElecSnd");
        b->defend();
        EXPECT_EQ(played("ElecSnd"), sounds + 1);
        // The first aiAction after defend applies the contact damage.
        b->aiAction();
        ASSERT_EQ(soldier->hits.size(), c.touched ? 1u : 0u);
        if (!c.touched) continue;
        EXPECT_EQ(soldier->hits[0].damage, b->at);
        EXPECT_EQ(soldier->hits[0].type, 2);
        EXPECT_EQ(soldier->hits[0].direction, 1);
    }

    // Moves the soldier back out of the box before the shared defence check.
    soldier->x = 8000;
    auto b = boss(8200);
    checkDefenceIgnoresHits(*b, kDefend, 120);
    EXPECT_EQ(b->skin->scaleX(), -1);
}

// Checks that each strike clip fires four small bullets toward the soldier's side.
TEST_F(Boss2Test, EachStrikeClipFiresFourSmallBulletsAtTheSoldiersSideEitherLevelOrAimed) {
    struct Side {
        double soldierX;
        double muzzleX;
        double angle;
    };
    soldier->y = 300;
    // The muzzle is 69 px to the facing side of 8200 (8131 or 8269). The recorded angle is pi or 0
    // even for aimed bullets.
    for (const Side& side : {Side{8000, 8131, 3.1415926}, Side{8400, 8269, 0}}) {
        SCOPED_TRACE(side.soldierX);
        soldier->x = side.soldierX;
        const double aim = std::atan2(300 - kBossY, side.soldierX - 8200);
        std::set<bool> levels;
        // Four strikes per side give enough bullets for both kinds, level and aimed, to show up.
        for (int strike = 0; strike < 4; ++strike) {
            // Cleared per strike so the fired-frame list covers this strike only.
            objm.smallBlts.clear();
            auto b = boss(8200);
            b->cntAct = kGotoPlayer;
            b->gotoPlayer();
            EXPECT_EQ(b->skin->scaleX(), side.soldierX > 8200 ? 1 : -1);
            // Bullets come out on clip frames 61, 65, 68 and 71. The clip then holds at 87 with
            // the boss stopped.
            EXPECT_EQ(renderWhile(*b, b->attacking, objm.smallBlts), (std::vector<std::uint32_t>{61, 65, 68, 71}));
            EXPECT_EQ(frameOf(*b), 87u);
            EXPECT_EQ(b->vx, 0);
            for (const auto& shot : objm.smallBlts) {
                EXPECT_EQ(shot.x, side.muzzleX);
                EXPECT_EQ(shot.y, kBossY + 9);
                EXPECT_EQ(shot.angle, side.angle);
                EXPECT_EQ(shot.made->at, EnemyObjManager::kShotAttack + b->at);
                const double speed = EnemyObjManager::kShotSpeed + 3;
                EXPECT_EQ(shot.made->spd, speed);
                // Level bullets have vy 0 and vx ±speed. Aimed ones take cos and sin of the
                // boss-to-soldier angle while keeping the level recorded angle.
                const bool level = shot.made->vy == 0;
                levels.insert(level);
                if (level) {
                    EXPECT_EQ(shot.made->vx, side.angle == 0 ? speed : -speed);
                } else {
                    EXPECT_DOUBLE_EQ(shot.made->vx, std::cos(aim) * speed);
                    EXPECT_DOUBLE_EQ(shot.made->vy, std::sin(aim) * speed);
                }
            }
        }
        EXPECT_EQ(levels.size(), 2u);
    }
}

// Checks the single aimed shell of the shot clip.
TEST_F(Boss2Test, EachShotClipFiresOneAimedShellAtFrame104) {
    soldier->y = 300;
    auto b = boss(8200);
    b->cntAct = kShoot;
    const std::size_t sounds = played("FireShellSnd");
    b->shootPlayer();
    EXPECT_EQ(b->skin->scaleX(), -1);
    // The shell sound is not played when the shot starts, only when the shell leaves at frame 104.
    EXPECT_EQ(played("FireShellSnd"), sounds);
    EXPECT_EQ(renderWhile(*b, b->shooting, objm.tankShells), std::vector<std::uint32_t>{104});
    EXPECT_EQ(frameOf(*b), 117u);
    EXPECT_EQ(played("FireShellSnd"), sounds + 1);

    const auto& shot = objm.tankShells[0];
    const double aim = std::atan2(300 - kBossY, 8000 - 8200);
    const double speed = EnemyObjManager::kShotSpeed + 3;
    // The shell leaves 38 px left of and 11 px below the boss origin. It flies along atan2(-67,
    // -200).
    EXPECT_EQ(shot.x, 8162);
    EXPECT_EQ(shot.y, kBossY + 11);
    EXPECT_DOUBLE_EQ(shot.angle, aim);
    EXPECT_EQ(shot.made->at, EnemyObjManager::kShotAttack + b->at);
    EXPECT_EQ(shot.made->spd, speed);
    EXPECT_DOUBLE_EQ(shot.made->vx, std::cos(aim) * speed);
    EXPECT_DOUBLE_EQ(shot.made->vy, std::sin(aim) * speed);
}

// Checks that a strike started from the shot leaves the shot set, so its clip plays again.
TEST_F(Boss2Test, AStrikeStartedFromTheShotLeavesTheShotSetSoItsClipPlaysAgain) {
    auto b = boss(8200);
    b->cntAct = kShoot;
    b->shootPlayer();
    while (frameOf(*b) != 117) b->render();
    ASSERT_EQ(objm.tankShells.size(), 1u);
    // A strike started from the held shot leaves cntAct at the shot and keeps shooting set.
    b->gotoPlayer();
    EXPECT_EQ(b->cntAct, kShoot);

    renderWhile(*b, b->attacking, objm.smallBlts);
    EXPECT_EQ(objm.smallBlts.size(), 4u);
    EXPECT_TRUE(b->shooting);
    // After the strike's four bullets, the shot clip replays and fires a second shell at 104.
    EXPECT_EQ(renderWhile(*b, b->shooting, objm.tankShells), std::vector<std::uint32_t>{104});
}

// Checks that a strike ends in a new action or a jump away, decided on its last frame.
TEST_F(Boss2Test, TheStrikeEndsInANewActionOrAJumpAwayDecidedOnItsLastFrame) {
    std::set<std::int32_t> outcomes;
    for (int strike = 0; strike < 12; ++strike) {
        auto b = boss<ScriptedBoss2>(8200);
        b->cntAct = kGotoPlayer;
        b->gotoPlayer();
        // Drops the gotoPlayer that began the strike, so only its follow-up is logged.
        b->calls.clear();
        for (int k = 0; k < 200 && b->calls.empty(); ++k) frame(*b);
        ASSERT_FALSE(b->calls.empty());
        EXPECT_EQ(b->calls[0].frame, 87u);
        outcomes.insert(b->calls[0].action);
    }
    // Across 12 strikes, the first follow-up is only ever a plain change or a jump away, and both
    // must occur.
    EXPECT_EQ(outcomes, (std::set<std::int32_t>{-1, kJumpAway}));
}

// Checks that a chain of forced shots keeps deciding on frame 117 until one leads elsewhere.
TEST_F(Boss2Test, AChainOfRepeatedShotsKeepsDecidingOnTheHeldLastFrameUntilOneLeadsElsewhere) {
    for (int chain : {2, 5}) {
        SCOPED_TRACE(chain);
        objm.tankShells.clear();
        auto b = boss<ScriptedBoss2>(8200);
        b->cntAct = kShoot;
        b->shootPlayer();
        b->calls.clear();
        // Each of the next `chain` follow-ups becomes another shot.
        b->forcedShots = chain;
        bool left = false;
        for (int k = 0; k < 300 && !left; ++k) {
            frame(*b);
            for (const auto& call : b->calls) left = left || call.action != kShoot;
        }
        ASSERT_TRUE(left) << "stalled in the shot";
        EXPECT_EQ(b->forcedShots, 0);
        // Every decision, forced or not, falls on the held frame 117.
        for (const auto& call : b->calls) EXPECT_EQ(call.frame, 117u);
        // The clip is not replayed by a repeated shot.
        EXPECT_EQ(objm.tankShells.size(), 1u);
    }
}

// Checks that a strike or shot whose flag has cleared gives way to a new action.
TEST_F(Boss2Test, AStrikeOrShotWhoseClipHasGoneGivesWayToANewAction) {
    struct Case {
        std::int32_t action;
        bool Boss2::*flag;
    };
    for (const Case& c : {Case{kGotoPlayer, &Boss2::attacking}, Case{kShoot, &Boss2::shooting}}) {
        SCOPED_TRACE(c.action);
        auto b = boss(8200);
        b->cntAct = c.action;
        // Starts the action through its entry in actionFunc, the same list the indices refer to.
        b->actionFunc[static_cast<std::size_t>(c.action)]();
        // While its flag stays set, aiAction keeps the action.
        b->aiAction();
        EXPECT_EQ(b->cntAct, c.action);

        (*b).*c.flag = false;
        // With the flag cleared, the next aiAction must pick something else.
        b->aiAction();
        EXPECT_NE(b->cntAct, c.action);
    }
}

TEST_F(Boss2Test, ItWaitsSixtyFramesAndAChangeClearsNoFlag) {
    auto b = boss(8200);
    // The wait runs 60 frames: calls 1 to 59 keep it, and the 60th changes it.
    for (int k = 1; k < 60; ++k) b->aiAction();
    EXPECT_EQ(b->cntAct, kWait);
    b->aiAction();
    EXPECT_NE(b->cntAct, kWait);

    // changeAction itself must leave all three flags as they were.
    b->attacking = true;
    b->shooting = true;
    b->defending = true;
    b->changeAction();
    EXPECT_TRUE(b->attacking);
    EXPECT_TRUE(b->shooting);
    EXPECT_TRUE(b->defending);
}

TEST_F(Boss2Test, JumpingAwayEndsAtItsPointOrAfter120FramesAndRestoresItsSpeed) {
    checkJumpAway<game::Boss2>([this] { return boss(8200); }, kJumpAway, 1, 1);
}

// Checks the walk in from the right, then the death and the win past the exit.
TEST_F(Boss2Test, ItWalksInLeftOfItsEntranceAndBeatenWalksOffPastItsExitToWin) {
    auto b = boss(8295, 0);
    // Entering from 8295, it must walk left past its entrance at 8145.
    checkWalkIn(*b, 8145);
    ASSERT_EQ(b->step, 1);

    b->shooting = true;
    b->attacking = true;
    checkDeathUnderFire(*b, 10, 127);
    EXPECT_FALSE(b->shooting);
    EXPECT_FALSE(b->attacking);

    // The walk-off adds 0.5 to the current vx and turns the boss to face right.
    const double pace = b->vx;
    b->loopAction();
    EXPECT_EQ(b->vx, pace + 0.5);
    EXPECT_EQ(b->skin->scaleX(), 1);
    // The win needs it past 8295, the very x it entered from.
    checkWinOnlyPast(b, 8295);
}

}  // namespace
