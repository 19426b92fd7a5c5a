#pragma once
// Every ordering the game shows or acts on: league tables, top scorers, teams by fame and the
// world goalkeeper ranking. All of them write their result into world.orderList from entry 0.

#include "world/world.h"

namespace sh {

// The one sorting procedure of the game. For i from 0 to n-1 and inside it j from 0 to n-1, the
// entries i and j are exchanged whenever ranksHigher(list[i], list[j]) holds. Which order equal
// entries end in depends on this exact procedure, so every ordering uses it.
template <class T, class Test>
void exchangeOrder(T* list, int n, Test ranksHigher) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (ranksHigher(list[i], list[j])) {
                const T t = list[i];
                list[i] = list[j];
                list[j] = t;
            }
        }
    }
}

// The teams of nation index `nation` outside the second division, by points then goals scored.
// orderCount = their number.
void sortLeagueTable(World& world, int nation);

// The outfield players of those teams, most goals first, equal goals by ascending player number.
// orderCount = their number.
void sortTopScorers(World& world, int nation);

// The same teams as the league table, least famous first, equal fame by descending team number.
// Leaves orderCount unchanged (callers take the length from elsewhere).
void sortTeamsByFame(World& world, int nation);

// Copies the career into player 0, orders every goalkeeper by prestige then descending country,
// and writes each one's 0-based position into worldRank (and the user's into career.worldRank).
// orderCount = the number of goalkeepers.
void rankGoalkeepers(World& world);

}  // namespace sh
