#pragma once
// The desktop kit's audio: one SDL audio device fed by a small mixer of effect voices and one
// streamed music channel, decoded from memory on the audio thread.

#include <memory>

#include "engine/kit.h"

namespace sh {

class Mixer;
struct Masters {
    int music = 100;
    int effects = 100;
};

// Holds the mixer shared by every Sound of one kit; the device opens with the first Sound and
// closes when the last one is gone.
class DesktopAudio {
public:
    DesktopAudio();
    ~DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    std::unique_ptr<Sound> createSound();
    void setMasters(int music, int effects);

private:
    std::shared_ptr<Mixer> acquire();
    std::weak_ptr<Mixer> mixer_;
    std::shared_ptr<Masters> masters_ = std::make_shared<Masters>();
};

}  // namespace sh
