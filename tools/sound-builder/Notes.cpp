/*
 * Parses one word of a melody into a Note. A word holds pitches joined by '+', 'r' for a rest or
 * 'x' for a hit, optionally followed by ':beats' and then '*times'. Pitches become key numbers on
 * which A4 is 69, and KeyFrequency turns a key number into hertz from A4 = 440 Hz. On failure a
 * message quoting the word is written to `message`.
 */
#include "tools/sound-builder/Notes.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kKeyA4 = 69;
constexpr double kFrequencyA4 = 440;
constexpr int kSemitonesPerOctave = 12;
constexpr int kLowestOctave = 0;
constexpr int kHighestOctave = 8;
constexpr double kMostNoteBeats = 64;
constexpr int kMostTimes = 64;

// Semitones of the letters A-G above the octave's C.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

bool ParsePitch(const std::string& text, int& key) {
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
        return false;
    // The table is indexed from 'A', so 'C' gives 0 and 'B' gives 11.
    int semitone = kLetterSemitones[text[0] - 'A'];
    size_t pos = 1;
    // The size check above guarantees that text[1] exists.
    if (text[pos] == '#' || text[pos] == 'b')
        semitone += text[pos++] == '#' ? 1 : -1;
    // Exactly one character, a digit from 0 to 8, must remain after the letter and the accidental.
    if (pos + 1 != text.size() || text[pos] < '0' + kLowestOctave || text[pos] > '0' + kHighestOctave)
        return false;
    const int octave = text[pos] - '0';
    // C4 is 5 * 12 + 0 = 60 and A4 is 5 * 12 + 9 = 69; a flat can reach one below the octave's C,
    // so Cb0 is 11.
    key = (octave + 1) * kSemitonesPerOctave + semitone;
    return true;
}

bool ParseBeats(const std::string& text, double& beats) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // !(value > 0) rejects NaN as well as zero and negatives; any trailing text leaves `end` off
    // the terminator.
    if (text.empty() || *end != '\0' || !(value > 0) || value > kMostNoteBeats)
        return false;
    beats = value;
    return true;
}

bool ParseTimes(const std::string& text, int& times) {
    // At most two digits keeps atoi in range; "00" passes this check and then fails the range
    // test.
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    times = std::atoi(text.c_str());
    return times >= 1 && times <= kMostTimes;
}

}  // namespace

bool ParseNote(const std::string& word, double usualBeats, Note& note, std::string* message) {
    // The note is reset first, and its length defaults to `usualBeats` unless a ':' part overrides
    // it.
    note = Note{};
    note.beats = usualBeats;
    // The '*' part is split off first, so ':' must come before it, as in "C4:2*3". Without a star,
    // substr(0, npos) keeps the whole word.
    const size_t star = word.find('*');
    if (star != std::string::npos && !ParseTimes(word.substr(star + 1), note.times)) {
        *message = "'" + word + "': the count after '*' must be a whole number from 1 to 64";
        return false;
    }
    const std::string played = word.substr(0, star);
    const size_t colon = played.find(':');
    const std::string sound = played.substr(0, colon);
    if (colon != std::string::npos && !ParseBeats(played.substr(colon + 1), note.beats)) {
        *message = "'" + word + "': the length after ':' must be a number of beats above 0 and at most 64";
        return false;
    }
    // The suffixes are stripped before this, so "r:2" is a rest of two beats.
    if (sound == "r")
        return true;
    if (sound == "x") {
        note.hit = true;
        return true;
    }
    for (size_t start = 0;;) {
        const size_t plus = sound.find('+', start);
        int key = 0;
        // With no '+' left, plus - start is huge and substr takes the rest. An empty piece, as in
        // "C4+", fails ParsePitch.
        if (!ParsePitch(sound.substr(start, plus - start), key)) {
            *message = "'" + word + "' is no note: write a pitch A-G, maybe # or b, and an octave 0-8 (C4, F#3, "
                       "Bb2), pitches joined by +, r for a rest or x for a hit";
            return false;
        }
        note.keys.push_back(key);
        if (plus == std::string::npos)
            return true;
        start = plus + 1;
    }
}

double KeyFrequency(int key) {
    // Key 81 gives 440 * 2^(12 / 12) = 880 Hz.
    return kFrequencyA4 * std::pow(2.0, static_cast<double>(key - kKeyA4) / kSemitonesPerOctave);
}
