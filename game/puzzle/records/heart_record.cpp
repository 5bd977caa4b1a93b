// Hearts: taking one for a lost level, refilling them over wall-clock time,
// and their XML ("health") and binary forms.
#include "game/puzzle/records/heart_record.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "engine/resources/xml_values.h"

namespace game {

using namespace TAV;

namespace {

// A queue entry is at least its 64-bit time.
constexpr size_t kQueueEntryBytes = 8;

// Times come from the save file; arithmetic on them must not overflow.
int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // Overflow needs both operands to have the same sign, so b's sign picks the bound. For
    // example, max + 1 stays max.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

template <typename Number>
Number parseNumber(pugi::xml_attribute attribute) {
    // The value stays zero unless from_chars parses a number at the start of the text. Any text
    // after the number is ignored, so "12.5s" gives 12.5.
    const std::string_view text = readText(attribute);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : Number{};
}

}  // namespace

bool HeartRecord::take(int32_t maximum, int64_t now) {
    // With no heart left, nothing changes.
    if (count == 0) {
        return false;
    }
    --count;
    // The first missing heart counts from now, and each later one from the previous entry plus
    // refillSeconds, so refills run one after another. For example, with refillSeconds 600, a take
    // at 1000 queues 1000 (due 1600), and another at 1100 queues 1600 (due 2200).
    queue.push_back(queue.empty() ? now : saturatingAdd(queue.back(), refillSeconds));
    refresh(maximum, now);
    return true;
}

bool HeartRecord::gain(int32_t maximum, int64_t now) {
    if (count >= maximum) {
        return false;
    }
    ++count;
    // A heart gained this way is no longer missing, so the oldest pending refill is dropped.
    if (!queue.empty()) {
        queue.pop_front();
    }
    refresh(maximum, now);
    return true;
}

// Due hearts are granted in a loop rather than by recursion: a long queue
// from the file must not exhaust the stack. Each pass takes one queue entry.
bool HeartRecord::refresh(int32_t maximum, int64_t now) {
    while (true) {
        // At the maximum, the refill state is cleared and false is returned. The queue itself is
        // left as it is.
        if (count >= maximum) {
            refilling = 0;
            countdown = 0.0;
            return false;
        }
        if (queue.empty()) {
            // Below the maximum with an empty queue, the stored flag is returned unchanged.
            return refilling != 0;
        }
        const int64_t due = saturatingAdd(queue.front(), refillSeconds);
        if (now < due) {
            refilling = 1;
            // For example, front 1000, refillSeconds 600 and now 1300 give a countdown of 300.
            countdown = static_cast<double>(due) - static_cast<double>(now);
            return true;
        }
        // This heart is due. For example, count 3, maximum 5, queue {1000,1600}, refillSeconds 600
        // and now 2300 grant both hearts and end at the maximum.
        ++count;
        queue.pop_front();
    }
}

void HeartRecord::readXml(pugi::xml_node element) {
    // A missing attribute reads as false or 0. The queue is untouched here, because readQueueXml
    // carries it.
    refilling = readBool(element.attribute("increment"), false) ? 1 : 0;
    count = readInt(element.attribute("count"), 0);
    countdown = parseNumber<double>(element.attribute("countdown"));
    refillSeconds = parseNumber<int64_t>(element.attribute("time_refill_heart"));
}

void HeartRecord::writeXml(pugi::xml_node element) const {
    element.append_attribute("increment").set_value(refilling != 0);
    element.append_attribute("count").set_value(count);
    element.append_attribute("countdown").set_value(countdown);
    element.append_attribute("time_refill_heart").set_value(static_cast<long long>(refillSeconds));
}

void HeartRecord::readQueueXml(pugi::xml_node element) {
    // The queue is replaced. A "refill" without a parsable "time" becomes 0.
    queue.clear();
    for (pugi::xml_node refill : element.children("refill")) {
        queue.push_back(parseNumber<int64_t>(refill.attribute("time")));
    }
}

void HeartRecord::writeQueueXml(pugi::xml_node element) const {
    // The entries are written front first, so readQueueXml restores the same order.
    for (int64_t time : queue) {
        element.append_child("refill").append_attribute("time").set_value(static_cast<long long>(time));
    }
}

bool HeartRecord::readRecord(SaveReader& reader) {
    // The single reads go unchecked. reader.failed() at the end reports any of them, and this
    // order must match writeRecord.
    reader.readByte(refilling);
    reader.readInt32(count);
    reader.readDouble(countdown);
    reader.readInt64(refillSeconds);
    int32_t queueLength = 0;
    // Each queue entry is at least 8 bytes. A false return ends the read.
    if (!reader.readCount(queueLength, kQueueEntryBytes, "the heart queue")) {
        return false;
    }
    queue.assign(static_cast<size_t>(queueLength), 0);
    for (int64_t& time : queue) {
        reader.readInt64(time);
    }
    return !reader.failed();
}

void HeartRecord::writeRecord(SaveWriter& writer) const {
    // This is the layout readRecord expects, with the queue length as int32 before its times.
    writer.writeByte(refilling);
    writer.writeInt32(count);
    writer.writeDouble(countdown);
    writer.writeInt64(refillSeconds);
    writer.writeInt32(static_cast<int32_t>(queue.size()));
    for (int64_t time : queue) {
        writer.writeInt64(time);
    }
}

}  // namespace game
