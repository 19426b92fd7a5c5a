// synth: renders one sound from its source in assets/sounds and writes it as Ogg Vorbis.
//   synth <source> <output.ogg>
// A source ending in .score is music; any other source is "key = value" parameters whose
// `kind` picks the recipe.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "crowd.h"
#include "effects.h"
#include "music.h"
#include "ogg_writer.h"
#include "params.h"
#include "score.h"

namespace {

synth::Audio renderSource(const std::string& path, const std::string& text, double& quality) {
    if (path.size() > 6 && path.substr(path.size() - 6) == ".score") {
        quality = 0.5;
        return synth::renderScore(synth::parseScore(text));
    }
    const synth::Params p = synth::Params::parse(text);
    quality = p.has("quality") ? p.number("quality") : 0.4;
    const std::string& kind = p.text("kind");
    if (kind == "click") return synth::renderClick(p);
    if (kind == "blip") return synth::renderBlip(p);
    if (kind == "thump") return synth::renderThump(p);
    if (kind == "crowd") return synth::renderCrowd(p);
    if (kind == "stadium") return synth::renderStadium(p);
    throw synth::SourceError("unknown kind '" + kind + "'");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: synth <source> <output.ogg>\n");
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "synth: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        double quality = 0.4;
        const synth::Audio audio = renderSource(argv[1], text.str(), quality);
        if (audio.frames() == 0) throw synth::SourceError("the sound is empty");
        std::string error;
        if (!synth::writeOggVorbis(argv[2], audio, quality, error)) {
            std::fprintf(stderr, "synth: %s\n", error.c_str());
            return 1;
        }
    } catch (const synth::SourceError& e) {
        std::fprintf(stderr, "synth: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
