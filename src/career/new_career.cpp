/*
 * Prepares the world for a new career in three steps that must run in order. The first resets the
 * records and generates the world, the second sorts a nation's clubs and counts the ones on offer,
 * and the third puts the user into the chosen club's squad. The career record carries the nation
 * and club between the steps, with -1 and 0 meaning not chosen yet.
 */
#include "career/new_career.h"

#include "season/generation.h"
#include "season/orderings.h"

namespace sh {

void startNewCareer(World& world, Rng& rng, CareerSession& session) {
    world.career = Career{};
    for (int t = 0; t < world.teamCount; ++t) {
        Team& team = world.teams[t];
        team.won = team.drawn = team.lost = 0;
        team.goalsFor = team.goalsAgainst = team.points = 0;
    }

    Career& c = world.career;
    setFieldText(c.name, sizeof c.name, "Goalkeeper Name");
    c.leagueNation = -1;
    c.team = 0;
    c.age = 18;
    c.condition = 100;
    c.prestigePoints = 0;
    c.trainingPoints = 50;
    c.contractYears() = 3;
    c.coachOpinion = 7;
    c.topTenSeasons = 0;
    c.retirementAge = static_cast<i16>(34 + rng.below(9));

    world.saved.leagueDay = 1;
    world.saved.seasonIndex = 0;
    world.saved.relegated = 0;
    world.saved.spareWord1 = 0;
    world.saved.spareWord2 = 0;
    world.saved.spareWord3 = 1;
    session.retirementNoticeShown = false;

    generateWorld(world, rng);
}

int chooseNationality(World& world, int nation) {
    world.career.leagueNation = static_cast<i16>(nation);
    world.career.team = 0;
    sortTeamsByFame(world, nation);
    // Teams number their nations from 1 and the career from 0, so nation 0 counts teams whose
    // nation is 1.
    int clubs = 0;
    for (int t = 0; t < world.teamCount; ++t)
        if (world.teams[t].nation == nation + 1 && world.teams[t].division != SecondDivision) ++clubs;
    return clubs < kStartListRows ? clubs : kStartListRows;
}

void startCareerAtTeam(World& world, int team) {
    world.career.team = static_cast<i16>(team);
    Team& club = world.teams[team];
    // Slots 1 and 2 are read afterwards for the substitute and the keeper left out.
    club.squad[0] = 0;
    Player& user = world.players[0];
    user.shirtNumber = 1;
    user.squadStatus = Starting;
    world.players[club.squad[1]].squadStatus = Substitute;
    world.players[club.squad[2]].squadStatus = NotSelected;
}

}  // namespace sh
