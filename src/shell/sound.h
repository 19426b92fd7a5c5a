#pragma once
// The seven sound effects, played by name from every screen, and the one music object whose
// piece changes with the screens.

#include <memory>
#include <string>

#include "engine/kit.h"
#include "shell/preferences.h"
#include "shell/sound_files.h"

namespace sh {

struct SoundEffects {
    std::unique_ptr<Sound> effects[kEffectCount];
    std::unique_ptr<Sound> music;  // made on the first title entry, kept to the end

    void play(Effect e) const;
};

// Loads every effect (a missing file stays silent), resets both volumes to 100 while the user
// has never closed a popup, and hands the volumes to the kit.
void loadSoundEffects(Kit& kit, SoundEffects& sounds, Preferences& prefs);
void freeSoundEffects(SoundEffects& sounds);

// Starts the title theme once per run: only when no music object exists yet.
void startTitleMusic(Kit& kit, SoundEffects& sounds);
// Loads and plays a music file on the music object (made when missing).
void playMusicFile(Kit& kit, SoundEffects& sounds, const std::string& path, bool loop);
void stopMusic(SoundEffects& sounds);

}  // namespace sh
