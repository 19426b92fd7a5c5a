// The six pages of the statistics screen, each drawn from the rows its rules give: grey bands
// under the rows, coloured cells under the numbers, the texts in their places.

#include <string>

#include "season/statistics_screen.h"
#include "shell/game.h"

namespace sh {

namespace {

// Edges of a rectangle in screen pixels, not a corner and a size: fill hands all four to fillRect
// in this order.
struct Box {
    int left, top, right, bottom;
};

void fill(Kit& kit, const Box& b, const FillColour& c) {
    kit.fillRect(static_cast<float>(b.left), static_cast<float>(b.top), static_cast<float>(b.right),
                 static_cast<float>(b.bottom), c.r, c.g, c.b, c.a);
}

// Moves a box down only, its size kept. Each box constant of a list describes the first row, and a
// later row is that box shifted by pitch times row: the season band 205..222 becomes 227..244 for
// the second season.
Box shifted(const Box& b, int dy) { return {b.left, b.top + dy, b.right, b.bottom + dy}; }

// Like the boxes, the place is the first row's; rowPlace moves its frame together with its line,
// so dy must be the same one the row's fills used.
void text(Game& game, const TextPlace& place, int dy, std::string_view s) {
    drawInPlace(game.kit, game.fonts, rowPlace(place, dy), s);
}

void number(Game& game, const TextPlace& place, int dy, int value) { text(game, place, dy, std::to_string(value)); }

// A name cut where its column ends rather than drawn into the next one.
void name(Game& game, const TextPlace& place, int dy, const std::string& s) {
    // The cut is measured against the same shifted place the name is then drawn in.
    const TextPlace p = rowPlace(place, dy);
    drawInPlace(game.kit, game.fonts, p, fittingStart(game.fonts, p, s));
}

// The list's length is deduced from the array, so a page can gain or lose a caption without a
// count to keep in step.
template <std::size_t N>
void captions(Game& game, const Caption (&list)[N]) {
    for (const Caption& c : list) drawInPlace(game.kit, game.fonts, c.place, c.text);
}

// A reference into the screen's state. What position means depends on the page, so each drawer
// passes it only to its own rows function.
const StatisticsView& view(const Game& game) { return game.state<StatisticsState>().view; }

// Page 1.
constexpr FillColour kStatCell{0, 0, 0.5f, 0.7f}, kSeasonCell{0.5f, 0, 0, 0.7f};
// The band is 17 pixels high in a row pitch of 22, which leaves 5 pixels of background between
// seasons.
constexpr Box kSeasonBand{15, 205, 388, 222};
constexpr Box kFirstStatCell{20, 206, 65, 221}, kFirstSeasonCell{330, 206, 380, 221};
constexpr int kStatCellPitch = 62, kStatCells = 5;

// The five blue cells start at 20, 82, 144, 206 and 268. The last ends at 313, short of the season
// cell at 330. These edges must agree with those in kSeasonCells, or the numbers no longer sit in
// their cells.
void statCells(Kit& kit, int dy) {
    for (int k = 0; k < kStatCells; ++k) {
        const Box c = shifted(kFirstStatCell, dy);
        fill(kit, {c.left + kStatCellPitch * k, c.top, c.right + kStatCellPitch * k, c.bottom}, kStatCell);
    }
}

// The shift of 242 is eleven season rows of 22: ten are taken by the seasons, and the skipped one
// holds the totals caption. The row gets no season cell, since it belongs to no single season.
void drawCareerTotals(Game& game) {
    Kit& kit = game.kit;
    fill(kit, shifted(kSeasonBand, kTotalsRowShift), rowBand(false));
    statCells(kit, kTotalsRowShift);
    const CareerTotals t = careerTotals(game.world);
    const int values[] = {t.played, t.goalsConceded, t.saves, t.injuries};
    for (int k = 0; k < 4; ++k) number(game, kSeasonCells[k], kTotalsRowShift, values[k]);
    // The rating arrives as finished text because it can carry decimals, so it stays out of the
    // loop over whole numbers.
    text(game, kSeasonCells[4], kTotalsRowShift, t.rating);
}

}  // namespace

void drawCareerRecordPage(Game& game) {
    Kit& kit = game.kit;
    drawInPlace(kit, game.fonts, kSeasonsCaptionPlace, seasonsCaption(view(game).position));
    drawInPlace(kit, game.fonts, kTotalsCaptionPlace, kTotalsCaption);
    captions(game, kCareerCaptions);
    int q = 0;
    for (const SeasonLine& s : seasonLines(game.world, view(game).position)) {
        // Computed once and used for the whole row; the counter moves on here, so nothing below
        // may use q for this season.
        const int dy = kSeasonRowPitch * q++;
        fill(kit, shifted(kSeasonBand, dy), rowBand(false));
        statCells(kit, dy);
        fill(kit, shifted(kFirstSeasonCell, dy), kSeasonCell);
        // The order is that of kSeasonCells, with the season last because its column is the
        // rightmost. A new value needs a cell there and a higher loop bound.
        const int values[] = {s.played, s.goalsConceded, s.saves, s.injuries, s.rating, s.season};
        for (int k = 0; k < 6; ++k) number(game, kSeasonCells[k], dy, values[k]);
    }
    drawCareerTotals(game);
}

namespace {

// Pages 2 and 4.
constexpr FillColour kPositionCell{0.8f, 0, 0, 0.5f}, kPrestigeCell{0, 0, 0.8f, 0.5f};
constexpr Box kPositionBox{16, 190, 45, 201}, kPrestigeBox{355, 190, 388, 201};

// Draws what the ranking and scorer pages share and leaves the last column to the caller. The
// fills come first, since a translucent fill laid over the texts would tint them. The place is
// given apart from the row: on a later ranking page the top row is row 0 but may show place 21.
void listRow(Game& game, int row, const Box& band, bool own, int place, const std::string& who,
             const std::string& team) {
    const int dy = kListRowPitch * row;
    fill(game.kit, shifted(band, dy), rowBand(own));
    fill(game.kit, shifted(kPositionBox, dy), kPositionCell);
    number(game, kListPositionPlace, dy, place);
    name(game, kListNamePlace, dy, who);
    name(game, kListTeamPlace, dy, team);
}

}  // namespace

void drawWorldRankingPage(Game& game) {
    captions(game, kRankingCaptions);
    int g = 0;
    for (const RankingLine& l : rankingLines(game.world, view(game).position)) {
        listRow(game, g, {15, 189, 390, 202}, l.own, l.place, l.name, l.team);
        // The counter is raised only after listRow has used it, so the prestige cell gets the same
        // shift as the rest of its row.
        const int dy = kListRowPitch * g++;
        fill(game.kit, shifted(kPrestigeBox, dy), kPrestigeCell);
        text(game, kListNumberPlace, dy, l.prestige);
    }
}

void drawTopScorersPage(Game& game) {
    captions(game, kScorerCaptions);
    int l = 0;
    for (const ScorerLine& s : scorerLines(game.world)) {
        listRow(game, l, {15, 189, 385, 202}, s.own, s.place, s.name, s.team);
        number(game, kListNumberPlace, kListRowPitch * l++, s.goals);
    }
}

namespace {

// Page 3: the cells under won, drawn, lost, goals for, goals against and points.
struct TableCell {
    int left, right;
    FillColour colour;
};
// In the order of the values array in drawLeagueTablePage: won green, drawn blue, lost red, then
// goals for, goals against and points. The two lists are matched by position only.
constexpr TableCell kTableCells[] = {
    {185, 215, {0, 0.5f, 0, 0.6f}},       {220, 250, {0, 0, 0.5f, 0.6f}},       {255, 285, {0.5f, 0, 0, 0.6f}},
    {295, 325, {0.1f, 0.5f, 0.1f, 0.5f}}, {325, 355, {0.5f, 0.1f, 0.1f, 0.5f}}, {365, 395, {0.1f, 0.1f, 0.1f, 0.8f}},
};
constexpr int kTableTop = 185, kTableRowHeight = 11;

}  // namespace

void drawLeagueTablePage(Game& game) {
    Kit& kit = game.kit;
    captions(game, kTableCaptions);
    int h = 0;
    for (const TableLine& l : tableLines(game.world)) {
        // The fills need the absolute top y, while the text places already contain the first row's
        // height and take only dy. For the fourth row dy is 36 and y is 221.
        const int dy = kTableRowPitch * h++, y = kTableTop + dy;
        fill(kit, {19, y, 390, y + kTableRowHeight}, rowBand(l.own));
        for (const TableCell& c : kTableCells) fill(kit, {c.left, y, c.right, y + kTableRowHeight}, c.colour);
        text(game, kTablePositionPlace, dy, l.position);
        name(game, kTableTeamPlace, dy, l.team);
        const int values[] = {l.won, l.drawn, l.lost, l.goalsFor, l.goalsAgainst, l.points};
        for (int k = 0; k < 6; ++k) number(game, kTableNumberPlaces[k], dy, values[k]);
    }
}

namespace {

constexpr FillColour kFixtureFrame{0, 0, 0, 0.8f};
// The frame reaches 2 pixels beyond the band on all four sides, and is 20 high in a pitch of 22.
constexpr Box kFixtureFrameBox{17, 176, 392, 196}, kFixtureBand{19, 178, 390, 194};
constexpr Box kHomeScoreBox{19, 178, 57, 194}, kAwayScoreBox{350, 178, 390, 194};

}  // namespace

void drawFixturesPage(Game& game) {
    Kit& kit = game.kit;
    int t = 0;
    for (const FixtureLine& f : fixtureLines(game.world, view(game).position)) {
        const int dy = kFixtureRowPitch * t++;
        // The dark frame goes down before the band, so that only its rim is left uncovered.
        fill(kit, shifted(kFixtureFrameBox, dy), kFixtureFrame);
        fill(kit, shifted(kFixtureBand, dy), rowBand(f.own));
        name(game, kHomeTeamPlace, dy, f.home);
        name(game, kAwayTeamPlace, dy, f.away);
        text(game, kVersusPlace, dy, kVersusText);
        // An unplayed match keeps zero goals in its line; drawing them would look like a goalless
        // draw.
        if (!f.played) continue;
        fill(kit, shifted(kHomeScoreBox, dy), f.homeCell);
        fill(kit, shifted(kAwayScoreBox, dy), f.awayCell);
        number(game, kHomeGoalsPlace, dy, f.homeGoals);
        number(game, kAwayGoalsPlace, dy, f.awayGoals);
    }
}

namespace {

constexpr FillColour kSquadBand{0.65f, 0.65f, 0.65f, 0.8f};
constexpr Box kSquadBandBox{20, 185, 385, 197}, kRoleBandBox{25, 185, 200, 197};

}  // namespace

void drawTeamInfoPage(Game& game) {
    Kit& kit = game.kit;
    captions(game, kSquadCaptions);
    for (const SquadLine& s : squadLines(game.world, view(game).position)) {
        // The row comes from the squad slot, not from a counter, so a slot absent from the list
        // would leave its row empty. The last slot, 21, gives a shift of 273.
        const int dy = kSquadRowPitch * s.slot;
        fill(kit, shifted(kSquadBandBox, dy), kSquadBand);
        // The role colour covers just the shirt number and name side, up to 200; the grey band
        // stays plain under the numbers.
        if (s.selected) fill(kit, shifted(kRoleBandBox, dy), s.roleBand);
        number(game, kSquadShirtPlace, dy, s.shirtNumber);
        name(game, kSquadNamePlace, dy, s.name);
        const int values[] = {s.played, s.goals, s.rating, s.form};
        for (int k = 0; k < 4; ++k) number(game, kSquadNumberPlaces[k], dy, values[k]);
    }
}

}  // namespace sh
