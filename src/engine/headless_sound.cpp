// The headless kit's silent sound objects: they load and check files like the desktop ones, and
// record what they were asked to play.
#include <algorithm>
#include <vector>

#include "engine/headless_kit.h"
#include "engine/sound_decode.h"

namespace sh {

namespace {

// Stands in for a real sound object: files are decoded or measured, but loads, plays, rate changes
// and stops only become records handed to the kit. Effect and music state live side by side and
// share the path and the loop flag. A play call records nothing until the matching load has
// succeeded. The end of a track is worked out from the kit's clock on demand. The kit is held by
// reference and must outlive the object, whose destructor still records.
class HeadlessSound final : public Sound {
public:
    explicit HeadlessSound(HeadlessKit& kit) : kit_(kit) {}
    ~HeadlessSound() override {
        // A failed load has set the path too, so it also ends in a Free record.
        if (!path_.empty()) kit_.record(make(SoundRecord::Free));
    }
    HeadlessSound(const HeadlessSound&) = delete;
    HeadlessSound& operator=(const HeadlessSound&) = delete;

    bool loadSample(const std::string& path, int volume, bool loop, int copies) override {
        path_ = path;
        music_ = false;
        const auto pcm = decodeSoundFile(path);
        sampleLoaded_ = pcm.has_value();
        volume_ = std::clamp(volume, 0, 100);
        loop_ = loop;
        // Keeping at least one copy means the modulo in playSample never divides by zero; a
        // request for 0 gives 1, and 12 gives 9.
        rates_.assign(static_cast<std::size_t>(std::clamp(copies, 1, 9)), 0);
        current_ = 0;
        SoundRecord r = make(SoundRecord::LoadSample);
        r.ok = sampleLoaded_;
        kit_.record(r);
        return sampleLoaded_;
    }

    void playSample() override {
        if (!sampleLoaded_) return;
        SoundRecord r = make(SoundRecord::PlaySample);
        // Volume 80 under an effects master of 50 gives level 40.
        r.level = soundLevel(volume_, kit_.effectsMaster());
        r.rate = rates_[current_];
        r.copy = static_cast<int>(current_);
        r.loop = loop_;
        kit_.record(r);
        // Three copies are used as 0, 1, 2, then 0 again; a rate set on one stays with it until
        // the next loadSample.
        current_ = (current_ + 1) % rates_.size();
    }

    void setPlaybackRate(int hz) override {
        if (!sampleLoaded_ || hz <= 0) return;
        rates_[current_] = hz;
        SoundRecord r = make(SoundRecord::PlaybackRate);
        r.rate = hz;
        r.copy = static_cast<int>(current_);
        kit_.record(r);
    }

    bool loadMusic(const std::string& path) override {
        // Comes before path_ changes, so that the StopMusic record names the old track.
        stopMusic();
        path_ = path;
        music_ = false;
        sampleLoaded_ = false;
        SoundRecord r = make(SoundRecord::LoadMusic);
        if (const auto bytes = readMusicFile(path)) {
            const auto length = oggDurationMs(*bytes);
            music_ = length.has_value();
            durationMs_ = length.value_or(0);
        }
        r.ok = music_;
        kit_.record(r);
        return music_;
    }

    void playMusic(bool loop) override {
        if (!music_) return;
        playing_ = true;
        loop_ = loop;
        startedAt_ = kit_.nowMs();
        SoundRecord r = make(SoundRecord::PlayMusic);
        r.level = soundLevel(100, kit_.musicMaster());
        r.loop = loop;
        kit_.record(r);
    }

    void stopMusic() override {
        // A 3000 ms track started at 1000 without looping counts as over from 4000 on, and
        // stopping it then records nothing.
        if (!musicPlaying()) return;
        playing_ = false;
        kit_.record(make(SoundRecord::StopMusic));
    }

private:
    // Music without looping ends by itself once its length has passed on the virtual clock.
    bool musicPlaying() const { return playing_ && (loop_ || kit_.nowMs() - startedAt_ < durationMs_); }

    SoundRecord make(SoundRecord::Kind kind) const {
        SoundRecord r;
        r.kind = kind;
        r.path = path_;
        return r;
    }

    HeadlessKit& kit_;
    std::string path_;
    bool sampleLoaded_ = false;
    int volume_ = 100;
    bool loop_ = false;
    std::vector<int> rates_;  // per copy; 0 = the file's own rate
    std::size_t current_ = 0;
    bool music_ = false;
    bool playing_ = false;
    std::uint32_t startedAt_ = 0;
    std::uint32_t durationMs_ = 0;
};

}  // namespace

std::unique_ptr<Sound> makeHeadlessSound(HeadlessKit& kit) { return std::make_unique<HeadlessSound>(kit); }

}  // namespace sh
