// The memory data source libvorbisfile decodes from: fread-like reads and
// fseek-like seeks that never leave the bytes.
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/audio/vorbis_memory_stream.h"

namespace TAV::testing {
namespace {

// Ten bytes, so the end of the stream is position 10 and SEEK_END offsets count back from there.
constexpr uint8_t kBytes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// One seek from a known start position, with the result and the position it must leave behind.
struct SeekCase {
    size_t from;
    int64_t offset;
    int whence;
    int result;
    size_t position;  // after the seek
};

TEST(VorbisMemoryStreamTest, SeeksLikeFseekWithinTheBytes) {
    // Position 10, the length itself, can be reached and 11 cannot. A negative target fails too,
    // as does whence 99. Failing seeks return -1 and leave the position at 5. SEEK_END adds the
    // offset to 10, so -4 lands on 6.
    const SeekCase cases[] = {
        {5, 2, SEEK_SET, 0, 2},  {5, 10, SEEK_SET, 0, 10}, {5, 11, SEEK_SET, -1, 5}, {5, -1, SEEK_SET, -1, 5},
        {5, 3, SEEK_CUR, 0, 8},  {5, -5, SEEK_CUR, 0, 0},  {5, -6, SEEK_CUR, -1, 5}, {5, -4, SEEK_END, 0, 6},
        {5, 1, SEEK_END, -1, 5}, {5, 0, 99, -1, 5},
    };
    for (const SeekCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.offset << " whence " << c.whence);
        // The stream is built over kBytes with the case's start position.
        VorbisMemoryStream stream{kBytes, sizeof kBytes, c.from};
        EXPECT_EQ(seekMemoryStream(&stream, c.offset, c.whence), c.result);
        EXPECT_EQ(tellMemoryStream(&stream), static_cast<long>(c.position));
    }
}

TEST(VorbisMemoryStreamTest, ReadsStopAtTheEnd) {
    VorbisMemoryStream stream{kBytes, sizeof kBytes, 7};
    uint8_t target[8] = {};
    // From 7 only bytes 7, 8 and 9 remain, so three of the eight requested are copied and counted.
    EXPECT_EQ(readMemoryStream(target, 1, sizeof target, &stream), 3u);
    EXPECT_EQ(target[0], 7);
    EXPECT_EQ(target[2], 9);
    EXPECT_EQ(tellMemoryStream(&stream), 10);
    // At the end a further read copies nothing and returns 0.
    EXPECT_EQ(readMemoryStream(target, 1, sizeof target, &stream), 0u);

    // Whole elements only, as fread counts them.
    stream.position = 5;
    // Five bytes remain, but only two whole 2-byte elements fit. The stray fifth byte is not
    // consumed, so the position stops at 9.
    EXPECT_EQ(readMemoryStream(target, 2, 4, &stream), 2u);
    EXPECT_EQ(tellMemoryStream(&stream), 9);
}

}  // namespace
}  // namespace TAV::testing
