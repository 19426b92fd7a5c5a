/*
 * Plays the game's sounds through its mixer and limiter and returns the result as Signals.
 * gameSounds lists the sounds, playAlone renders one of them, and playOverBed lays such a Signal
 * over a bed and records what the limiter does. Signals rendered here have both channels filled;
 * playOverBed and together rely on that, as they index right as far as left.
 */
#include "played.h"

#include <algorithm>
#include <cmath>

#include "engine/audio_mix.h"
#include "engine/kit.h"
#include "engine/picture_io.h"
#include "shell/sound_files.h"

namespace meter {
namespace {

constexpr std::size_t kBlock = 1024;  // frames the device asks for at a time
constexpr double kFullScale = 32768.0;
constexpr float kLimitedGain = 0.999f;  // turned down by 0.01 dB or more

Signal toSignal(const std::vector<std::int16_t>& interleaved) {
    Signal s;
    s.rate = sh::kDeviceRate;
    s.left.resize(interleaved.size() / 2);
    s.right.resize(interleaved.size() / 2);
    for (std::size_t i = 0; i < s.left.size(); ++i) {
        s.left[i] = static_cast<float>(interleaved[i * 2] / kFullScale);
        s.right[i] = static_cast<float>(interleaved[i * 2 + 1] / kFullScale);
    }
    return s;
}

// Renders until `done` says so, then drops the silence the last block was padded with.
template <class Done>
Signal renderUntil(sh::AudioMix& mix, Done done, std::size_t most) {
    std::vector<std::int16_t> out;
    std::int16_t block[kBlock * 2];
    // The test comes between blocks, so the output can run past the end, or past most, by up to
    // one block. most also ends a render whose done never turns true.
    while (!done() && out.size() / 2 < most) {
        mix.render(block, kBlock);
        out.insert(out.end(), block, block + kBlock * 2);
    }
    while (out.size() >= 2 && out[out.size() - 1] == 0 && out[out.size() - 2] == 0) out.resize(out.size() - 2);
    return toSignal(out);
}

// "snd/click.ogg" is "click".
std::string nameOf(const std::string& file) {
    // Without a slash, npos + 1 wraps to 0 and the name starts at the first character. In the
    // example the slash is at 3 and the dot at 9, giving 5 characters from index 4.
    const auto slash = file.rfind('/'), dot = file.rfind('.');
    return file.substr(slash + 1, dot - slash - 1);
}

float defaultGain(int volume) { return sh::gainOf(sh::soundLevel(volume, sh::kEffectVolume)); }

}  // namespace

std::vector<GameSound> gameSounds() {
    const std::string theme = nameOf(sh::kThemeFile), match = nameOf(sh::kMatchFile), studio = nameOf(sh::kStudioFile);
    std::vector<GameSound> sounds;
    for (int i = 0; i < sh::kEffectCount; ++i) {
        const auto effect = static_cast<sh::Effect>(i);
        const int rate = effect == sh::Effect::Click2 ? sh::kClick2Rate : 0;
        // The buttons' sounds are heard on every screen; the crowd and the gloves only in the match.
        const bool interface =
            effect == sh::Effect::Click || effect == sh::Effect::Over || effect == sh::Effect::Click2;
        sounds.push_back(
            {nameOf(sh::kEffectFiles[i]), sh::kEffectFiles[i], rate, false, false,
             interface ? std::vector<std::string>{theme, match, studio} : std::vector<std::string>{match}});
    }
    sounds.push_back({theme, sh::kThemeFile, 0, true, false, {}});
    sounds.push_back({match, sh::kMatchFile, 0, true, true, {}});
    sounds.push_back({studio, sh::kStudioFile, 0, true, true, {}});
    return sounds;
}

Played playAlone(const std::string& gameFolder, const GameSound& sound) {
    const std::string path = gameFolder + "/" + sound.file;
    sh::AudioMix mix;
    if (!sound.music) {
        auto pcm = sh::decodeSoundFile(path);
        if (!pcm) return {};
        // Read before pcm is moved into the voice.
        const int fileRate = pcm->rate;
        const int rate = sound.playbackRate > 0 ? sound.playbackRate : fileRate;
        const int v = mix.addVoice();
        mix.voice(v) = sh::Voice{std::make_shared<const sh::Pcm>(std::move(*pcm)),
                                 0.0,
                                 static_cast<double>(rate) / sh::kDeviceRate,
                                 defaultGain(100),
                                 false,
                                 true};
        // A cap of 600 seconds of output, in case the voice never goes inactive.
        const std::size_t most = 600 * sh::kDeviceRate;
        return {renderUntil(
                    mix, [&] { return !mix.voice(v).active; }, most),
                fileRate};
    }
    auto bytes = sh::readWholeFile(path);
    if (!bytes) return {};
    auto data = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    auto stream = sh::OggStream::open(data);
    const auto ms = sh::oggDurationMs(*data);
    if (!stream || !ms) return {};
    const int fileRate = stream->rate();
    mix.startMusic(std::move(stream), &mix, defaultGain(100), sound.loops);
    const auto onePass = static_cast<std::size_t>(*ms) * sh::kDeviceRate / 1000;
    // Looped music is not expected to stop by itself, so one pass is the cap. Other music gets up
    // to one second beyond its stated duration and ends when the mixer reports that it has
    // finished.
    Signal s = renderUntil(
        mix, [&] { return !mix.musicPlaying(); }, sound.loops ? onePass : onePass + sh::kDeviceRate);
    if (sound.loops) {
        // Rendering in whole blocks can run into the next pass; this cuts that off. The minimum
        // matters because dropped trailing silence may have left fewer frames, which resize would
        // otherwise fill up with zeros.
        s.left.resize(std::min(s.left.size(), onePass));
        s.right.resize(std::min(s.right.size(), onePass));
    }
    return {s, fileRate};
}

OverBed playOverBed(const Signal& effect, const Signal& bed, int plays) {
    OverBed out;
    out.plays = plays;
    const std::size_t length = effect.frames() + sh::SoftLimit::kLookahead;
    // plays is already set here, so a caller can divide by it even when the bed is too short to
    // play over.
    if (effect.frames() == 0 || bed.frames() <= length) return out;
    std::vector<float> mix(length * 2);
    for (int p = 0; p < plays; ++p) {
        // With 2000 spare frames and 200 plays the starts are 0, 10 and so on up to 1990.
        // Multiplying before dividing keeps rounding errors from piling up.
        const std::size_t at = (bed.frames() - length) * static_cast<std::size_t>(p) / static_cast<std::size_t>(plays);
        double before = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const bool sounding = i < effect.frames();
            mix[i * 2] = static_cast<float>((bed.left[at + i] + (sounding ? effect.left[i] : 0.0f)) * kFullScale);
            mix[i * 2 + 1] = static_cast<float>((bed.right[at + i] + (sounding ? effect.right[i] : 0.0f)) * kFullScale);
            before = std::max({before, std::fabs(mix[i * 2] / kFullScale), std::fabs(mix[i * 2 + 1] / kFullScale)});
        }
        // A new limiter for each play makes lowestGain describe that play alone.
        sh::SoftLimit limit;
        limit.process(mix.data(), length);
        double after = 0;
        for (float v : mix) after = std::max(after, std::fabs(v / kFullScale));
        if (before >= 1.0) ++out.overFullScale;
        if (limit.lowestGain() < kLimitedGain) ++out.limited;
        // The sign is turned so that deeper limiting is a larger number: a gain of 0.5 counts as 6
        // dB.
        out.deepestLimitDb = std::max(out.deepestLimitDb, -20.0 * std::log10(static_cast<double>(limit.lowestGain())));
        out.outputPeakDb = std::max(out.outputPeakDb, 20 * std::log10(after + 1e-10));
    }
    return out;
}

// The longer sound is copied and the shorter added to it. The sum is not clipped and can pass 1,
// so playOverBed sees the true peak.
Signal together(const Signal& a, const Signal& b) {
    Signal sum = a.frames() >= b.frames() ? a : b;
    const Signal& other = a.frames() >= b.frames() ? b : a;
    for (std::size_t i = 0; i < other.frames(); ++i) {
        sum.left[i] += other.left[i];
        sum.right[i] += other.right[i];
    }
    return sum;
}

}  // namespace meter
