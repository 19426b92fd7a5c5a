/*
 * Turns score text into timed events in two stages. The line loop gathers settings, grooves,
 * sections and the form; only then are names and lengths checked and the form unrolled, each
 * section placed at the running length in beats. Grooves and sections may therefore be defined in
 * any order, even after the form. Words belonging to a section go to the one most recently named.
 * Errors found while reading carry a line number, later ones mostly the section name.
 */
#include "score.h"

#include <cmath>
#include <sstream>

#include "params.h"
#include "score_parts.h"

namespace synth {
namespace {

using namespace detail;

[[noreturn]] void fail(int line, const std::string& why) {
    throw SourceError("line " + std::to_string(line) + ": " + why);
}

// Reads a note letter and an optional sharp or flat at `at` and moves past them. Returns 0 to 11,
// or -1 with `at` unmoved when no letter is there.
int pitchClass(const std::string& s, std::size_t& at) {
    static const std::string names = "CDEFGAB";
    static const int classes[] = {0, 2, 4, 5, 7, 9, 11};
    const auto letter = names.find(at < s.size() ? s[at] : '?');
    if (letter == std::string::npos) return -1;
    int pc = classes[letter];
    ++at;
    if (at < s.size() && s[at] == '#')
        ++pc, ++at;
    else if (at < s.size() && s[at] == 'b')
        --pc, ++at;
    // Adding 12 first keeps C flat from going negative: -1 becomes 11. B sharp, at 12, wraps to 0.
    return (pc + 12) % 12;
}

bool parseChord(const std::string& s, Chord& c) {
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}},       {"dim", {0, 3, 6}},
        {"6", {0, 4, 7, 9}},   {"add9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}};
    std::size_t at = 0;
    c.root = pitchClass(s, at);
    // Whatever follows the root must match a quality in full. "F#m7" gives root 6 and "m7", while
    // a bare "Bb" leaves the empty name, a major triad. The intervals are semitones above the
    // root, so 14 is a ninth.
    const auto q = qualities.find(s.substr(at));
    if (c.root < 0 || q == qualities.end()) return false;
    c.intervals = q->second;
    return true;
}

// "E5:2" is E in octave 5 for two eighths; "r:4" rests for a half note.
bool parseMelodyToken(const std::string& token, Melody& m) {
    const auto colon = token.find(':');
    if (colon == std::string::npos) return false;
    const std::string pitch = token.substr(0, colon);
    double eighths = 0;
    try {
        std::size_t used = 0;
        eighths = std::stod(token.substr(colon + 1), &used);
        // Rejects trailing characters, and written as a negation it also rejects NaN.
        if (used != token.size() - colon - 1 || !(eighths > 0)) return false;
    } catch (...) {
        return false;
    }
    // Eighths become quarter-note beats, so "E5:2" lasts 1 beat.
    m.length = eighths / 2;
    if (pitch == "r") {
        // A midi of -1 marks a rest, which still takes up its length.
        m.midi = -1;
        return true;
    }
    std::size_t at = 0;
    const int pc = pitchClass(pitch, at);
    // Exactly one octave digit must remain after the pitch, so "E" and "E55" both fail.
    if (pc < 0 || at + 1 != pitch.size() || pitch[at] < '0' || pitch[at] > '8') return false;
    // Octave 4 starts at 60, so E5 is 12 * 6 + 4 = 76.
    m.midi = 12 * (pitch[at] - '0' + 1) + pc;
    return true;
}

// Lead stands for "not a drum" here, and the groove reader relies on that to refuse unknown names.
Part drumPart(const std::string& name) {
    static const std::map<std::string, Part> parts = {{"kick", Part::Kick},    {"snare", Part::Snare},
                                                      {"clap", Part::Clap},    {"hat", Part::Hat},
                                                      {"open", Part::OpenHat}, {"crash", Part::Crash}};
    const auto it = parts.find(name);
    return it == parts.end() ? Part::Lead : it->second;
}

void readSectionLine(const std::string& word, std::istringstream& in, Section& s, int line) {
    std::string token;
    if (word == "chords") {
        while (in >> token) {
            std::istringstream parts(token);
            std::vector<std::string> names;
            for (std::string name; std::getline(parts, name, ',');) names.push_back(name);
            for (std::size_t k = 0; k < names.size(); ++k) {
                ChordSlot slot;
                if (!parseChord(names[k], slot.chord)) fail(line, "unknown chord '" + names[k] + "'");
                // Names joined by commas share one bar equally: "Am,F" gives each 2 beats, the
                // second starting 2 beats into the bar.
                slot.length = 4.0 / static_cast<double>(names.size());
                slot.beat = s.bars * 4.0 + slot.length * static_cast<double>(k);
                s.chords.push_back(slot);
            }
            // Only chords add bars, so they set the section's length, and a second chords line
            // extends it.
            ++s.bars;
        }
    } else if (word == "melody" || word == "harmony") {
        auto& notes = word == "melody" ? s.melody : s.harmony;
        while (in >> token) {
            // Bar lines are for the reader only; their positions are not checked, just the total
            // length later on.
            if (token == "|") continue;
            Melody m;
            if (!parseMelodyToken(token, m)) fail(line, "cannot read the note '" + token + "'");
            notes.push_back(m);
        }
    } else if (word == "level") {
        if (!(in >> s.levelDb)) fail(line, "level needs a number of decibels");
    } else if (word == "transpose") {
        if (!(in >> s.transpose)) fail(line, "transpose needs a number of semitones");
    } else if (word == "bass" || word == "pad") {
        if (!(in >> token)) fail(line, word + " needs a style");
        (word == "bass" ? s.bass : s.pad) = token;
    } else if (word == "drums") {
        if (!(in >> s.drums)) fail(line, "drums needs a groove name");
        while (in >> token) {
            // Each option word takes the next word as its groove name. Any other word leaves the
            // pointer null and fails.
            std::string* slot = token == "fill" ? &s.fill : token == "first" ? &s.first : nullptr;
            if (!slot || !(in >> *slot)) fail(line, "expected 'first <groove>' or 'fill <groove>'");
        }
    } else {
        fail(line, "unknown word '" + word + "'");
    }
}

void checkSection(const std::string& name, const Section& s, const std::map<std::string, Groove>& grooves) {
    auto beats = [](const std::vector<Melody>& notes) {
        double sum = 0;
        for (const Melody& m : notes) sum += m.length;
        return sum;
    };
    for (const auto* notes : {&s.melody, &s.harmony}) {
        // An empty melody is allowed, but a written one must fill the section: 4 bars need 16
        // beats, or 32 eighths. The small tolerance absorbs rounding when fractional lengths are
        // added up.
        if (!notes->empty() && std::fabs(beats(*notes) - s.bars * 4.0) > 1e-9) {
            throw SourceError("section " + name + ": a melody lasts " + std::to_string(beats(*notes)) + " beats, its " +
                              std::to_string(s.bars) + " bars " + std::to_string(s.bars * 4));
        }
    }
    for (const std::string* g : {&s.drums, &s.first, &s.fill}) {
        // "none" is accepted without a definition, and an empty name means nothing was set.
        if (!g->empty() && *g != "none" && !grooves.count(*g))
            throw SourceError("section " + name + ": no groove " + *g);
    }
}

}  // namespace

Score parseScore(const std::string& text) {
    Score score;
    std::map<std::string, detail::Section> sections;
    std::map<std::string, detail::Groove> grooves;
    std::vector<std::string> form;
    detail::Section* current = nullptr;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        std::istringstream words(raw);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        auto number = [&]() {
            double v = 0;
            if (!(words >> v)) fail(line, word + " needs a number");
            return v;
        };
        // The two lead branches work as a pair: the first reads the sound within its condition and
        // fails only when there is none, and the second catches the successful case so that it
        // doesn't fall through to the section words.
        if (word == "tempo")
            score.tempo = number();
        else if (word == "peak")
            score.peak = number();
        else if (word == "loudness")
            score.loudness = number();
        else if (word == "tail")
            score.tail = number();
        else if (word == "seed")
            score.seed = static_cast<int>(number());
        else if (word == "rate")
            score.rate = static_cast<int>(number());
        else if (word == "loop")
            score.loop = true;
        else if (word == "lead" && !(words >> score.lead))
            fail(line, "lead needs a sound");
        else if (word == "lead")
            continue;
        else if (word == "groove") {
            std::string name, step;
            if (!(words >> name)) fail(line, "groove needs a name");
            // Naming a groove again reopens it, replacing the drums listed again and keeping the
            // others.
            Groove& g = grooves[name];
            while (words >> step) {
                const auto eq = step.find('=');
                // The missing '=' is tested first because the other two checks depend on its
                // position. Only the count of 16 step characters is checked, not the characters
                // themselves.
                if (eq == std::string::npos || drumPart(step.substr(0, eq)) == Part::Lead ||
                    step.size() - eq - 1 != 16) {
                    fail(line, "expected drum=16 steps, got '" + step + "'");
                }
                g[drumPart(step.substr(0, eq))] = step.substr(eq + 1);
            }
        } else if (word == "section") {
            std::string name;
            if (!(words >> name)) fail(line, "section needs a name");
            // The pointer stays valid as more sections are added, because map elements don't move.
            // Naming a section again continues it.
            current = &sections[name];
        } else if (word == "form") {
            for (std::string name; words >> name;) form.push_back(name);
        } else if (current) {
            readSectionLine(word, words, *current, line);
        } else {
            fail(line, "'" + word + "' outside a section");
        }
    }
    // The negated comparison also catches a tempo that is NaN.
    if (!(score.tempo > 0) || form.empty()) throw SourceError("a score needs a tempo and a form");
    // Every section is checked, even those the form doesn't use.
    for (const auto& [name, s] : sections) checkSection(name, s, grooves);
    for (const std::string& name : form) {
        const auto it = sections.find(name);
        // A section without chords has no bars and so no length to place.
        if (it == sections.end() || it->second.bars == 0)
            throw SourceError("form names the empty or unknown section " + name);
        // The start is recorded and the events added before the length grows. Sections of 4 and 8
        // bars start at beats 0 and 16 and bring the total to 48; a repeated name is placed again
        // at its new start.
        score.sections.push_back({name, score.lengthBeats});
        detail::addSectionEvents(it->second, grooves, score.lengthBeats, score);
        score.lengthBeats += it->second.bars * 4.0;
    }
    return score;
}

}  // namespace synth
