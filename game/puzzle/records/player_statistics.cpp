// The statistics record ("statisctic" in XML) and its updates.
#include "game/puzzle/records/player_statistics.h"

#include <algorithm>

#include "engine/resources/xml_values.h"

namespace game {

using namespace TAV;

namespace {

// A streak either grows by one or drops to 0, and the record only ever rises: with streak 3 and
// longest 5, a growing call gives 4 and 5, a breaking one 0 and 5.
void growStreak(bool grows, uint32_t& streak, uint32_t& longest) {
    streak = grows ? streak + 1 : 0;
    longest = std::max(longest, streak);
}

}  // namespace

void PlayerStatistics::readXml(pugi::xml_node element) {
    health = readInt(element.attribute("health"), 0);
    score = readUnsigned(element.attribute("score"), 0);
    // Read after score so that it can serve as the fallback: an element with no max_score
    // attribute gets the score it holds as its best.
    maxScore = readUnsigned(element.attribute("max_score"), score);
    hintUse = readUnsigned(element.attribute("hint_use"), 0);
    withoutHintMax = readUnsigned(element.attribute("without_hint_max"), 0);
    withoutHint = readUnsigned(element.attribute("without_hint"), 0);
    withoutErrorMax = readUnsigned(element.attribute("without_error_max"), 0);
    withoutError = readUnsigned(element.attribute("without_error"), 0);
    badLevelMax = readUnsigned(element.attribute("bad_level_max"), 0);
    badLevel = readUnsigned(element.attribute("bad_level"), 0);
    minLevelTime = readFloat(element.attribute("min_level_time"), 0.0f);
}

// Each call appends fresh attributes under the same names readXml looks up, so the element is
// expected to carry none of them yet.
void PlayerStatistics::writeXml(pugi::xml_node element) const {
    element.append_attribute("health").set_value(health);
    element.append_attribute("score").set_value(score);
    element.append_attribute("max_score").set_value(maxScore);
    element.append_attribute("hint_use").set_value(hintUse);
    element.append_attribute("without_hint_max").set_value(withoutHintMax);
    element.append_attribute("without_hint").set_value(withoutHint);
    element.append_attribute("without_error_max").set_value(withoutErrorMax);
    element.append_attribute("without_error").set_value(withoutError);
    element.append_attribute("bad_level_max").set_value(badLevelMax);
    element.append_attribute("bad_level").set_value(badLevel);
    element.append_attribute("min_level_time").set_value(minLevelTime);
}

// The fields are read in the same order writeRecord writes them: health, the eight counters, the
// fastest time, and maxScore last, so a format without it can stop early.
bool PlayerStatistics::readRecord(SaveReader& reader) {
    reader.readInt32(health);
    for (uint32_t* field :
         {&score, &hintUse, &withoutHintMax, &withoutHint, &withoutErrorMax, &withoutError, &badLevelMax, &badLevel}) {
        reader.readUint32(*field);
    }
    reader.readFloat(minLevelTime);
    // Here the result is that of the last read; the older format instead reports whether any read
    // failed.
    if (reader.format().hasMaxScore()) {
        return reader.readUint32(maxScore);
    }
    // Formats without a stored best score take the current score as the best, as readXml does.
    maxScore = score;
    return !reader.failed();
}

void PlayerStatistics::writeRecord(SaveWriter& writer) const {
    writer.writeInt32(health);
    for (uint32_t field :
         {score, hintUse, withoutHintMax, withoutHint, withoutErrorMax, withoutError, badLevelMax, badLevel}) {
        writer.writeUint32(field);
    }
    writer.writeFloat(minLevelTime);
    if (writer.format().hasMaxScore()) {
        writer.writeUint32(maxScore);
    }
}

// A win keeps each streak alive only if it had no hints or no errors, and it breaks the run of
// lost levels. For example, a win with one error and no hints raises withoutHint and zeroes
// withoutError.
void PlayerStatistics::recordWin(int errors, int hintsUsed, uint32_t reward, float seconds) {
    growStreak(hintsUsed == 0, withoutHint, withoutHintMax);
    growStreak(errors == 0, withoutError, withoutErrorMax);
    badLevel = 0;
    score += reward;
    maxScore = std::max(maxScore, score);
    // 0 is a new profile's "no win yet", not a time: the first win sets it.
    minLevelTime = minLevelTime > 0.0f ? std::min(minLevelTime, seconds) : seconds;
}

// A loss lengthens the run of lost levels and ends both clean streaks, whatever the level held.
void PlayerStatistics::recordLoss() {
    growStreak(true, badLevel, badLevelMax);
    withoutHint = 0;
    withoutError = 0;
}

}  // namespace game
