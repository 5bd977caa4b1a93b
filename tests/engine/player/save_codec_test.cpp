// The save codec against golden files written from the layout tables: reading,
// writing, truncation, damage and the save-version layout fallback.
#include <gtest/gtest.h>

#include <functional>

#include "engine/player/save_codec.h"
#include "engine/runtime/utf.h"
#include "tests/engine/player/golden_save.h"
#include "tests/engine/player/profile_checks.h"

namespace TAV::testing {
namespace {

using TAV::SaveFormat;

// Pairs the bytes a golden layout writes with the format they are decoded or encoded with.
struct EditionCase {
    const char* label;
    GoldenLayout layout;
    SaveFormat format;
};

// Covers both editions crossed with both save versions. The label numbers are the versions.
const EditionCase kEditions[] = {
    {"coin edition", {true, false}, {TAV::kSaveVersionCurrent, false}},
    {"in-app edition", {true, true}, {TAV::kSaveVersionCurrent, true}},
    {"coin edition, version 65536", {false, false}, {TAV::kSaveVersionWithoutMaxScore, false}},
    {"in-app edition, version 65536", {false, true}, {TAV::kSaveVersionWithoutMaxScore, true}},
};

// The second profile uses a non-ASCII name and has no packs, an empty queue and a single item, so
// empty lists are covered too.
std::vector<GoldenProfile> twoProfiles() {
    GoldenProfile second = sampleProfile("Zoë 玩家");
    second.packs.clear();
    second.queue.clear();
    second.items = {{"health", 5}};
    return {sampleProfile("Ann"), second};
}

// Each unique_ptr to GG_PLAYER converts to the base pointer the codec takes.
std::vector<std::unique_ptr<TAV::gPlayer>> profilesFrom(const std::vector<GoldenProfile>& golden) {
    std::vector<std::unique_ptr<TAV::gPlayer>> result;
    for (const GoldenProfile& profile : golden) {
        result.push_back(profileFrom(profile));
    }
    return result;
}

TEST(SaveCodec, ReadsGoldenFilesOfEveryLayout) {
    for (const EditionCase& edition : kEditions) {
        SCOPED_TRACE(edition.label);
        const auto golden = twoProfiles();
        const Decoded decoded = decode(goldenSave("Zoë 玩家", golden, edition.layout), edition.format);
        EXPECT_EQ(decoded.report.result, TAV::kDecodeWhole);
        // The layout matching the format fits at once, so no fallback is reported.
        EXPECT_FALSE(decoded.report.usedOtherLayout);
        ASSERT_TRUE(decoded.contents.currentName.has_value());
        EXPECT_EQ(*decoded.contents.currentName, u"Zoë 玩家");
        ASSERT_EQ(decoded.contents.profiles.size(), 2u);
        expectMatchesGolden(*decoded.contents.profiles[0], golden[0], edition.layout);
        expectMatchesGolden(*decoded.contents.profiles[1], golden[1], edition.layout);
    }
}

TEST(SaveCodec, VersionWithoutMaxScoreTakesTheScore) {
    // No current name and one profile. The bytes lack maxScore, so the decoder must fill it in.
    const Decoded decoded = decode(goldenSave(std::nullopt, {sampleProfile("Ann")}, {false, false}),
                                   {TAV::kSaveVersionWithoutMaxScore, false});
    ASSERT_EQ(decoded.contents.profiles.size(), 1u);
    EXPECT_EQ(gameProfile(decoded.contents.profiles[0]).statistics.maxScore, 1234u);
}

// The encoder must produce exactly the bytes the tables describe, items in
// byte order of their names whatever order they were set in.
TEST(SaveCodec, WritesTheGoldenBytes) {
    for (const EditionCase& edition : kEditions) {
        SCOPED_TRACE(edition.label);
        const auto golden = twoProfiles();
        auto profiles = profilesFrom(golden);
        // The items are cleared and then set in reverse order, so matching golden bytes shows that
        // the encoder sorts by name bytes and not by insertion order.
        profiles[0]->playeritems.clear();
        for (auto item = golden[0].items.rbegin(); item != golden[0].items.rend(); ++item) {
            profiles[0]->setCount(item->first, item->second);
        }
        EXPECT_EQ(TAV::encodeSave(u"Ann", profiles, edition.format), goldenSave("Ann", golden, edition.layout));
    }
}

TEST(SaveCodec, NoCurrentProfileIsTheSingleByteZero) {
    const auto bytes = TAV::encodeSave(std::nullopt, profilesFrom({sampleProfile("Ann")}), {});
    // At least a flag byte plus a four-byte profile count.
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 1);  // the profile count follows at once
    const Decoded decoded = decode(bytes, {});
    EXPECT_FALSE(decoded.contents.currentName.has_value());
    EXPECT_EQ(decoded.contents.profiles.size(), 1u);
}

TEST(SaveCodec, WriteThenReadGivesTheSameProfiles) {
    for (const EditionCase& edition : kEditions) {
        SCOPED_TRACE(edition.label);
        auto profiles = profilesFrom(twoProfiles());
        // Fields the format cannot carry are stripped first, so a whole round trip can be compared
        // exactly.
        if (!edition.format.hasMaxScore()) {
            for (auto& profile : profiles) {
                auto& game = dynamic_cast<game::GG_PLAYER&>(*profile);
                game.statistics.maxScore = game.statistics.score;
            }
        }
        if (!edition.format.inAppEdition) {
            for (auto& profile : profiles) {
                for (auto& pack : dynamic_cast<game::GG_PLAYER&>(*profile).packs) {
                    pack = {pack.id, 0, 0, "", pack.levels, 0};
                }
            }
        }
        const Decoded decoded = decode(TAV::encodeSave(u"Ann", profiles, edition.format), edition.format);
        ASSERT_EQ(decoded.contents.profiles.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            expectSameProfile(gameProfile(decoded.contents.profiles[i]),
                              dynamic_cast<const game::GG_PLAYER&>(*profiles[i]));
        }
    }
}

// Bytes after the end mark are not read, and the file still counts as whole.
TEST(SaveCodec, OlderBytesAfterTheEndMarkAreIgnored) {
    auto bytes = goldenSave("Ann", {sampleProfile("Ann")}, {});
    bytes.insert(bytes.end(), {0x55, 0x66, 0x77});
    const Decoded decoded = decode(bytes, {});
    EXPECT_EQ(decoded.report.result, TAV::kDecodeWhole);
    EXPECT_EQ(decoded.contents.profiles.size(), 1u);
}

// Cut at every byte: the reader must never crash, always report the damage,
// and keep exactly the profiles that lie wholly before the cut.
TEST(SaveCodec, TruncationAtEveryOffsetKeepsOnlyWholeProfiles) {
    for (const EditionCase& edition : kEditions) {
        SCOPED_TRACE(edition.label);
        const auto golden = twoProfiles();
        const auto bytes = goldenSave("Ann", golden, edition.layout);
        // Rebuilds the header that goldenSave writes (flag byte, name, profile count) only to
        // measure its size.
        GoldenBytes first;
        first.byte(1);
        first.text("Ann");
        first.int32(2);
        // The offset where the first profile record ends: the header size plus the size of one
        // record written alone.
        const size_t firstEnds = first.bytes().size() + [&] {
            GoldenBytes record;
            writeGoldenProfile(record, golden[0], edition.layout);
            return record.bytes().size();
        }();
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<long>(cut));
            const Decoded decoded = decode(prefix, edition.format);
            // Every prefix is shorter than the file, the empty one included, so each must report
            // damage.
            ASSERT_EQ(decoded.report.result, TAV::kDecodeDamaged) << "cut at " << cut;
            // Cutting off only the last byte, the end mark, still keeps both records. Otherwise
            // the first record is kept once the cut reaches firstEnds. If firstEnds were 120, a
            // cut at 119 keeps 0 profiles and a cut at 120 keeps 1.
            const size_t whole = cut + 1 >= bytes.size() ? 2 : cut >= firstEnds ? 1 : 0;
            ASSERT_EQ(decoded.contents.profiles.size(), whole) << "cut at " << cut;
            for (size_t i = 0; i < whole; ++i) {
                expectMatchesGolden(*decoded.contents.profiles[i], golden[i], edition.layout);
            }
        }
    }
}

struct DamageCase {
    const char* label;
    // Bytes written after a whole first profile of a file that claims two.
    std::function<void(GoldenBytes&)> second;
    // The first profile plus, where the bytes after it form a whole record, the second.
    size_t profilesKept;
};

TEST(SaveCodec, DamagedRecordsStopTheReadingAndKeepWholeProfiles) {
    const DamageCase cases[] = {
        {"name longer than the file", [](GoldenBytes& out) { out.int32(0x7FFFFFFF); }, 1},
        {"negative name length", [](GoldenBytes& out) { out.int32(-4); }, 1},
        {"negative item count",
         [](GoldenBytes& out) {
             out.text("Bo");
             out.float32(1);
             out.float32(1);
             out.byte(0);
             out.byte(1);
             // A negative count must end the reading rather than be used as a size.
             out.int32(-1);
         },
         1},
        {"item count past the end",
         [](GoldenBytes& out) {
             out.text("Bo");
             out.float32(1);
             out.float32(1);
             out.byte(0);
             out.byte(1);
             // This count claims far more items than there are bytes left.
             out.int32(1000000);
         },
         1},
        {"wrong end mark",
         [](GoldenBytes& out) {
             // The second record is whole and only the closing byte is wrong, so both profiles are
             // kept but the file is still reported damaged.
             writeGoldenProfile(out, sampleProfile("Bo"), {});
             out.byte(0x0B);
         },
         2},
        {"no end mark", [](GoldenBytes& out) { writeGoldenProfile(out, sampleProfile("Bo"), {}); }, 2},
    };
    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.label);
        GoldenBytes out;
        // No current name, then a count of two profiles, so the damaged second record is always
        // expected.
        out.byte(0);
        out.int32(2);
        writeGoldenProfile(out, sampleProfile("Ann"), {});
        damage.second(out);
        const Decoded decoded = decode(out.bytes(), {});
        EXPECT_EQ(decoded.report.result, TAV::kDecodeDamaged);
        EXPECT_FALSE(decoded.report.damage.empty());
        ASSERT_EQ(decoded.contents.profiles.size(), damage.profilesKept);
        // The first profile must come through whole in every case.
        expectMatchesGolden(*decoded.contents.profiles[0], sampleProfile("Ann"), {});
    }
}

TEST(SaveCodec, DamagedCountsInsideTheExtensionStopTheReading) {
    const GoldenProfile broken = sampleProfile("Bo");
    const std::pair<const char*, std::function<void(GoldenBytes&)>> cases[] = {
        {"negative queue length",
         [&](GoldenBytes& out) {
             // A valid base record, then heart fields, then a negative queue length.
             writeGoldenBase(out, broken);
             out.byte(1);
             out.int32(3);
             out.float64(10.0);
             out.int64(600);
             out.int32(-1);
         }},
        {"queue past the end",
         [&](GoldenBytes& out) {
             writeGoldenBase(out, broken);
             out.byte(1);
             out.int32(3);
             out.float64(10.0);
             out.int64(600);
             // The queue claims 1000 entries, but only one int64 follows.
             out.int32(1000);
             out.int64(1);
         }},
        {"negative pack count",
         [&](GoldenBytes& out) {
             GoldenProfile noPacks = broken;
             noPacks.packs.clear();
             writeGoldenProfile(out, noPacks, {});
             // With no packs the record ends in its four-byte pack count, which is dropped so that
             // a bad count can take its place.
             out.dropLast(4);
             out.int32(-1);
         }},
        {"level count past the end",
         [&](GoldenBytes& out) {
             GoldenProfile noPacks = broken;
             noPacks.packs.clear();
             writeGoldenProfile(out, noPacks, {});
             out.dropLast(4);
             out.int32(1);
             // One pack with id 7, whose level count of 50 has no levels after it.
             out.uint32(7);
             out.int32(50);
         }},
    };
    for (const auto& [label, second] : cases) {
        SCOPED_TRACE(label);
        GoldenBytes out;
        out.byte(0);
        out.int32(2);
        writeGoldenProfile(out, sampleProfile("Ann"), {});
        second(out);
        // The end mark is appended so that only the bad counts inside the record can cause the
        // damage.
        out.byte(0x0A);
        const Decoded decoded = decode(out.bytes(), {});
        EXPECT_EQ(decoded.report.result, TAV::kDecodeDamaged);
        EXPECT_EQ(decoded.contents.profiles.size(), 1u);
    }
}

// A file whose layout does not match the save version it is read with.
TEST(SaveCodec, FallsBackToTheLayoutThatEndsOnTheEndMark) {
    // layoutKept is the save version whose layout the decoder should settle on.
    struct FallbackCase {
        const char* label;
        GoldenLayout written;
        SaveFormat readWith;
        int layoutKept;
    };
    const FallbackCase cases[] = {
        {"maxScore read as 65536", {true, false}, {TAV::kSaveVersionWithoutMaxScore, false}, TAV::kSaveVersionCurrent},
        {"no maxScore read as 65792",
         {false, false},
         {TAV::kSaveVersionCurrent, false},
         TAV::kSaveVersionWithoutMaxScore},
        {"in-app, maxScore read as 65536",
         {true, true},
         {TAV::kSaveVersionWithoutMaxScore, true},
         TAV::kSaveVersionCurrent},
        {"in-app, no maxScore read as 65792",
         {false, true},
         {TAV::kSaveVersionCurrent, true},
         TAV::kSaveVersionWithoutMaxScore},
    };
    for (const FallbackCase& fallback : cases) {
        SCOPED_TRACE(fallback.label);
        const auto golden = twoProfiles();
        // Read with the wrong version, the records do not end on the end mark, so the decoder must
        // try the other layout.
        const Decoded decoded = decode(goldenSave("Ann", golden, fallback.written), fallback.readWith);
        EXPECT_EQ(decoded.report.result, TAV::kDecodeWhole);
        EXPECT_TRUE(decoded.report.usedOtherLayout);
        EXPECT_EQ(decoded.report.layout.version, fallback.layoutKept);
        ASSERT_EQ(decoded.contents.profiles.size(), 2u);
        // Compared against the layout that was written, not the one that was asked for.
        expectMatchesGolden(*decoded.contents.profiles[0], golden[0], fallback.written);
        expectMatchesGolden(*decoded.contents.profiles[1], golden[1], fallback.written);
    }
}

}  // namespace
}  // namespace TAV::testing
