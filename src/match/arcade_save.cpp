/*
 * Runs the arcade save as a state machine kept in MatchState: arcadeFrame does the steps of
 * savePhase and moves it on when they are done. The intro draws the shot, the placing and flight
 * phases pull the gloves after the pointer, and the flight leaves the missDistance by which the
 * after-flight phase books a save or a goal. The timed phases share tickStamp, so the flight
 * counts its first tick from the end of the placing.
 */
#include "match/arcade_save.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "match/saves.h"
#include "world/int16.h"

namespace sh {

namespace {

constexpr std::uint32_t kPlacingMs = 1500, kAfterFlightStepMs = 50;
constexpr int kFlightEnd = 5, kAfterFlightEnd = 50;
constexpr int kHardShot = 80;

int shotSkill(const World& world, const MatchState& m) {
    const Player& p = world.players[m.shooter];
    return m.shotKind == CornerKick ? p.heading : p.shooting;
}

int flightSteps(int kind) {
    switch (kind) {
        case Penalty: return 25;
        case FreeKick: return 50;
        case DistanceShot: return 60;
        default: return 40;
    }
}

// Skill 80 and a draw of 20 give difficulty 60; a penalty's extra 65 would make that 125, held to
// 99. The lower bound keeps the result off 0, the value that tells arcadeFrame the shot is not yet
// set up.
void setUpShot(const World& world, Rng& rng, MatchState& m) {
    int d = shotSkill(world, m) / 2 + rng.below(49);
    m.flightCounter = static_cast<i16>(flightSteps(m.shotKind));
    if (m.shotKind == Penalty) d += 65;
    m.saveDifficulty = clamp16(d, 10, 99);
    m.ballZoom = 5.0f;
    m.ballAlpha = 0.0f;
    // A hard shot starts out wide, at x 310 to 359 or, in a third of the draws, 30 to 79, and its
    // target spreads over x 30 to 299.
    if (m.saveDifficulty > kHardShot) {
        m.ballX = static_cast<i16>(rng.below(50) + 310);
        if (rng.below(6) > 3) m.ballX = static_cast<i16>(rng.below(50) + 30);
        m.ballY = static_cast<i16>(rng.below(145) + 55);
        m.targetX = static_cast<i16>(rng.below(270) + 30);
        m.targetY = static_cast<i16>(rng.below(105) + 75);
    } else {
        m.ballX = static_cast<i16>(rng.below(250) + 80);
        m.ballY = static_cast<i16>(rng.below(145) + 55);
        m.targetX = static_cast<i16>(rng.below(140) + 120);
        m.targetY = static_cast<i16>(rng.below(105) + 75);
    }
}

int skillSum(const Career& c) { return c.handling + c.reflexes + c.jumping; }

// The gloves close in on the pointer copy by `step` pixels an axis.
void moveGloves(MatchState& m, int step) {
    // The second test of each pair sees the moved value, so a step past the pointer is taken back
    // in the same call: gloves at 100, pointer at 103 and step 5 go to 105 and back to 100.
    if (m.pointerCopyX > m.glovesX) m.glovesX = static_cast<i16>(m.glovesX + step);
    if (m.pointerCopyX < m.glovesX) m.glovesX = static_cast<i16>(m.glovesX - step);
    if (m.pointerCopyY > m.glovesY) m.glovesY = static_cast<i16>(m.glovesY + step);
    if (m.pointerCopyY < m.glovesY) m.glovesY = static_cast<i16>(m.glovesY - step);
}

void copyPointer(MatchState& m, int x, int y) {
    m.pointerCopyX = static_cast<i16>(x);
    m.pointerCopyY = static_cast<i16>(y);
}

// One pixel step or more toward the target on an axis, each direction its own draw.
void stepToward(Rng& rng, i16& at, i16 target, int difficulty) {
    if (at < target) at = static_cast<i16>(at + rng.below(difficulty + 1) + 1);
    if (at > target) at = static_cast<i16>(at - (rng.below(difficulty + 1) + 1));
}

void flightStep(Rng& rng, MatchState& m, int difficulty) {
    --m.flightCounter;
    switch (difficulty) {
        case 0:
            m.ballZoom -= 0.17f;
            m.ballAlpha += 0.05f;
            break;
        case 1:
            m.ballZoom -= 0.185f;
            m.ballAlpha += 0.06f;
            m.flightCounter = static_cast<i16>(m.flightCounter - 1);
            break;
        default:
            m.ballZoom -= 0.2f;
            m.ballAlpha += 0.075f;
            m.flightCounter = static_cast<i16>(m.flightCounter - 2);
            break;
    }
    if (m.saveDifficulty > 50) --m.flightCounter;
    stepToward(rng, m.ballX, m.targetX, difficulty);
    stepToward(rng, m.ballY, m.targetY, difficulty);
    // Held at exactly 1, because the flight ends only when zoom and alpha both compare equal to 1.
    if (m.ballZoom < 1.0f) m.ballZoom = 1.0f;
    if (m.ballAlpha > 1.0f) m.ballAlpha = 1.0f;
}

void flight(Rng& rng, MatchState& m, MatchNews& news, const Career& c, std::uint32_t now, std::uint32_t& tickStamp,
            int difficulty) {
    // A higher saveDifficulty ticks faster: at 99 a tick needs more than 41 ms, at 10 more than
    // 49. The gloves below move on every call, tick or not.
    if (now - tickStamp > static_cast<std::uint32_t>(50 - m.saveDifficulty / 10)) {
        tickStamp = now;
        flightStep(rng, m, difficulty);
        if (m.flightCounter < kFlightEnd && m.ballZoom == 1.0f && m.ballAlpha == 1.0f) {
            m.savePhase = ArcadeAfterFlight;
            if (m.missDistance <= kSaveReach) news.play(MatchSound::ShotSave);
        }
    }
    moveGloves(m, skillSum(c) / 75 + 1);
    // With the ball at (200, 150) and the gloves at (320, 280) this is |315 - 320| + |270 - 280| =
    // 15, within reach.
    m.missDistance =
        static_cast<i16>(std::abs(m.ballX + kBallReachX - m.glovesX) + std::abs(m.ballY + kBallReachY - m.glovesY));
}

void afterFlightStep(MatchState& m, bool missed) {
    ++m.flightCounter;
    if (missed) {
        m.ballY = static_cast<i16>(std::min(m.ballY + 1, 200));
        return;
    }
    m.ballZoom += 0.02f;
    m.ballAlpha -= 0.02f;
    // Sideways the ball drifts a pixel a step away from the target. When ballY equals targetY both
    // height lines run and cancel out, so the height holds.
    if (m.targetX >= m.ballX) --m.ballX;
    if (m.targetX < m.ballX) ++m.ballX;
    if (m.targetY >= m.ballY) ++m.ballY;
    if (m.targetY < m.ballY) --m.ballY;
    m.ballY = std::min<i16>(m.ballY, 300);
}

}  // namespace

float glovesAngleFor(int pointerX, int pointerY) {
    const int dx = pointerX - 320, dy = pointerY - 290;
    float dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    if (dist == 0.0f) dist = 1.0f;
    const float a = std::acos(static_cast<float>(dy) / dist);
    // acos covers only half a turn, measured from straight down, so the sign of dx picks the half.
    // The factor fits the 6.28 used as a full turn: their product is 360.
    const float angle = dx > 0 ? a : 6.28f - a;
    return angle * 57.32484f;
}

ArcadeFrame arcadeFrame(World& world, Rng& rng, MatchState& m, MatchNews& news, int pointerX, int pointerY,
                        std::uint32_t now, std::uint32_t& tickStamp, int difficulty) {
    ArcadeFrame frame;
    // Taken before the switch, which may move savePhase on.
    frame.phase = m.savePhase;
    m.glovesAngle = glovesAngleFor(m.pointerCopyX, m.pointerCopyY);
    const Career& c = world.career;
    switch (m.savePhase) {
        case ArcadeIntro:
            if (m.saveDifficulty == 0) setUpShot(world, rng, m);
            m.glovesX = kGlovesRestX;
            m.glovesY = kGlovesRestY;
            break;
        case ArcadePlacing:
            copyPointer(m, pointerX, pointerY);
            moveGloves(m, skillSum(c) / 20 + 1);
            if (now - tickStamp > kPlacingMs) {
                tickStamp = now;
                m.savePhase = ArcadeFlight;
            }
            break;
        case ArcadeFlight:
            copyPointer(m, pointerX, pointerY);
            flight(rng, m, news, c, now, tickStamp, difficulty);
            break;
        case ArcadeAfterFlight:
            frame.missed = m.missDistance > kSaveReach;
            if (m.flightCounter > kAfterFlightEnd) {
                if (frame.missed)
                    concedeGoal(world, m, news, SaveMode::Arcade);
                else
                    makeSave(world, m, news);
                // Leaving the phase at once keeps the outcome from being booked twice.
                m.savePhase = ArcadeResult;
                frame.resolvedNow = true;
            } else if (now - tickStamp > kAfterFlightStepMs) {
                afterFlightStep(m, frame.missed);
            }
            break;
        default: break;
    }
    return frame;
}

}  // namespace sh
