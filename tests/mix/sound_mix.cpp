// The mix of a headless run, offline: plays a --sound-log through the game's own SDL2_mixer back
// end on SDL's disk audio driver and writes what the mixer put out as a 16-bit stereo WAV file.
//
//   sound-mix ASSET_ROOT SOUND_LOG OUT.wav [--music-only | --effects-only LIST]
//
// The commands are given from the mixer's own post-mix callback, each at the first buffer after
// its time, and the driver runs as fast as it can: the mix is the same on every run and
// takes seconds, whatever the length of the game. --music-only leaves the effects out;
// --effects-only plays only the effects whose files LIST names (one asset path a line) and no music.

#include "common/Design.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/files/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Command {
    double at = 0; // seconds of game time
    std::string name;
    std::vector<std::string> args;
    bool silent = false; // an effect left out of a stem: its id is still counted
};

struct Mix {
    tg::SdlAudioPlayer* player = nullptr;
    std::vector<Command> commands;
    std::size_t next = 0;
    double end = 0;
    int rate = 0;
    std::uint64_t frames = 0; // sample frames mixed so far
    std::vector<std::int16_t> out;
    std::map<unsigned, unsigned> ids; // the log's effect ids -> the player's
    unsigned loggedIds = 0;
    std::atomic<bool> done{false};
};

std::string option(const std::vector<std::string>& args, const std::string& key) {
    for (const std::string& a : args)
        if (a.rfind(key + "=", 0) == 0) return a.substr(key.size() + 1);
    return {};
}

void run(Mix& mix, const Command& c) {
    if (c.name == "playEffect") {
        // The recording back end numbers every effect it is given from 1, as the log's ids do.
        const unsigned logged = ++mix.loggedIds;
        if (c.silent) return;
        const unsigned id =
            mix.player->playEffect(c.args.at(0), option(c.args, "loop") == "1", 1,
                                   std::stof(option(c.args, "pan")), std::stof(option(c.args, "gain")));
        if (id) mix.ids[logged] = id;
    } else if (c.name == "pauseEffect" || c.name == "resumeEffect" || c.name == "stopEffect") {
        const auto it = mix.ids.find(static_cast<unsigned>(std::stoul(c.args.at(0))));
        if (it == mix.ids.end()) return;
        if (c.name == "pauseEffect") mix.player->pauseEffect(it->second);
        if (c.name == "resumeEffect") mix.player->resumeEffect(it->second);
        if (c.name == "stopEffect") mix.player->stopEffect(it->second);
    } else if (c.name == "stopAllEffects") {
        mix.player->stopAllEffects();
    } else if (c.name == "pauseAll") {
        mix.player->pauseAll();
    } else if (c.name == "resumeAll") {
        mix.player->resumeAll();
    } else if (c.name == "playBackgroundMusic") {
        mix.player->playBackgroundMusic(c.args.at(0), option(c.args, "loop") == "1");
    } else if (c.name == "stopBackgroundMusic") {
        mix.player->stopBackgroundMusic();
    } else if (c.name == "setBackgroundMusicVolume") {
        mix.player->setBackgroundMusicVolume(std::stof(c.args.at(0)));
    }
}

// After every buffer: keep it, then give the commands due before the next one starts.
void postMix(void* data, Uint8* stream, int bytes) {
    Mix& mix = *static_cast<Mix*>(data);
    if (mix.done) return;
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    mix.out.insert(mix.out.end(), samples, samples + bytes / 2);
    mix.frames += static_cast<std::uint64_t>(bytes) / 4;
    const double now = static_cast<double>(mix.frames) / mix.rate;
    while (mix.next < mix.commands.size() && mix.commands[mix.next].at <= now)
        run(mix, mix.commands[mix.next++]);
    if (now >= mix.end) mix.done = true;
}

bool readLog(const std::string& path, Mix& mix) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Command c;
        words >> c.at >> c.name;
        std::string rest;
        std::getline(words >> std::ws, rest);
        // A file name may hold spaces: it runs up to the options.
        if (const std::size_t options = rest.find(" loop="); options != std::string::npos) {
            c.args.push_back(rest.substr(0, options));
            rest = rest.substr(options + 1);
        }
        std::istringstream more(rest);
        for (std::string w; more >> w;)
            c.args.push_back(w);
        mix.end = c.at;
        mix.commands.push_back(c);
    }
    mix.end += 4; // the last sounds ring out
    return true;
}

bool isMusic(const Command& c) {
    return c.name.find("BackgroundMusic") != std::string::npos;
}

// A stem: the music alone, or only the effects whose files (asset paths) are listed.
void keepOnly(Mix& mix, const std::set<std::string>* effects, const std::string& root) {
    std::set<std::string> paths;
    if (effects)
        for (const std::string& rel : *effects)
            paths.insert((std::filesystem::path(root) / rel).lexically_normal().string());
    std::vector<Command> kept;
    for (Command& c : mix.commands) {
        if (c.name == "pauseAll" || c.name == "resumeAll") {
            kept.push_back(c); // they hold the music and the effects alike
            continue;
        }
        if (!effects) {
            if (isMusic(c)) kept.push_back(c);
            continue;
        }
        if (isMusic(c)) continue;
        if (c.name == "playEffect") {
            const std::string full = tg::FileUtils::instance().fullPathForFilename(c.args.at(0));
            c.silent = !paths.count(std::filesystem::path(full).lexically_normal().string());
        }
        kept.push_back(c);
    }
    mix.commands = kept;
}

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int rate) {
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVE", 4);
    out.write("fmt ", 4), u32(16), u16(1), u16(2), u32(static_cast<std::uint32_t>(rate)),
        u32(static_cast<std::uint32_t>(rate) * 4), u16(4), u16(16);
    out.write("data", 4), u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 3 && !(args.size() == 4 && args[3] == "--music-only") &&
        !(args.size() == 5 && args[3] == "--effects-only")) {
        std::fprintf(stderr,
                     "usage: sound-mix ASSET_ROOT SOUND_LOG OUT.wav [--music-only | --effects-only LIST]\n");
        return 2;
    }
    std::set<std::string> effects;
    if (args.size() == 5) {
        std::ifstream list(args[4]);
        for (std::string line; std::getline(list, line);)
            if (!line.empty()) effects.insert(line);
    }
    static Mix mix; // outlives the mixer's thread
    if (!readLog(args[1], mix)) {
        std::fprintf(stderr, "sound-mix: cannot read %s\n", args[1].c_str());
        return 1;
    }
    tg::FileUtils::instance().setDefaultRoot(args[0]);
    for (const char* folder : design::kSearchFolders)
        tg::FileUtils::instance().addSearchPath(folder);
    if (args.size() > 3) keepOnly(mix, args.size() == 5 ? &effects : nullptr, args[0]);

    // The disk driver writes what it is given to a file, as fast as it is asked for.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    auto player = tg::SdlAudioPlayer::open();
    if (!player) return 1;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&mix.rate, &format, &channels);
    if (format != AUDIO_S16SYS || channels != 2) {
        std::fprintf(stderr, "sound-mix: the mixer opened %d channels of format %#x, not 16-bit stereo\n",
                     channels, format);
        return 1;
    }
    mix.player = player.get();
    Mix_SetPostMix(postMix, &mix); // under the mixer's lock
    while (!mix.done)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Mix_SetPostMix(nullptr, nullptr);
    player.reset();
    if (!writeWav(args[2], mix.out, mix.rate)) {
        std::fprintf(stderr, "sound-mix: cannot write %s\n", args[2].c_str());
        return 1;
    }
    std::printf("sound-mix: %.1f s mixed into %s\n", static_cast<double>(mix.frames) / mix.rate,
                args[2].c_str());
    return 0;
}
