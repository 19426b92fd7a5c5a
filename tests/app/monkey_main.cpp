// safehands-monkey: the monkey's long run and the replay of a failure it printed.
//
//   safehands-monkey [--seed S] [--events N] [--trace FROM]
//
// Plays N gestures (100 000 unless given) from seed S (1 unless given), printing every event from
// FROM on. Prints what the run did; on a failure prints it and exits with 1.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/monkey.h"

namespace {

constexpr long kLongRunEvents = 100000;

bool readNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return *text != 0 && *end == 0 && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    sh::monkey::Options options;
    options.events = kLongRunEvents;
    for (int i = 1; i < argc; ++i) {
        long long value = 0;
        const bool known = std::strcmp(argv[i], "--seed") == 0 || std::strcmp(argv[i], "--events") == 0 ||
                           std::strcmp(argv[i], "--trace") == 0;
        if (!known || i + 1 >= argc || !readNumber(argv[i + 1], value)) {
            std::fprintf(stderr, "usage: safehands-monkey [--seed S] [--events N] [--trace FROM]\n");
            return 2;
        }
        if (std::strcmp(argv[i], "--seed") == 0) options.seed = static_cast<std::uint64_t>(value);
        if (std::strcmp(argv[i], "--events") == 0) options.events = static_cast<long>(value);
        if (std::strcmp(argv[i], "--trace") == 0) options.traceFrom = static_cast<long>(value);
        ++i;
    }
    const sh::monkey::Report report = sh::monkey::run(options);
    std::printf("seed %llu: %s", static_cast<unsigned long long>(options.seed), report.summary().c_str());
    if (report.failure.empty()) return 0;
    std::fprintf(stderr, "%s\n", report.failure.c_str());
    return 1;
}
