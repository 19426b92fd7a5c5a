/*
 * Keeps one Sound object per effect and a single one for music, all made through the kit.
 * loadSoundEffects fills the array in the order of Effect, which is the index play uses; the music
 * object is made when a piece is first played. Either kind may be null, so each use tests the
 * pointer first.
 */
#include "shell/sound.h"

namespace sh {

void SoundEffects::play(Effect e) const {
    if (const auto& s = effects[static_cast<int>(e)]) s->playSample();
}

void loadSoundEffects(Kit& kit, SoundEffects& sounds, Preferences& prefs) {
    for (int i = 0; i < kEffectCount; ++i) {
        sounds.effects[i] = kit.createSound();
        if (sounds.effects[i]) sounds.effects[i]->loadSample(kit.programPath(kEffectFiles[i]), kEffectVolume, false, 1);
    }
    if (auto& click2 = sounds.effects[static_cast<int>(Effect::Click2)]) click2->setPlaybackRate(kClick2Rate);
    if (prefs.tutorialSeen == 0) {
        prefs.effectsVolume = 100;
        prefs.musicVolume = 100;
    }
    kit.setMasterVolumes(prefs.musicVolume, prefs.effectsVolume);
}

void freeSoundEffects(SoundEffects& sounds) {
    for (auto& e : sounds.effects) e.reset();
    sounds.music.reset();
}

void startTitleMusic(Kit& kit, SoundEffects& sounds) {
    // Music started earlier by playMusicFile counts too, even after stopMusic, since the object
    // stays until freeSoundEffects.
    if (sounds.music) return;
    playMusicFile(kit, sounds, kThemeFile, false);
}

void playMusicFile(Kit& kit, SoundEffects& sounds, const std::string& path, bool loop) {
    if (!sounds.music) sounds.music = kit.createSound();
    if (sounds.music && sounds.music->loadMusic(kit.programPath(path))) sounds.music->playMusic(loop);
}

void stopMusic(SoundEffects& sounds) {
    if (sounds.music) sounds.music->stopMusic();
}

}  // namespace sh
