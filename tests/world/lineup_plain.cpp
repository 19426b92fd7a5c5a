#include "lineup_plain.h"

#include <algorithm>

namespace sh::test {

namespace {

constexpr int kStarterOutfield = 10;
constexpr int kBenchOutfield = 5;
constexpr int kSearchSteps = 44;  // every squad member is looked at twice

bool validPlayer(int p) { return p >= 0 && p < kPlayerCount; }

// The squad being considered lives in world.orderList[0..21].
struct Selection {
    World& world;
    Rng& rng;

    Player* at(int pos) {
        const int p = world.orderList[pos];
        return validPlayer(p) ? &world.players[p] : nullptr;
    }

    bool eligible(const Player* p, int role, int minForm) const {
        return p && p->role == role && p->squadStatus == NotSelected && p->suspension == 0 && p->form > minForm;
    }

    // Looks from a random position 1..20 at 44 consecutive positions, wrapping from 21 to 0; the
    // first eligible player gets `status`.
    bool pickPlayer(int status, int role, int minForm) {
        const int start = 1 + rng.below(20);
        for (int k = 0; k < kSearchSteps; ++k) {
            Player* p = at((start + k) % kSquadSize);
            if (eligible(p, role, minForm)) {
                p->squadStatus = static_cast<i16>(status);
                return true;
            }
        }
        return false;
    }

    // Whether some player of `role` could still be picked once the minimum form is down to 0.
    bool anyEligible(int role) {
        for (int pos = 0; pos < kSquadSize; ++pos)
            if (eligible(at(pos), role, 0)) return true;
        return false;
    }
    bool anyEligibleOutfield() { return anyEligible(Defender) || anyEligible(Midfielder) || anyEligible(Forward); }

    bool anySubstituteKeeper() {
        for (int pos = 0; pos < kSquadSize; ++pos) {
            const Player* p = at(pos);
            if (p && p->role == Goalkeeper && p->squadStatus == NotSelected && p->form > 0) return true;
        }
        return false;
    }

    void pickStarters();
    void pickSubstituteKeeper();
    void pickBench();
};

int lowerMinForm(int m) { return std::max(m - 1, 0); }

// At least 3 defenders, 3 midfielders and 2 forwards, then random roles up to ten outfield players.
// Once the minimum form is 0 the outcome of a pass no longer depends on it; when no role that
// could still count has an eligible player, the squad is short and the eleven stays incomplete.
void Selection::pickStarters() {
    int picked[4] = {0, 0, 0, 0};
    int& d = picked[Defender];
    int& m = picked[Midfielder];
    int& f = picked[Forward];
    int minForm = 99;
    for (;;) {
        const int r = 1 + rng.below(3);
        if (d < 3 && r == Defender && pickPlayer(Starting, Defender, minForm)) ++d;
        if (m < 3 && r == Midfielder && pickPlayer(Starting, Midfielder, minForm)) ++m;
        if (f < 2 && r == Forward && pickPlayer(Starting, Forward, minForm)) ++f;
        if (d > 2 && m > 2 && f > 1 && pickPlayer(Starting, r, minForm)) ++picked[r];
        if (d + m + f >= kStarterOutfield) return;
        if (minForm == 0) {
            const bool minimaMet = d > 2 && m > 2 && f > 1;
            const bool canGrow = ((d < 3 || minimaMet) && anyEligible(Defender)) ||
                                 ((m < 3 || minimaMet) && anyEligible(Midfielder)) ||
                                 ((f < 2 || minimaMet) && anyEligible(Forward));
            if (!canGrow) return;
        }
        minForm = lowerMinForm(minForm);
    }
}

// Suspension is not checked for the substitute keeper.
void Selection::pickSubstituteKeeper() {
    int minForm = 99;
    for (;;) {
        Player* p = at(rng.below(kSquadSize));
        if (p && p->role == Goalkeeper && p->squadStatus == NotSelected && p->form > minForm) {
            p->squadStatus = Substitute;
            return;
        }
        if (minForm == 0 && !anySubstituteKeeper()) return;
        minForm = lowerMinForm(minForm);
    }
}

void Selection::pickBench() {
    int count = 0;
    int minForm = 99;
    for (;;) {
        if (pickPlayer(Substitute, 1 + rng.below(3), minForm)) ++count;
        if (count >= kBenchOutfield) return;
        if (minForm == 0 && !anyEligibleOutfield()) return;
        minForm = lowerMinForm(minForm);
    }
}

}  // namespace

void chooseLineUpPlain(World& world, Rng& rng, int team) {
    if (team <= 0 || team >= kTeamTableSize) return;
    rng.seed(static_cast<std::uint32_t>(team));
    Selection sel{world, rng};
    const Team& t = world.teams[team];
    for (int pos = 0; pos < kSquadSize; ++pos) {
        world.orderList[pos] = t.squad[pos];
        if (Player* p = sel.at(pos)) p->squadStatus = NotSelected;
    }
    if (Player* keeper = sel.at(0)) keeper->squadStatus = Starting;
    sel.pickStarters();
    sel.pickSubstituteKeeper();
    sel.pickBench();
    rng.reseedFromClock();
}

}  // namespace sh::test
