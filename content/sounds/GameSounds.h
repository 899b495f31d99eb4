#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace content {

// Puts the synthesised sounds into the game's clip library under the names the
// design assets use, and hands the officers' cries to their templates.
class GameSounds {
public:
    static constexpr const char* kMusic[] = {"music_chase_1", "music_chase_2"};
    static constexpr const char* kHubMusic[] = {"music_map", "music_mansion"};
    static constexpr const char* kWin = "sfx_escaped";
    static constexpr const char* kLose = "sfx_busted";
    static constexpr const char* kThrow = "sfx_throw";
    static constexpr const char* kPlace = "sfx_place";
    static constexpr const char* kMenu = "ui_menu";
    static constexpr const char* kRotor = "sfx_rotor";
    static constexpr const char* kMissileLaunch = "sfx_missile_launch";
    static constexpr const char* kBlast = "sfx_blast";
    static constexpr const char* kJetRoar = "sfx_jet";
    static constexpr const char* kBombWhistle = "sfx_bomb_whistle";
    static constexpr const char* kBullBellow = "sfx_bull";
    static constexpr const char* kPunch = "sfx_punch";
    static constexpr const char* kDialClick = "sfx_dial_click";
    static constexpr const char* kHeistMusic[] = {"music_heist_1", "music_heist_2"};
    static constexpr const char* kHeistSuccess = "sfx_heist_success";
    static constexpr const char* kHeistFail = "sfx_heist_fail";
    static constexpr const char* kCries[] = {"cry_officer_1", "cry_officer_2", "cry_officer_3",
                                             "cry_officer_4"};

    // Lists every clip once per process, each synthesised the first time its
    // samples are asked for; later calls change nothing.
    static void Register();
    // The cries by number (0 to 3), for an officer template's death_audio.
    static std::vector<engine::AudioClipRef> Cries(const std::vector<int>& which);
};

} // namespace content
