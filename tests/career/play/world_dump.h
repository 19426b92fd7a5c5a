#pragma once
// The world as a play test's step left it, written beside the test's artifacts: the save image
// and the career's values in words, to be set against what the screens show.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "world/save_slot.h"

namespace sh::test {

inline void dumpWorld(const World& world, const std::string& step) {
    const std::string base = std::string(SH_ARTIFACT_DIR) + "/" + step;
    std::filesystem::create_directories(SH_ARTIFACT_DIR);
    const std::vector<unsigned char> image = encodeSlot(world);
    std::ofstream(base + ".save", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    const Career& c = world.career;
    std::ofstream values(base + ".txt");
    values << "handling " << c.handling << "\nreflexes " << c.reflexes << "\njumping " << c.jumping << "\ncharisma "
           << c.charisma << "\ncondition " << c.condition << "\ntrainingPoints " << c.trainingPoints
           << "\nprestigePoints " << c.prestigePoints << "\ncoachOpinion " << c.coachOpinion << "\nattitude "
           << c.attitude << "\nattitudeWait " << c.attitudeWait << "\ncontractYears " << c.contractYears()
           << "\ntrainingState";
    for (i16 t : world.saved.trainingState) values << ' ' << t;
    values << '\n';
}

}  // namespace sh::test
