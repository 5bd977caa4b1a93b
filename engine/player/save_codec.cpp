// Decoding and encoding of "players.save", with the layout fallback.
#include "engine/player/save_codec.h"

#include "engine/player/save_reader.h"
#include "engine/player/save_writer.h"
#include "engine/runtime/utf.h"

namespace TAV {

namespace {

// The smallest profile record: name length, two volumes, two flags, item count.
constexpr size_t kMinimumRecordBytes = 18;

// How well one layout fits the file; a higher fit wins.
enum class Fit : int {
    Damaged = 0,        // a record broke, or the end mark is missing
    MarkBeforeEnd = 1,  // the end mark follows the records, older bytes after it
    MarkAtEnd = 2       // the end mark is the file's last byte
};

struct Attempt {
    SaveContents contents;
    Fit fit = Fit::Damaged;
    std::string damage;
};

void readHeader(SaveReader& reader, SaveContents& contents) {
    bool hasCurrent = false;
    std::string currentBytes;
    if (reader.readBool(hasCurrent) && hasCurrent && reader.readString(currentBytes)) {
        contents.currentName = utf8ToUtf16(currentBytes);
    }
}

void readProfiles(SaveReader& reader, const PlayerFactory& makePlayer, Attempt& attempt) {
    int32_t profileCount = 0;
    if (!reader.readCount(profileCount, kMinimumRecordBytes, "the profile list")) {
        return;
    }
    for (int32_t i = 0; i < profileCount; ++i) {
        std::unique_ptr<gPlayer> profile = makePlayer();
        if (!profile->readRecord(reader) || reader.failed()) {
            reader.fail("profile " + std::to_string(i + 1) + " of " + std::to_string(profileCount) + " is broken");
            return;
        }
        attempt.contents.profiles.push_back(std::move(profile));
    }
}

Fit readEndMark(SaveReader& reader) {
    uint8_t mark = 0;
    if (!reader.readByte(mark)) {
        return Fit::Damaged;
    }
    if (mark != kSaveEndMark) {
        reader.fail("no end mark after the last profile");
        return Fit::Damaged;
    }
    return reader.remaining() == 0 ? Fit::MarkAtEnd : Fit::MarkBeforeEnd;
}

Attempt attemptLayout(std::span<const uint8_t> bytes, const SaveFormat& layout, const PlayerFactory& makePlayer) {
    Attempt attempt;
    SaveReader reader(bytes, layout);
    readHeader(reader, attempt.contents);
    readProfiles(reader, makePlayer, attempt);
    attempt.fit = readEndMark(reader);
    attempt.damage = reader.failure();
    return attempt;
}

// The other layout is kept only when it fits the file better; when neither
// fits, the save version's own reading is the one to trust.
bool otherIsBetter(const Attempt& asked, const Attempt& other) {
    return other.fit > asked.fit;
}

}  // namespace

DecodeReport decodeSave(std::span<const uint8_t> bytes, const SaveFormat& format, const PlayerFactory& makePlayer,
                        SaveContents& contents) {
    DecodeReport report;
    report.layout = format;
    Attempt chosen = attemptLayout(bytes, format, makePlayer);
    if (chosen.fit != Fit::MarkAtEnd) {
        Attempt other = attemptLayout(bytes, format.otherVersion(), makePlayer);
        if (otherIsBetter(chosen, other)) {
            chosen = std::move(other);
            report.layout = format.otherVersion();
            report.usedOtherLayout = true;
        }
    }
    if (chosen.fit == Fit::Damaged) {
        report.result = kDecodeDamaged;
        report.damage = chosen.damage;
    }
    contents = std::move(chosen.contents);
    return report;
}

std::vector<uint8_t> encodeSave(const std::optional<std::u16string>& currentName,
                                const std::vector<std::unique_ptr<gPlayer>>& profiles, const SaveFormat& format) {
    SaveWriter writer(format);
    writer.writeBool(currentName.has_value());
    if (currentName) {
        writer.writeString(utf16ToUtf8(*currentName));
    }
    writer.writeInt32(static_cast<int32_t>(profiles.size()));
    for (const auto& profile : profiles) {
        profile->writeRecord(writer);
    }
    writer.writeByte(kSaveEndMark);
    return writer.takeBytes();
}

}  // namespace TAV
