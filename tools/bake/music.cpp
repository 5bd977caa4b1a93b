// Rule-based composition. A piece is an intro, a theme, a bridge, the theme
// again and an outro over a repeating eight-bar progression: pad chords and
// a round bass throughout, an arpeggio from the theme on, and a melody that
// walks the scale and lands on chord tones on strong beats.
#include "tools/bake/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/bake/instruments.h"

namespace bake {

namespace {

using Scale = std::array<int, 7>;
// Semitone offsets from the tonic for degrees 0 to 6; pitchOf reduces any degree into this range
// and adds whole octaves.
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr int kBeatsPerBar = 4;
constexpr int kEighthsPerPhrase = 16;  // a phrase is two bars
// Used for both the intro and the outro, so a piece lasts 4 + 3 × 8 + 4 = 32 bars.
constexpr int kIntroBars = 4;
constexpr int kSectionBars = 8;
// Extra buffer length past the last bar, so notes and reverb still ringing there are not cut off
// before compose passes the loop length to foldLoop.
constexpr double kTailSeconds = 6.0;
constexpr double kMusicPeak = 0.85;

enum class Voice { Mallet, Piano, Bell, Flute };

struct Style {
    const char* name;
    double bpm;
    int tonic;  // MIDI pitch of the key's first degree, melody octave
    Scale scale;
    std::array<int, 8> progression;  // scale degree of each bar's chord
    Voice arpeggio;
    Voice lead;
    uint64_t seed;
};

constexpr std::array<Style, 3> kStyles{{
    {"music_1", 72.0, 65, kMajor, {0, 4, 5, 3, 0, 4, 3, 4}, Voice::Mallet, Voice::Bell, 0x9E3779B97F4A7C15ull},
    {"music_2", 66.0, 62, kDorian, {0, 6, 3, 0, 2, 6, 3, 4}, Voice::Piano, Voice::Flute, 0xC2B2AE3D27D4EB4Full},
    {"music_3", 80.0, 67, kMajor, {0, 2, 3, 4, 0, 5, 3, 4}, Voice::Piano, Voice::Bell, 0x165667B19E3779F9ull},
}};

// Rhythms of a two-bar phrase in eighths; each sums to kEighthsPerPhrase.
const std::vector<std::vector<int>> kRhythms{{4, 2, 2, 4, 4}, {2, 2, 4, 6, 2},    {6, 2, 4, 4},
                                             {4, 4, 8},       {3, 1, 4, 2, 2, 4}, {2, 2, 2, 2, 8}};
const std::vector<std::vector<int>> kSparseRhythms{{8, 8}, {6, 2, 8}, {4, 4, 8}, {12, 4}};

// An xorshift64 generator. A piece makes all its random choices from one instance, so the order of
// the draws decides the result.
class Random {
public:
    // Setting the low bit keeps the state non-zero; a zero state would stay zero forever.
    explicit Random(uint64_t seed) : state_(seed | 1) {}
    uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    int below(int limit) { return static_cast<int>(next() % static_cast<uint64_t>(limit)); }
    // The top 53 bits divided by 2^53 give a fraction in [0, 1), so results lie in [low, high).
    double between(double low, double high) { return low + (high - low) * (next() >> 11) / 9007199254740992.0; }

private:
    uint64_t state_;
};

class Composer {
public:
    // Members are initialised in declaration order, so buffer_ can use beat_ and bars_. For
    // music_1 at 72 bpm, beat_ is 0.833 s, and the buffer holds 32 × 4 × 0.833 + 6 ≈ 112.7 s.
    explicit Composer(const Style& style)
        : style_(style),
          beat_(60.0 / style.bpm),
          bars_(kIntroBars + 3 * kSectionBars + kIntroBars),
          random_(style.seed),
          buffer_(kMusicSampleRate, bars_ * kBeatsPerBar * beat_ + kTailSeconds) {}

    // Harmony draws its jitter from random_ before the melodies draw theirs, so reordering these
    // steps changes the melodies. The theme is composed once and played twice, so both statements
    // are identical.
    MusicPiece compose() {
        for (int bar = 0; bar < bars_; ++bar) {
            playHarmony(bar);
        }
        const std::vector<Note> theme = melody(kRhythms, 0, kIntroBars);
        const std::vector<Note> bridge = melody(kSparseRhythms, 5, kIntroBars + kSectionBars);
        playMelody(theme, kIntroBars);
        playMelody(bridge, kIntroBars + kSectionBars);
        playMelody(theme, kIntroBars + 2 * kSectionBars);
        buffer_.addReverb(0.28, 0.84);
        // The loop length in samples; for music_1 it is 106.67 s × 22050 = 2,352,000.
        buffer_.foldLoop(static_cast<size_t>(bars_ * kBeatsPerBar * beat_ * kMusicSampleRate));
        buffer_.normalise(kMusicPeak);
        return {style_.name, std::move(buffer_)};
    }

private:
    // Uses floor division for negative degrees. Degree -1 gives octave -1 and index 6, so with
    // music_1's tonic 65 in major it is 65 + 11 − 12 = 64.
    int pitchOf(int degree) const {
        const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
        return style_.tonic + style_.scale[degree - octave * 7] + 12 * octave;
    }

    int chordDegree(int bar) const { return style_.progression[bar % style_.progression.size()]; }

    // The chord's pitches (root, third, fifth) moved into [low, low + 12).
    std::vector<int> chordIn(int bar, int low) const {
        std::vector<int> pitches;
        for (const int step : {0, 2, 4}) {
            int pitch = pitchOf(chordDegree(bar) + step);
            while (pitch < low)
                pitch += 12;
            while (pitch >= low + 12)
                pitch -= 12;
            pitches.push_back(pitch);
        }
        // After sorting, front() is the lowest tone, which need not be the chord's first degree.
        // For music_1 bar 1 (degree 4) in [55, 67), the tones 72, 76, 79 fold to 60, 64, 55 and
        // sort to {55, 60, 64}.
        std::sort(pitches.begin(), pitches.end());
        return pitches;
    }

    double barStart(int bar) const { return bar * kBeatsPerBar * beat_; }

    void playHarmony(int bar) {
        const double start = barStart(bar);
        const double barLength = kBeatsPerBar * beat_;
        // Pads sit in [tonic − 10, tonic + 2) and last 96% of the bar. Each pad is panned left or
        // right by its pitch's parity.
        for (const int pitch : chordIn(bar, style_.tonic - 10)) {
            playPad(buffer_, {start, barLength * 0.96, static_cast<double>(pitch), 0.3, pitch % 2 ? 0.35 : -0.35});
        }
        // The lowest chord tone in [tonic − 27, tonic − 15), played on beat 1; the note on beat 3
        // is seven semitones above it.
        const int root = chordIn(bar, style_.tonic - 27).front();
        playBass(buffer_, {start, beat_ * 1.8, static_cast<double>(root), 0.55, 0.0});
        // Intro bars get only the pads and one bass note. The arpeggio starts at bar 4 and thins
        // over the last kIntroBars bars.
        const bool intro = bar < kIntroBars;
        if (!intro) {
            playBass(buffer_, {start + 2 * beat_, beat_ * 1.6, static_cast<double>(root + 7), 0.4, 0.0});
        }
        if (!intro) {
            playArpeggio(bar, bar >= bars_ - kIntroBars);
        }
    }

    // The patterns index five tones: three chord tones in [tonic − 5, tonic + 7) and the two
    // lowest from the octave above. Bars 12 to 19 use kBridge. Thinning drops the off-beat
    // eighths, leaving four notes a bar.
    void playArpeggio(int bar, bool thinning) {
        static constexpr std::array<int, 8> kTheme{0, 1, 2, 3, 4, 3, 2, 1};
        static constexpr std::array<int, 8> kBridge{0, 2, 1, 3, 2, 4, 3, 1};
        const bool bridge = bar >= kIntroBars + kSectionBars && bar < kIntroBars + 2 * kSectionBars;
        std::vector<int> tones = chordIn(bar, style_.tonic - 5);
        const std::vector<int> upper = chordIn(bar, style_.tonic + 7);
        tones.insert(tones.end(), upper.begin(), upper.begin() + 2);
        for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
            if (thinning && eighth % 2 == 1) {
                continue;
            }
            const int tone = tones[(bridge ? kBridge : kTheme)[eighth]];
            const double accent = eighth % 2 == 0 ? 0.42 : 0.3;
            // Adds small jitter to timing (±6 ms) and to velocity (±0.04); off-beats are softer.
            const Note note{barStart(bar) + eighth * beat_ / 2 + random_.between(-0.006, 0.006), beat_ * 0.45,
                            static_cast<double>(tone), accent + random_.between(-0.04, 0.04), 0.25};
            play(style_.arpeggio, note);
        }
    }

    // Four phrases (eight bars) of melody over the chords from `firstBar` on,
    // timed from that bar (the theme returns over the same chords later).
    std::vector<Note> melody(const std::vector<std::vector<int>>& rhythms, int firstDegree, int firstBar) {
        std::vector<Note> notes;
        int degree = firstDegree;
        // Each phrase picks its rhythm at random. eighth counts 0 to 15 within the phrase, so
        // eighth / 8 selects the phrase's first or second bar.
        for (int phrase = 0; phrase < 4; ++phrase) {
            const std::vector<int>& rhythm = rhythms[random_.below(static_cast<int>(rhythms.size()))];
            int eighth = 0;
            for (size_t i = 0; i < rhythm.size(); ++i) {
                const int bar = firstBar + phrase * 2 + eighth / 8;
                const bool last = i + 1 == rhythm.size();
                // A note on a bar's downbeat, and each phrase's last note, snap to a chord degree;
                // the fourth phrase's last note goes to a tonic degree. Other notes step one or
                // two degrees, with single steps twice as likely, clamped to [-1, 9].
                if (eighth % 8 == 0 || last) {
                    degree = nearestChordDegree(bar, degree, last && phrase == 3);
                } else {
                    static constexpr std::array<int, 6> kSteps{-2, -1, -1, 1, 1, 2};
                    degree = std::clamp(degree + kSteps[random_.below(6)], -1, 9);
                }
                // One note in ten rests, never the first or the last. Because of short-circuiting,
                // the draw is made only for middle notes.
                const bool rest = i > 0 && !last && random_.below(10) == 0;
                if (!rest) {
                    // Times are relative to firstBar, which playMelody adds. Phrase 1 at eighth 6
                    // starts (16 + 6) × beat / 2 = 11 beats in, and each note sounds for 90% of
                    // its length.
                    const double start = (phrase * kEighthsPerPhrase + eighth) * beat_ / 2;
                    notes.push_back({start, rhythm[i] * beat_ / 2 * 0.9, static_cast<double>(pitchOf(degree)),
                                     0.5 + random_.between(-0.05, 0.05), -0.1});
                }
                eighth += rhythm[i];
            }
        }
        return notes;
    }

    // Scans degrees -1 to 9 for the nearest one that fits; the strict < keeps the lower candidate
    // on a tie. With toTonic, only 0 and 7 fit, since -1 % 7 is -1. For root 4 and degree 3, it
    // picks 4 (distance 1) over 1 (distance 2).
    int nearestChordDegree(int bar, int degree, bool toTonic) const {
        const int root = chordDegree(bar);
        int best = degree;
        int bestDistance = 99;
        for (int candidate = -1; candidate <= 9; ++candidate) {
            const int relative = ((candidate - root) % 7 + 7) % 7;
            const bool fits = toTonic ? candidate % 7 == 0 : relative == 0 || relative == 2 || relative == 4;
            if (fits && std::abs(candidate - degree) < bestDistance) {
                best = candidate;
                bestDistance = std::abs(candidate - degree);
            }
        }
        return best;
    }

    void playMelody(const std::vector<Note>& notes, int firstBar) {
        // The note is taken by value, so shifting it to absolute time leaves the stored theme
        // unchanged for its second playing.
        for (Note note : notes) {
            note.start += barStart(firstBar);
            play(style_.lead, note);
        }
    }

    void play(Voice voice, const Note& note) {
        switch (voice) {
            case Voice::Mallet:
                playMallet(buffer_, note);
                break;
            case Voice::Piano:
                playPiano(buffer_, note);
                break;
            case Voice::Bell:
                playBell(buffer_, {note.start, note.duration, note.pitch, note.velocity * 0.6, note.pan});
                break;
            case Voice::Flute:
                playFlute(buffer_, note);
                break;
        }
    }

    const Style& style_;
    double beat_;
    int bars_;
    Random random_;
    AudioBuffer buffer_;
};

}  // namespace

int musicPieceCount() {
    return static_cast<int>(kStyles.size());
}

MusicPiece composeMusicPiece(int index) {
    // index must be below musicPieceCount(), since std::array's [] does no range check. Each call
    // uses a fresh Composer with the style's fixed seed, so the same index always gives the same
    // piece.
    return Composer(kStyles[index]).compose();
}

}  // namespace bake
