// TC_BASE: the engine's base object. Bots, page items and effects' stages
// all derive from it and are driven through one virtual `message` by the bot
// list that owns them (update, draw and addressed messages).
#pragma once

#include <cstdint>
#include <string>

namespace TAV {

// Message codes every bot list sends.
inline constexpr int kMessageUpdate = 1;
inline constexpr int kMessageDraw = 2;
// data points to a TC_CALLBACK whose user data, name and function the bot copies.
inline constexpr int kMessageSetFinishCallback = 38;

// Results of an update or draw message.
inline constexpr int kBotKeep = 0;
inline constexpr int kBotStopPass = -109;
inline constexpr int kBotFinished = -113;

// The tag of an untagged object: the bytes 'n', 'o', 'i', 'd' in memory order.
inline constexpr int32_t kNoTag =
    static_cast<int32_t>(uint32_t{'n'} | uint32_t{'o'} << 8 | uint32_t{'i'} << 16 | uint32_t{'d'} << 24);

// Engine bots sort before everything else in a bot list (larger depth first).
inline constexpr float kTopDepth = 3.3999999521443642e+38f;

class TC_BASE {
public:
    TC_BASE() = default;
    virtual ~TC_BASE() = default;
    TC_BASE(const TC_BASE&) = delete;
    TC_BASE& operator=(const TC_BASE&) = delete;

    virtual int message(int code, int a, int b, int c, void* data) = 0;

    std::string name = "nonamed";
    std::string lastName = "nolastname";
    int32_t tag = kNoTag;
    float depth = 0.0f;
    uint8_t updateGroup = 1;
    uint8_t drawGroup = 1;
};

}  // namespace TAV
