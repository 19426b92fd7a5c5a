#pragma once
// The files of snd/ and how the game plays them, read by the shell and by the sound tools that
// measure them as played. Depends on nothing.

namespace sh {

enum class Effect { Click, Over, Click2, Save, Buu, Goal, ShotSave };
constexpr int kEffectCount = 7;
constexpr const char* kEffectFiles[kEffectCount] = {"snd/click.ogg", "snd/over.ogg", "snd/click2.ogg",  "snd/save.ogg",
                                                    "snd/buu.ogg",   "snd/goal.ogg", "snd/shotsave.ogg"};
constexpr int kEffectVolume = 100;
// The auto-repeat tick plays slower than it was made.
constexpr int kClick2Rate = 15000;

constexpr const char* kThemeFile = "snd/theme.ogg";
constexpr const char* kMatchFile = "snd/match.ogg";
constexpr const char* kStudioFile = "snd/tv.ogg";

}  // namespace sh
