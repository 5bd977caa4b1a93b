// Ogg Vorbis encoding of the baked sounds (libvorbisenc, VBR). The stream
// serial number is fixed, so the same samples always give the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace bake {

// `samples` interleaved, -1..1. An empty result means the encoder refused
// the settings.
std::vector<uint8_t> encodeVorbis(const std::vector<float>& samples, int channels, int sampleRate, float quality);

}  // namespace bake
