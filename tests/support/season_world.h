#pragma once
// Small hand-built worlds for the season and line-up tests: every player starts as a teamless
// forward, so a test has goalkeepers, squads and leagues only where it puts them.

#include <memory>

#include "world/world.h"

namespace sh::test {

inline std::unique_ptr<World> blankWorld() {
    auto w = std::make_unique<World>();
    for (Player& p : w->players) {
        p.role = Forward;
        p.team = -1;
    }
    w->career.leagueNation = 0;
    return w;
}

// Team `t` of nation code `nation` in division 1, with a 22-man squad of players
// first..first+21 in slot order (3 keepers, 7 defenders, 7 midfielders, 5 forwards), all fit.
inline void addTeam(World& w, int t, int nation, int first, int fame = 50) {
    Team& team = w.teams[t];
    team.status = 2;
    team.nation = static_cast<i16>(nation);
    team.division = TopDivision;
    team.fame = static_cast<i16>(fame);
    for (int s = 0; s < kSquadSize; ++s) {
        const int p = first + s;
        team.squad[s] = static_cast<i16>(p);
        Player& pl = w.players[p];
        pl.team = static_cast<i16>(t);
        pl.form = 100;
        pl.role = s < kFirstDefenderSlot     ? Goalkeeper
                  : s < kFirstMidfielderSlot ? Defender
                  : s < kFirstForwardSlot    ? Midfielder
                                             : Forward;
    }
    w.nations[nation - 1].leagueSize = static_cast<i16>(w.nations[nation - 1].leagueSize + 1);
}

}  // namespace sh::test
