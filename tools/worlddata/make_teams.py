#!/usr/bin/env python3
"""Writes data/teams.ini: the 174 clubs of the game's world (CR LF line ends, Latin-1).

Every club is made up: a real city with an emblem of our own, never the name of a real club.
Teams are numbered nation by nation, top division first, each block in the order of its cities.

Fame (0..250, the game uses about 8..99) drives the favourite in simulated matches, goal limits,
offers and the season-end verdicts (above 39 counts as a proud past); the fame of teams 1..63 is
also the skill base of players whose country code equals the team number, so it stays 2 or more.
Each league has a few famous clubs, a broad middle and a weak bottom five, the only clubs a new
career can start at. The six European leagues each hold one club of the top fame 99, so a keeper
at the most famous club still finds five clubs at least as famous to make offers. Second
divisions are small and weak, with at least as many clubs as the league relegates (3, Italy 4).

Usage: make_teams.py [output path]   (default: data/teams.ini beside this repository's tools/)
"""
import os
import sys

# name, nation code, top-division fames (famous first), second-division fames, cities, emblem pattern
NATIONS = [
    ("GERMANY", 1,
     [99, 88, 80, 72, 64, 58, 54, 50, 46, 43, 40, 37, 34, 22, 19, 16, 14, 12],
     [15, 13, 11, 9],
     ["Hamburg", "Bremen", "Kiel", "Rostock", "Hannover", "Kassel", "Bochum", "Essen", "Koblenz",
      "Mainz", "Trier", "Freiburg", "Ulm", "Augsburg", "Regensburg", "Passau", "Würzburg", "Erfurt",
      "Jena", "Dresden", "Potsdam", "Lübeck"],
     ["{c} Greifen", "Ballfreunde {c}", "{c} Falken", "Sportring {c}", "{c} Möwen", "{c} Luchse"]),
    ("SPAIN", 2,
     [99, 92, 81, 70, 63, 58, 54, 51, 48, 45, 42, 39, 36, 33, 30, 21, 18, 16, 13, 11],
     [14, 12, 10, 8],
     ["Sevilla", "Valencia", "Bilbao", "Malaga", "Cadiz", "Granada", "Cordoba", "Murcia", "Alicante",
      "Toledo", "Salamanca", "Burgos", "Leon", "Oviedo", "Gijon", "Vigo", "Zaragoza", "Huesca",
      "Lleida", "Tarragona", "Girona", "Pamplona", "Logroño", "Badajoz"],
     ["Halcones de {c}", "Linces {c}", "Lobos de {c}", "Gavilanes {c}", "Toros de {c}"]),
    ("FRANCE", 3,
     [99, 80, 72, 62, 56, 52, 48, 45, 42, 39, 36, 33, 30, 28, 26, 18, 16, 14, 12, 10],
     [13, 11, 9, 8],
     ["Lyon", "Marseille", "Lille", "Nantes", "Rennes", "Brest", "Bordeaux", "Toulouse", "Nice",
      "Montpellier", "Nimes", "Dijon", "Reims", "Metz", "Nancy", "Strasbourg", "Grenoble", "Tours",
      "Angers", "Caen", "Rouen", "Amiens", "Limoges", "Orleans"],
     ["Faucons de {c}", "{c} Lynx", "Loups de {c}", "Cercle Azur {c}", "Aigles de {c}"]),
    ("ENGLAND", 4,
     [99, 95, 90, 82, 70, 64, 58, 54, 50, 47, 44, 41, 38, 35, 32, 23, 20, 17, 15, 13],
     [16, 14, 12, 10, 9],
     ["Leeds", "York", "Hull", "Bristol", "Bath", "Exeter", "Plymouth", "Norwich", "Ipswich",
      "Carlisle", "Chester", "Derby", "Leicester", "Coventry", "Oxford", "Reading", "Luton",
      "Sheffield", "Bradford", "Durham", "Lincoln", "Preston", "Wigan", "Bolton", "Stoke"],
     ["{c} Kestrels", "{c} Badgers", "{c} Herons", "{c} Lancers", "{c} Otters"]),
    ("ITALY", 5,
     [99, 91, 84, 76, 66, 60, 55, 50, 46, 42, 38, 35, 32, 21, 18, 16, 13, 11],
     [15, 13, 11, 10, 8],
     ["Torino", "Milano", "Genova", "Napoli", "Bari", "Lecce", "Palermo", "Catania", "Verona",
      "Padova", "Bologna", "Parma", "Modena", "Firenze", "Pisa", "Siena", "Perugia", "Ancona",
      "Pescara", "Brescia", "Bergamo", "Trieste", "Cagliari"],
     ["Falchi {c}", "Lupi di {c}", "Aquile {c}", "Cervi di {c}", "Orsi {c}"]),
    ("NETHERLAND", 6,
     [99, 78, 70, 58, 50, 46, 42, 39, 36, 33, 30, 28, 26, 17, 15, 13, 11, 9],
     [12, 10, 9, 8, 8],
     ["Amsterdam", "Rotterdam", "Utrecht", "Eindhoven", "Groningen", "Leeuwarden", "Zwolle",
      "Deventer", "Arnhem", "Nijmegen", "Tilburg", "Breda", "Haarlem", "Leiden", "Delft", "Alkmaar",
      "Enschede", "Venlo", "Maastricht", "Dordrecht", "Almere", "Emmen", "Den Bosch"],
     ["{c} Reigers", "{c} Valken", "Zwaluwen {c}", "{c} Wolven", "Ooievaars {c}"]),
    ("BRAZIL", 7,
     [85, 80, 75, 70, 64, 60, 56, 52, 48, 45, 42, 39, 36, 33, 30, 26, 23, 20, 17, 14],
     [],
     ["Sao Paulo", "Rio de Janeiro", "Belo Horizonte", "Porto Alegre", "Curitiba", "Recife",
      "Salvador", "Fortaleza", "Manaus", "Belem", "Goiania", "Natal", "Florianopolis", "Campinas",
      "Santos", "Vitoria", "Maceio", "Cuiaba", "Londrina", "Joinville"],
     ["Tucanos de {c}", "Araras {c}", "Jaguares de {c}", "Sabiás {c}", "Capivaras {c}"]),
    ("USA", 8,
     [60, 52, 46, 41, 37, 33, 30, 27, 24, 20, 17, 14],
     [],
     ["Boston", "Chicago", "Denver", "Phoenix", "Seattle", "Portland", "Atlanta", "Dallas",
      "Houston", "Detroit", "Miami", "San Diego"],
     ["{c} Herons", "{c} Bison", "{c} Ospreys", "{c} Coyotes FC", "{c} Moose"]),
]

# The last entry takes no part in play: an extra second-division club.
EXTRA_CLUB = ("Gera Sturmvögel", 10, 1, 2)

# Names wider than the narrowest box a club name is drawn in (the match's line-up column, 115
# pixels of the small font), each with the short form the club goes by; the game's text-fit test
# measures every name.
SHORT_NAMES = {
    "Ballfreunde Augsburg": "BF Augsburg",
    "Ballfreunde Bremen": "BF Bremen",
    "Ballfreunde Dresden": "BF Dresden",
    "Regensburg Falken": "Regensburg Uhus",
    "Gavilanes Alicante": "Garzas Alicante",
    "Toros de Tarragona": "Toros Tarragona",
    "Halcones de Girona": "Halcones Girona",
    "Halcones de Sevilla": "Halcones Sevilla",
    "Halcones de Granada": "Halcones Granada",
    "Halcones de Salamanca": "Búhos Salamanca",
    "Faucons de Nimes": "Faucons Nimes",
    "Faucons de Rouen": "Faucons Rouen",
    "Loups de Limoges": "Loups Limoges",
    "Loups de Toulouse": "Loups Toulouse",
    "Cercle Azur Nantes": "Azur Nantes",
    "Cercle Azur Angers": "Azur Angers",
    "Cercle Azur Orleans": "Azur Orleans",
    "Faucons de Strasbourg": "Strasbourg Lynx",
    "Aigles de Montpellier": "Montpellier Lynx",
    "Amsterdam Reigers": "Amsterdam Uilen",
    "Eindhoven Wolven": "Eindhoven Vossen",
    "Maastricht Wolven": "Maastricht Vossen",
    "Zwaluwen Haarlem": "Uilen Haarlem",
    "Ooievaars Nijmegen": "Zwanen Nijmegen",
    "Zwaluwen Deventer": "Uilen Deventer",
    "Leeuwarden Reigers": "Leeuwarden Uilen",
    "Ooievaars Dordrecht": "Dordrecht Uilen",
    "Ooievaars Groningen": "Groningen Uilen",
    "Zwaluwen Den Bosch": "Uilen Den Bosch",
    "Capivaras Curitiba": "Antas Curitiba",
    "Capivaras Joinville": "Antas Joinville",
    "Tucanos de Recife": "Tucanos Recife",
    "Tucanos de Vitoria": "Tucanos Vitoria",
    "Jaguares de Cuiaba": "Jaguares Cuiaba",
    "Tucanos de Goiania": "Tucanos Goiania",
    "Sabiás Porto Alegre": "Sabiás P. Alegre",
    "Jaguares de Fortaleza": "Jaguares Fortaleza",
    "Tucanos de Sao Paulo": "Tucanos S. Paulo",
    "Jaguares de Florianopolis": "Jaguares Floripa",
    "Jaguares de Belo Horizonte": "Jaguares BH",
    "Araras Rio de Janeiro": "Araras do Rio",
    "Phoenix Coyotes FC": "Phoenix Coyotes",
    "Houston Coyotes FC": "Houston Coyotes",
}

# Both fonts show every Latin-1 letter.
LETTERS = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") | {
    chr(c) for c in range(0xC0, 0x100) if c not in (0xD7, 0xF7)}
ALLOWED = LETTERS | set(" '-.")


def clubs():
    teams, shortened = [], set()
    for _, code, top, second, cities, patterns in NATIONS:
        assert len(cities) >= len(top) + len(second), code
        fames = top + second
        block = []
        for i, fame in enumerate(fames):
            name = patterns[i % len(patterns)].format(c=cities[i])
            if name in SHORT_NAMES:
                shortened.add(name)
                name = SHORT_NAMES[name]
            block.append((cities[i], (name, fame, code, 1 if i < len(top) else 2)))
        block.sort(key=lambda entry: (entry[1][3], entry[0]))
        teams.extend(team for _, team in block)
    teams.append(EXTRA_CLUB)
    assert shortened == set(SHORT_NAMES), "every short form stands for a club"
    return teams


def check(teams):
    assert len(teams) == 174
    names = [t[0] for t in teams]
    assert len(set(names)) == len(names), "club names are unique"
    for number, (name, fame, nation, division) in enumerate(teams, start=1):
        assert len(name) <= 29 and set(name) <= ALLOWED, name
        assert 0 <= fame <= 250 and (number > 63 or fame >= 2), name
    for _, code, top, second, *_ in NATIONS:
        assert len(top) % 2 == 0 and len(top) <= 24, code
        tops = sorted(f for (_, f, n, d) in teams[:173] if n == code and d == 1)
        assert len(tops) >= 6 and tops[4] < tops[5], "a weak bottom five below the rest"
    needed = {1: 3, 2: 3, 3: 3, 4: 3, 5: 4, 6: 3}
    for code, k in needed.items():
        assert sum(1 for t in teams[:173] if t[2] == code and t[3] == 2) >= k, code


def write(teams, path):
    lines = []
    for number, (name, fame, nation, division) in enumerate(teams, start=1):
        lines += [f"[{number}]", f"Name={name}", f"Fame={fame}", f"Nation={nation}", f"Division={division}"]
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("latin-1"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "teams.ini")
    teams = clubs()
    check(teams)
    write(teams, path)
    print(f"wrote {len(teams)} teams to {os.path.normpath(path)}")


if __name__ == "__main__":
    main()
