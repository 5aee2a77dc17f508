/*
 * Connects the mixer to SDL's audio callback. Open starts the audio subsystem, creates the object,
 * opens the device paused and unpauses it last; a failure returns null with SDL's error text. Each
 * successful subsystem start is matched by one quit, made by Open when the device fails and by the
 * destructor otherwise.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

namespace Quorvel::Engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::OutputChannels;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    // The device object must exist before the callback can run: open paused, then start.
    SDL_AudioSpec have{};
    auto holder = std::make_unique<SdlAudioDevice>(OpenKey{}, mixer);
    want.userdata = holder.get();
    // The final 0 allows no changes to the requested format, which Callback relies on when it
    // treats the bytes as stereo floats.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        error = SDL_GetError();
        // The device id is still 0, so the destructor skips its cleanup and the quit below is the
        // only one.
        holder.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    holder->device = id;
    const char* name = SDL_GetCurrentAudioDriver();
    holder->driver = name ? name : "sdl";
    SDL_PauseAudioDevice(id, 0);
    return holder;
}

SdlAudioDevice::SdlAudioDevice(OpenKey, Mixer& m) : mixer(m) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (device != 0) {
        // Closing waits for a running callback, so the mixer is not touched afterwards.
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* dev = static_cast<SdlAudioDevice*>(self);
    // A stereo float frame takes 8 bytes, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::OutputChannels);
    dev->mixer.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace Quorvel::Engine
