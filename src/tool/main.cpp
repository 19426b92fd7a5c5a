// safehands-sim: the game's world without a window. Creates careers, sits league days out, plays
// the user's matches and runs season ends from the command line, reading and writing save images, deterministically for a
// given seed and clock.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tool/args.h"
#include "tool/commands.h"

namespace {

// The caller picks the stream: stdout when help was asked for, stderr when the command line was
// wrong, so redirected output stays free of error text.
void usage(std::FILE* to) {
    std::fputs(
        "usage:\n"
        "  safehands-sim new --data DIR --seed S --clock C --nation N --team-row R --out FILE\n"
        "                [--name NAME] [--face F] [--skills H,R,J,C] [--difficulty D]\n"
        "  safehands-sim advance --data DIR --in FILE --days K --sit-out --seed S --clock C --out FILE\n"
        "                [--difficulty D]\n"
        "  safehands-sim match --data DIR --in FILE --seed S --clock C --out FILE\n"
        "                --saves (instant | strategic:O | arcade:still | arcade:follow) [--difficulty D]\n"
        "  safehands-sim season-end --data DIR --in FILE --seed S --clock C (--stay | --accept ROW)\n"
        "                --out FILE [--difficulty D]\n"
        "  safehands-sim career --data DIR --seed S [--seasons N] [--clock C] [--nation N] [--team-row R]\n"
        "                [--difficulty D] [--play instant | strategic:O | arcade:still | arcade:follow]\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    // This test has to come before argv[1] is read and before argv + 2 is formed, since argc may
    // be 1 or even 0.
    if (argc < 2) {
        usage(stderr);
        return 1;
    }
    const std::string command = argv[1];
    // Only the words after the command are passed on: for "safehands-sim career --seed 5", argc is
    // 4 and args holds "--seed" and "5". With a bare command the range is empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    // A command's return value becomes the exit code directly; failures leave it as exceptions and
    // are turned into a message and a code below.
    try {
        if (command == "new") return sh::sim::runNew(args);
        if (command == "advance") return sh::sim::runAdvance(args);
        if (command == "match") return sh::sim::runMatch(args);
        if (command == "season-end") return sh::sim::runSeasonEnd(args);
        if (command == "career") return sh::sim::runCareer(args);
        // Asking for help counts as success and exits with 0, while an unknown command prints the
        // same text but exits with 1.
        if (command == "--help" || command == "help") {
            usage(stdout);
            return 0;
        }
        std::fprintf(stderr, "safehands-sim: unknown command %s\n", command.c_str());
        usage(stderr);
        return 1;
    } catch (const sh::sim::ToolError& e) {
        std::fprintf(stderr, "safehands-sim: %s\n", e.message.c_str());
        // A ToolError brings its own exit code, unlike other standard exceptions, such as a failed
        // allocation, which end as 1.
        return e.code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "safehands-sim: %s\n", e.what());
        return 1;
    }
}
