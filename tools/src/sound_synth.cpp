/*
 * Builds sound effects by adding simple voices (sines, bells, mallet notes, filtered noise, sung
 * vowels) into a buffer of samples. A recipe function allocates a silent Track of fixed length,
 * then adds sounds at start times given in seconds, so overlapping ones mix. synthesize finds the
 * recipe by name, runs it and scales the result to a peak of 0.8, so the amplitudes inside a
 * recipe only set relative levels.
 */
#include "sound_synth.h"

#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace lumika::assets {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;

using Track = std::vector<double>;

Track silence(double seconds) {
    return Track(static_cast<size_t>(seconds * kRate), 0.0);
}

size_t at(double seconds) {
    return static_cast<size_t>(seconds * kRate);
}

// A fixed-seed generator, so the noise of every run is the same.
class Noise {
public:
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits give 0 to 16777215; dividing by 2^23 and subtracting 1 maps them to [-1,
        // 1).
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t state_ = 0x1234567u;
};

// A sine with short linear edges, so it starts and ends without a click.
void tone(Track& t, double start, double length, double freq, double amp, double edge = 0.005) {
    const size_t from = at(start);
    const size_t count = at(length);
    for (size_t i = 0; i < count && from + i < t.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        // The smallest ramp wins: with an edge of 0.005 the gain climbs to 1 over the first 5 ms
        // and falls over the last 5 ms. A zero edge would give 0 / 0 at the first sample.
        const double env = std::min({1.0, s / edge, (length - s) / edge});
        t[from + i] += amp * env * std::sin(2 * kPi * freq * s);
    }
}

// A struck bell: inharmonic partials, the higher ones dying faster.
void bell(Track& t, double start, double freq, double amp, double decay) {
    static constexpr double ratios[] = {1.0, 2.0, 2.76, 5.40, 8.93};
    static constexpr double weights[] = {1.0, 0.45, 0.55, 0.22, 0.1};
    const size_t from = at(start);
    // There is no length argument: the note rings to the end of the track, so the track's length
    // decides where the tail is cut.
    for (size_t i = from; i < t.size(); ++i) {
        const double s = static_cast<double>(i - from) / kRate;
        double v = 0;
        for (int p = 0; p < 5; ++p) {
            v += weights[p] * std::exp(-s * (1 + p) / decay) *
                 std::sin(2 * kPi * freq * ratios[p] * s);
        }
        t[i] += amp * std::min(1.0, s / 0.002) * v;
    }
}

// A mallet note: fundamental and a soft octave, decaying.
void mallet(Track& t, double start, double freq, double amp, double decay) {
    const size_t from = at(start);
    for (size_t i = from; i < t.size(); ++i) {
        const double s = static_cast<double>(i - from) / kRate;
        const double env = std::min(1.0, s / 0.004) * std::exp(-s / decay);
        // The upper partial sits at four times the fundamental and takes both decays, so it fades
        // about 4.3 times as fast (1 + 1 / 0.3).
        t[i] += amp * env *
                (std::sin(2 * kPi * freq * s) +
                 0.3 * std::sin(2 * kPi * 4 * freq * s) * std::exp(-s / (decay * 0.3)));
    }
}

// Noise shaped by a one-pole band (high-pass at `low`, low-pass at `high`) and an envelope.
void noiseBurst(Track& t, double start, double length, double low, double high,
                const std::function<double(double)>& envelope, double amp) {
    // A fresh generator per burst means that every burst draws the same noise sequence.
    Noise noise;
    const double a = std::exp(-2 * kPi * high / kRate);
    const double b = std::exp(-2 * kPi * low / kRate);
    double lp = 0, slow = 0;
    const size_t from = at(start);
    for (size_t i = 0; i < at(length) && from + i < t.size(); ++i) {
        const double n = noise.next();
        // lp smooths away what lies above `high`; slow smooths lp again at `low`, and subtracting
        // it removes what lies below.
        lp = (1 - a) * n + a * lp;
        slow = (1 - b) * lp + b * slow;
        // The envelope receives the elapsed fraction of the burst, from 0 to just under 1, not
        // seconds.
        t[from + i] += amp * envelope(static_cast<double>(i) / kRate / length) * (lp - slow);
    }
}

// A sung vowel: harmonics of each note weighted by the vowel's formants, a few slightly detuned
// voices per note and a gentle vibrato, so that it sounds like a small choir.
void choir(Track& t, double start, double length, const std::vector<double>& notes,
           const std::vector<double>& formants, double stagger) {
    for (size_t n = 0; n < notes.size(); ++n) {
        const double noteStart = start + stagger * static_cast<double>(n);
        // Later notes are shortened by their delay, so all end together: with stagger 0.12 and
        // length 2.2 the fourth starts at 0.36 and lasts 1.84. This must stay positive, since at()
        // converts it to an unsigned count.
        const double noteLength = length - stagger * static_cast<double>(n);
        for (double detune : {-0.004, 0.0, 0.0035}) {
            const double f0 = notes[n] * (1 + detune);
            const double vibratoRate = 5.2 + 40 * detune;
            for (int k = 1; f0 * k < 4000; ++k) {
                double w = 0.02;
                for (size_t f = 0; f < formants.size(); ++f) {
                    const double d =
                        (f0 * k - formants[f]) / (90.0 + 40.0 * static_cast<double>(f));
                    // A harmonic close to formant f gains up to 1 / (1 + f), within a width of 90
                    // Hz for the first formant and 40 Hz more for each later one. The 0.02 floor
                    // keeps the other harmonics faintly present.
                    w += std::exp(-d * d) / (1.0 + static_cast<double>(f));
                }
                w /= k;
                const size_t from = at(noteStart);
                double phase = 0;
                for (size_t i = 0; i < at(noteLength) && from + i < t.size(); ++i) {
                    const double s = static_cast<double>(i) / kRate;
                    const double env = std::min({1.0, s / 0.35, (noteLength - s) / 0.6});
                    const double f = f0 * k * (1 + 0.006 * std::sin(2 * kPi * vibratoRate * s));
                    // The phase is summed step by step because the vibrato moves the frequency;
                    // sin(2 * pi * f * s) with a changing f would swing further off pitch as s
                    // grows.
                    phase += 2 * kPi * f / kRate;
                    t[from + i] += 0.1 * w * std::max(0.0, env) * std::sin(phase);
                }
            }
        }
    }
}

void normalise(Track& t, double peak) {
    double m = 0;
    for (double v : t) {
        m = std::max(m, std::abs(v));
    }
    // A silent or empty track has m = 0 and is left alone, which avoids dividing by zero.
    if (m > 0) {
        for (double& v : t) {
            v *= peak / m;
        }
    }
}

Track timeSignal() {
    // Three short pips one second apart, then the long tone that begins on the hour.
    Track t = silence(4.1);
    for (int i = 0; i < 3; ++i) {
        tone(t, i, 0.12, 880, 0.6);
    }
    tone(t, 3.0, 1.0, 1760, 0.6, 0.01);
    return t;
}

Track smallBell() {
    Track t = silence(1.1);
    bell(t, 0.0, 1568, 0.5, 0.35);
    return t;
}

Track alarmRing() {
    // Two bursts of a hammer beating between two bells.
    Track t = silence(2.0);
    for (double burst : {0.0, 1.0}) {
        // Strikes come 50 ms apart, the last at 0.75 s, so the first burst can ring out before the
        // second starts at 1.0 s.
        for (int i = 0; i < 16; ++i) {
            bell(t, burst + i * 0.05, i % 2 == 0 ? 2093 : 2349, 0.25, 0.05);
        }
    }
    return t;
}

Track jingle() {
    Track t = silence(1.6);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) {
        mallet(t, i * 0.14, notes[i], 0.4, i == 3 ? 0.5 : 0.25);
    }
    mallet(t, 0.56, 1318.5, 0.2, 0.5);
    mallet(t, 0.56, 1568.0, 0.2, 0.5);
    return t;
}

Track mouseChirp() {
    // Two quick rising squeaks.
    Track t = silence(0.32);
    for (double start : {0.0, 0.15}) {
        double phase = 0;
        const double length = 0.09;
        for (size_t i = 0; i < at(length); ++i) {
            const double s = static_cast<double>(i) / kRate;
            const double f = 3000 + 2200 * (s / length);
            phase += 2 * kPi * f / kRate;
            const double env = std::sin(kPi * s / length);
            // This write has no bounds check: the second squeak ends at 0.15 + 0.09 = 0.24 s,
            // inside the 0.32 s track, and changed times must keep to that.
            t[at(start) + i] += 0.5 * env * std::sin(phase);
        }
    }
    return t;
}

Track cardSwish() {
    Track t = silence(0.18);
    // The exponent moves the peak forward: x^0.6 reaches 0.5 at x = 0.315, so the swish is loudest
    // after about 57 ms.
    noiseBurst(
        t, 0.0, 0.18, 900, 6000, [](double x) { return std::sin(kPi * std::pow(x, 0.6)); }, 1.0);
    return t;
}

Track cardDown() {
    Track t = silence(0.22);
    noiseBurst(
        t, 0.0, 0.05, 300, 4000, [](double x) { return std::exp(-6 * x); }, 1.0);
    const size_t n = at(0.12);
    for (size_t i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) / kRate;
        t[i] += 0.5 * std::exp(-s / 0.025) * std::sin(2 * kPi * 140 * s);
    }
    return t;
}

Track softChime() {
    Track t = silence(1.1);
    bell(t, 0.0, 1318.5, 0.3, 0.45);
    bell(t, 0.12, 1975.5, 0.22, 0.4);
    return t;
}

Track cardSnap() {
    Track t = silence(0.14);
    noiseBurst(
        t, 0.0, 0.02, 2000, 9000, [](double x) { return 1 - x; }, 1.2);
    tone(t, 0.0, 0.05, 1900, 0.25, 0.002);
    return t;
}

Track chorusRise() {
    Track t = silence(2.2);
    choir(t, 0.0, 2.2, {261.6, 329.6, 392.0, 523.3}, {800, 1150, 2900}, 0.12);
    return t;
}

Track chorusGlow() {
    Track t = silence(2.2);
    choir(t, 0.0, 2.2, {349.2, 440.0, 523.3, 698.5}, {500, 900, 2800}, 0.0);
    return t;
}

} // namespace

std::vector<double> synthesize(const std::string& recipe) {
    // The table is built on the first call and reused afterwards; only the chosen recipe is run.
    static const std::map<std::string, std::function<Track()>> recipes = {
        {"time-signal", timeSignal}, {"small-bell", smallBell},   {"alarm-ring", alarmRing},
        {"jingle", jingle},          {"mouse-chirp", mouseChirp}, {"card-swish", cardSwish},
        {"card-down", cardDown},     {"soft-chime", softChime},   {"card-snap", cardSnap},
        {"chorus-rise", chorusRise}, {"chorus-glow", chorusGlow},
    };
    const auto found = recipes.find(recipe);
    if (found == recipes.end()) {
        return {};
    }
    Track t = found->second();
    normalise(t, 0.8);
    return t;
}

} // namespace lumika::assets
