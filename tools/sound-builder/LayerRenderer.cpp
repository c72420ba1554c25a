/*
 * Renders one layer of a sound into a buffer of doubles. RenderLayer zeroes the buffer and adds
 * each strike as an oscillator or noise sample, shaped by an attack-decay-sustain-release
 * envelope. It then applies tremolo, a high-pass filter, a low-pass filter and the layer's volume,
 * in that order. LayerFrames gives the buffer length that holds every strike through its release.
 * One NoiseSource, seeded once per call, is shared by all strikes, so equal seeds give equal
 * output.
 */
#include "tools/sound-builder/LayerRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound-builder/Oscillator.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kOctave = 12;
// Each filter is two one-pole stages, so it cuts 12 dB an octave.
constexpr int kFilterStages = 2;

// The start is rounded to the nearest frame: 0.5 s at 44100 Hz is frame 22050.
size_t FirstFrame(const Strike& strike, int rate) { return static_cast<size_t>(std::lround(strike.start * rate)); }

size_t StrikeFrames(const Strike& strike, const Envelope& envelope, int rate) {
    // Covers the held gate plus the release tail, rounded up: a gate of 0.2 s and a release of 0.1
    // s at 1000 Hz give 300 frames.
    return static_cast<size_t>(std::ceil((strike.gate + envelope.release) * rate));
}

// The level before the strike is let go, `t` seconds after its start.
double HeldLevel(const Envelope& e, double t) {
    if (t < e.attack)
        return t / e.attack;
    const double intoDecay = t - e.attack;
    if (intoDecay < e.decay) {
        const double left = 1 - intoDecay / e.decay;
        // The decay falls quadratically from 1 to the sustain level: halfway through with sustain
        // 0.5, left is 0.5 and the level is 0.5 + 0.5 * 0.25 = 0.625.
        return e.sustain + (1 - e.sustain) * left * left;
    }
    return e.sustain;
}

double EnvelopeLevel(const Envelope& e, double gate, double t) {
    if (t < gate)
        return HeldLevel(e, t);
    if (t >= gate + e.release)
        return 0;
    // The release falls linearly from whatever level the gate reached, so a strike let go during
    // its attack fades from below 1.
    return HeldLevel(e, gate) * (1 - (t - gate) / e.release);
}

void AddStrike(const Layer& layer, const Strike& strike, int rate, NoiseSource& noise, std::vector<double>& out) {
    const size_t first = FirstFrame(strike, rate);
    // Clamped to the room left in the buffer; a strike starting at or past the end adds no frames.
    const size_t count = std::min(StrikeFrames(strike, layer.envelope, rate), out.size() - std::min(first, out.size()));
    const bool pitchMoves = layer.bend != 0 || layer.vibratoDepth != 0;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double value;
        if (layer.wave == Waveform::kNoise) {
            value = noise.Next();
        } else {
            double frequency = strike.frequency;
            if (pitchMoves) {
                // The bend glides linearly over the gate and then holds, and the vibrato adds a
                // sine swing, both in semitones.
                const double semitones = layer.bend * std::min(t / strike.gate, 1.0) +
                                         layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t);
                // A bend of 12 semitones at the end of the gate doubles the frequency.
                frequency *= std::exp2(semitones / kOctave);
            }
            const double step = frequency / rate;
            value = WaveSample(layer.wave, phase, step);
            phase += step;
            // Phase counts cycles and is kept in [0, 1); it advances sample by sample, so the
            // waveform stays continuous while the pitch moves.
            phase -= std::floor(phase);
        }
        out[first + i] += value * EnvelopeLevel(layer.envelope, strike.gate, t);
    }
}

void Tremolo(const Layer& layer, int rate, std::vector<double>& samples) {
    if (layer.tremoloDepth == 0)
        return;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The raised cosine starts at 0 and swings between 0 and 1, so the gain moves between 1
        // and 1 - depth.
        const double swing = 0.5 * (1 - std::cos(kTwoPi * layer.tremoloRate * static_cast<double>(i) / rate));
        samples[i] *= 1 - layer.tremoloDepth * swing;
    }
}

// Low-pass when `keepLow`, else what the low-pass takes away.
void Filter(double cutoff, bool keepLow, int rate, std::vector<double>& samples) {
    if (cutoff <= 0)
        return;
    // The one-pole coefficient: on each sample the running low value moves toward the input by
    // this share. Higher cutoffs give a larger share.
    const double share = 1 - std::exp(-kTwoPi * cutoff / rate);
    for (int stage = 0; stage < kFilterStages; ++stage) {
        // Each stage starts from silence and filters the previous stage's output.
        double low = 0;
        for (double& sample : samples) {
            low += share * (sample - low);
            // The high-pass keeps the input minus its low-passed part.
            sample = keepLow ? low : sample - low;
        }
    }
}

}  // namespace

size_t LayerFrames(const Layer& layer, int rate) {
    size_t frames = 0;
    for (const Strike& strike : layer.strikes)
        frames = std::max(frames, FirstFrame(strike, rate) + StrikeFrames(strike, layer.envelope, rate));
    return frames;
}

void RenderLayer(const Layer& layer, int rate, uint32_t seed, std::vector<double>& samples) {
    std::fill(samples.begin(), samples.end(), 0.0);
    NoiseSource noise(seed);
    for (const Strike& strike : layer.strikes)
        AddStrike(layer, strike, rate, noise, samples);
    Tremolo(layer, rate, samples);
    // The high-pass runs before the low-pass. A cutoff of 0 or less switches that filter off.
    Filter(layer.highPass, false, rate, samples);
    Filter(layer.lowPass, true, rate, samples);
    for (double& sample : samples)
        sample *= layer.volume;
}
