/*
 * Plays sounds through one SDL device whose callback pulls frames from an AudioMix on SDL's audio
 * thread. Each sound object holds a share of the Mixer and a list of voice indices in it, and
 * fills those voices or the single music channel under the device lock. Files are decoded and
 * streams opened before the lock is taken, so the callback waits only for short copies. When the
 * last sound goes, the device closes; a later sound opens a new one.
 */
#include "engine/desktop_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/audio_mix.h"
#include "engine/picture_io.h"
#include "engine/sound_decode.h"

namespace sh {

// Everything the audio thread touches; the main thread changes it only under the device lock.
class Mixer {
public:
    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{};
        want.freq = kDeviceRate;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &Mixer::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Allowing no changes makes SDL convert for the hardware, so the callback gets 16-bit
        // stereo at kDeviceRate whatever the device runs at.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            std::fprintf(stderr, "engine: no audio device (%s); playing silently\n", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // SDL opens a device paused; the callback does not run until this call.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    ~Mixer() {
        if (device_ == 0) return;
        // Closing ends the callback before mix_ is destroyed, since members go after the
        // destructor's body.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool live() const { return device_ != 0; }
    void lock() { SDL_LockAudioDevice(device_); }
    void unlock() { SDL_UnlockAudioDevice(device_); }

    int addVoice() { return mix_.addVoice(); }
    Voice& voice(int i) { return mix_.voice(i); }
    AudioMix& mix() { return mix_; }

private:
    static void callback(void* self, Uint8* stream, int length) {
        // The length is in bytes and a stereo 16-bit frame takes four: 4096 bytes are 1024 frames.
        static_cast<Mixer*>(self)->mix_.render(reinterpret_cast<std::int16_t*>(stream),
                                               static_cast<std::size_t>(length) / 4);
    }

    SDL_AudioDeviceID device_ = 0;
    AudioMix mix_;
};

namespace {

class DesktopSound final : public Sound {
public:
    DesktopSound(std::shared_ptr<Mixer> mixer, std::shared_ptr<const Masters> masters)
        : mixer_(std::move(mixer)), masters_(std::move(masters)) {}

    ~DesktopSound() override {
        stopMusic();
        if (!mixer_->live()) return;
        mixer_->lock();
        for (int v : voices_) mixer_->voice(v) = Voice{};  // slots stay, emptied
        mixer_->unlock();
    }
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    // Decodes before locking; when the file cannot be read, the sample loaded earlier stays
    // usable.
    bool loadSample(const std::string& path, int volume, bool loop, int copies) override {
        if (!mixer_->live()) return false;
        auto pcm = decodeSoundFile(path);
        if (!pcm) {
            std::fprintf(stderr, "engine: %s: sound cannot be read\n", path.c_str());
            return false;
        }
        pcm_ = std::make_shared<const Pcm>(std::move(*pcm));
        volume_ = std::clamp(volume, 0, 100);
        loop_ = loop;
        // At least one copy, so current_ always has a voice to index and playSample never divides
        // by zero.
        const auto wanted = static_cast<std::size_t>(std::clamp(copies, 1, 9));
        mixer_->lock();
        while (voices_.size() < wanted) voices_.push_back(mixer_->addVoice());
        // Done before the list shrinks: going from five copies to two, the three dropped voices
        // would otherwise play on, a loop without end, with no index left to stop them.
        for (int v : voices_) mixer_->voice(v) = Voice{};
        mixer_->unlock();
        voices_.resize(wanted);
        rates_.assign(wanted, 0);
        current_ = 0;
        return true;
    }

    void playSample() override {
        if (!pcm_ || !mixer_->live()) return;
        // A rate of 0 means the file's own. A 22050 Hz rate gives a step of 0.5 sample frames per
        // device frame.
        const int rate = rates_[current_] > 0 ? rates_[current_] : pcm_->rate;
        mixer_->lock();
        Voice& v = mixer_->voice(voices_[current_]);
        v = Voice{pcm_,  0.0, static_cast<double>(rate) / kDeviceRate, gainOf(soundLevel(volume_, masters_->effects)),
                  loop_, true};
        mixer_->unlock();
        // Copies take turns: with three, the fourth play restarts the first, cutting off whatever
        // it still played.
        current_ = (current_ + 1) % voices_.size();
    }

    void setPlaybackRate(int hz) override {
        if (!pcm_ || hz <= 0 || hz > 1000000) return;
        // Applies to the copy the next playSample will use and stays with that copy until another
        // load; a voice already sounding keeps its step.
        rates_[current_] = hz;
    }

    bool loadMusic(const std::string& path) override {
        stopMusic();
        music_.reset();
        if (!mixer_->live()) return false;
        // A file that is not Ogg Vorbis is told on standard error and in the game, never in a
        // system message box: that one blocks the game, and on X11 forks a process of its own.
        music_ = readMusicFile(path);
        return music_ != nullptr;
    }

    void playMusic(bool loop) override {
        if (!music_ || !mixer_->live()) return;
        auto stream = OggStream::open(music_);
        if (!stream) return;
        mixer_->lock();
        mixer_->mix().startMusic(std::move(stream), this, gainOf(soundLevel(100, masters_->music)), loop);
        mixer_->unlock();
    }

    void stopMusic() override {
        if (!mixer_->live()) return;
        // Declared outside the locked stretch, so the stream is destroyed on return, after the
        // unlock.
        std::unique_ptr<OggStream> old;
        mixer_->lock();
        old = mixer_->mix().stopMusic(this);
        mixer_->unlock();
    }

private:
    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<const Masters> masters_;
    std::shared_ptr<const Pcm> pcm_;
    int volume_ = 100;
    bool loop_ = false;
    std::vector<int> voices_;
    std::vector<int> rates_;
    std::size_t current_ = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> music_;
};

}  // namespace

DesktopAudio::DesktopAudio() = default;
DesktopAudio::~DesktopAudio() = default;

std::shared_ptr<Mixer> DesktopAudio::acquire() {
    if (auto existing = mixer_.lock()) return existing;
    auto mixer = std::make_shared<Mixer>();
    mixer->open();  // without a device the mixer stays silent and every call does nothing
    mixer_ = mixer;
    return mixer;
}

std::unique_ptr<Sound> DesktopAudio::createSound() { return std::make_unique<DesktopSound>(acquire(), masters_); }

// Gains are worked out when a sound or music starts, so what is already playing keeps its
// loudness.
void DesktopAudio::setMasters(int music, int effects) {
    masters_->music = music;
    masters_->effects = effects;
}

}  // namespace sh
