#include "LoungeLoop.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Noise.h"

namespace {

constexpr double BeatsPerMinute = 96;
constexpr double Beat = 60.0 / BeatsPerMinute;
constexpr int Bars = 24;
constexpr double SwingFraction = 0.62;  // where the off-beat eighth falls within its beat

enum class Quality { Minor, Dominant, Major, HalfDiminished };

struct Chord {
  int root;  // bass register, MIDI 36..47
  Quality quality;
  std::vector<int> voicing;  // electric piano, MIDI
};

const Chord Dm9{38, Quality::Minor, {53, 57, 60, 64}};
const Chord G13{43, Quality::Dominant, {53, 59, 64, 69}};
const Chord Cmaj9{36, Quality::Major, {52, 55, 59, 62}};
const Chord A7b9{45, Quality::Dominant, {55, 61, 65, 70}};
const Chord Em9{40, Quality::Minor, {55, 59, 62, 66}};
const Chord Fmaj9{41, Quality::Major, {57, 60, 64, 67}};
const Chord Fm9{41, Quality::Minor, {56, 60, 63, 67}};
const Chord Bb13{46, Quality::Dominant, {56, 62, 67, 72}};
const Chord Em7b5{40, Quality::HalfDiminished, {55, 58, 62, 64}};

// One or two chords per bar; two split the bar at beat 3.
struct Bar {
  std::vector<const Chord*> chords;
};

std::vector<Bar> Progression() {
  return {
      // A: groove
      {{&Dm9}}, {{&G13}}, {{&Cmaj9}}, {{&A7b9}}, {{&Dm9}}, {{&G13}}, {{&Em9}}, {{&A7b9}},
      // B: melody
      {{&Dm9}}, {{&G13}}, {{&Cmaj9}}, {{&A7b9}}, {{&Dm9}}, {{&G13}}, {{&Cmaj9}}, {{&Cmaj9}},
      // C: bridge, turning back to the top
      {{&Fmaj9}}, {{&Fm9, &Bb13}}, {{&Em9}}, {{&A7b9}}, {{&Dm9}}, {{&G13}}, {{&Em7b5}}, {{&A7b9}},
  };
}

// A melody note: start and length in eighths within its bar, MIDI pitch.
struct Note {
  int eighth, length, pitch;
};

// Eight bars each; section B's theme and the bridge's answer.
const std::vector<std::vector<Note>> Theme = {
    {{0, 2, 69}, {2, 1, 72}, {3, 3, 76}, {6, 2, 74}}, {{0, 3, 71}, {4, 1, 69}, {5, 1, 67}, {6, 2, 65}},
    {{0, 2, 64}, {2, 1, 67}, {3, 3, 71}, {6, 2, 74}}, {{0, 3, 73}, {3, 1, 70}, {4, 2, 69}, {6, 2, 67}},
    {{0, 1, 65}, {1, 1, 69}, {2, 1, 72}, {3, 2, 76}, {5, 1, 77}, {6, 2, 76}},
    {{0, 2, 74}, {2, 1, 71}, {3, 3, 76}, {6, 2, 74}}, {{0, 4, 71}, {4, 2, 67}, {6, 2, 64}}, {{0, 6, 74}},
};
const std::vector<std::vector<Note>> Bridge = {
    {{0, 3, 76}, {3, 1, 79}, {4, 2, 76}, {6, 2, 72}}, {{0, 3, 75}, {3, 1, 72}, {4, 2, 74}, {6, 2, 77}},
    {{0, 2, 79}, {2, 1, 78}, {3, 3, 76}, {6, 2, 71}}, {{0, 2, 73}, {2, 1, 76}, {3, 3, 79}, {6, 2, 77}},
    {{0, 4, 76}, {4, 1, 74}, {5, 1, 72}, {6, 2, 69}}, {{0, 2, 71}, {2, 1, 74}, {3, 2, 77}, {5, 3, 76}},
    {{0, 3, 74}, {3, 1, 70}, {4, 2, 67}, {6, 2, 64}}, {{0, 4, 73}, {4, 3, 76}},
};

double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double EighthTime(int eighth) { return Beat * (eighth / 2 + (eighth % 2 ? SwingFraction : 0.0)); }

// The loop's mix bus. Indices wrap, so a note ringing past the end sounds at the start.
class Mix {
 public:
  Mix(int rate, double seconds) : rate_(rate), dry_(2, std::vector<float>(size_t(seconds * rate + 0.5))), wet_(dry_) {}

  int Rate() const { return rate_; }
  size_t Length() const { return dry_[0].size(); }
  size_t Index(double seconds) const { return size_t(std::llround(seconds * rate_)); }

  void Add(size_t i, float sample, float pan, float send) {
    i %= Length();
    const float l = sample * std::cos(pan * float(M_PI_2));
    const float r = sample * std::sin(pan * float(M_PI_2));
    dry_[0][i] += l;
    dry_[1][i] += r;
    wet_[0][i] += l * send;
    wet_[1][i] += r * send;
  }

  StereoSamples Finish();

 private:
  void Reverberate();

  int rate_;
  std::vector<std::vector<float>> dry_, wet_;
};

// A small Schroeder reverb (four damped combs, two all-passes per side). The loop runs through it
// twice and the second pass is kept, so the tail of the end rings on into the start.
void Mix::Reverberate() {
  const double scale = rate_ / 44100.0;
  for (int side = 0; side < 2; ++side) {
    const int spread = side * 23;
    std::vector<std::vector<float>> combs, allpasses;
    for (int d : {1116, 1188, 1277, 1356}) combs.emplace_back(size_t((d + spread) * scale), 0.0f);
    for (int d : {556, 441}) allpasses.emplace_back(size_t((d + spread) * scale), 0.0f);
    std::vector<size_t> combPos(4, 0), allPos(2, 0);
    std::vector<float> damp(4, 0.0f);
    std::vector<float>& signal = wet_[side];
    std::vector<float> out(signal.size());
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < signal.size(); ++i) {
        const float in = signal[i] * 0.2f;
        float y = 0;
        for (int c = 0; c < 4; ++c) {
          float& cell = combs[c][combPos[c]];
          y += cell;
          damp[c] = cell * 0.7f + damp[c] * 0.3f;
          cell = in + damp[c] * 0.8f;
          combPos[c] = (combPos[c] + 1) % combs[c].size();
        }
        for (int a = 0; a < 2; ++a) {
          float& cell = allpasses[a][allPos[a]];
          const float buffered = cell;
          cell = y + buffered * 0.5f;
          y = buffered - y;
          allPos[a] = (allPos[a] + 1) % allpasses[a].size();
        }
        out[i] = y;
      }
    }
    signal.swap(out);
  }
}

StereoSamples Mix::Finish() {
  Reverberate();
  StereoSamples result;
  result.sampleRate = rate_;
  result.left.resize(Length());
  result.right.resize(Length());
  float peak = 0;
  for (size_t i = 0; i < Length(); ++i) {
    result.left[i] = dry_[0][i] + wet_[0][i];
    result.right[i] = dry_[1][i] + wet_[1][i];
    peak = std::max({peak, std::fabs(result.left[i]), std::fabs(result.right[i])});
  }
  // Headroom for the encoder, whose output overshoots the input a little.
  const float scale = peak > 0 ? 0.8f / peak : 1.0f;
  for (size_t i = 0; i < Length(); ++i) {
    result.left[i] *= scale;
    result.right[i] *= scale;
  }
  return result;
}

// Electric piano: a two-operator FM tone whose brightness falls as the note rings, a short tine
// partial on the attack, and a tremolo that pans with the beat.
void AddPianoNote(Mix& mix, double at, int midi, double length, float velocity) {
  const double f = Frequency(midi);
  const double rate = mix.Rate();
  const double tau = std::clamp(2.2 - (midi - 48) * 0.04, 0.7, 2.4);
  const double release = 0.15;
  const size_t n = size_t((length + release) * rate);
  const size_t start = mix.Index(at);
  const double w = 2 * M_PI * f / rate;
  const double tine = f * 7 < rate * 0.4 ? 7.0 : 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = i / rate;
    double env = std::min(1.0, t / 0.003) * std::exp(-t / tau);
    if (t > length) env *= 1.0 - (t - length) / release;
    const double index = 0.2 + velocity * 1.3 * std::exp(-t / 0.3);
    double y = std::sin(w * i + index * std::sin(w * i));
    if (tine > 0) y += 0.25 * velocity * std::exp(-t / 0.04) * std::sin(w * tine * i);
    const double global = (start + i) / rate;
    const float pan = float(0.5 + 0.28 * std::sin(2 * M_PI * global / Beat));
    mix.Add(start + i, float(0.2 * velocity * env * y), pan, 0.3f);
  }
}

// Upright-ish bass: a sine with a plucked second and third harmonic.
void AddBassNote(Mix& mix, double at, int midi, double length, float velocity) {
  const double f = Frequency(midi);
  const double rate = mix.Rate();
  const double release = 0.06;
  const size_t n = size_t((length + release) * rate);
  const size_t start = mix.Index(at);
  const double w = 2 * M_PI * f / rate;
  for (size_t i = 0; i < n; ++i) {
    const double t = i / rate;
    double env = std::min(1.0, t / 0.008) * std::exp(-t / 0.9);
    if (t > length) env *= 1.0 - (t - length) / release;
    const double y = std::sin(w * i) + 0.35 * std::exp(-t / 0.12) * std::sin(2 * w * i) +
                     0.12 * std::exp(-t / 0.06) * std::sin(3 * w * i);
    mix.Add(start + i, float(0.28 * velocity * env * y), 0.5f, 0.05f);
  }
}

// Vibraphone: bar modes at 1, 4 and 10 times the pitch, with the motor's slow tremolo.
void AddVibesNote(Mix& mix, double at, int midi, double length, float velocity) {
  const double f = Frequency(midi);
  const double rate = mix.Rate();
  const double release = 0.25;
  const size_t n = size_t((length + release) * rate);
  const size_t start = mix.Index(at);
  const double w = 2 * M_PI * f / rate;
  for (size_t i = 0; i < n; ++i) {
    const double t = i / rate;
    double env = std::min(1.0, t / 0.002);
    if (t > length) env *= 1.0 - (t - length) / release;
    double y = std::exp(-t / 1.4) * std::sin(w * i) + 0.22 * std::exp(-t / 0.25) * std::sin(4 * w * i);
    if (f * 10 < rate * 0.4) y += 0.06 * std::exp(-t / 0.04) * std::sin(10 * w * i);
    const double tremolo = 1.0 - 0.22 * (0.5 + 0.5 * std::sin(2 * M_PI * 4.5 * t));
    mix.Add(start + i, float(0.16 * velocity * env * tremolo * y), 0.62f, 0.45f);
  }
}

// Noise hit with an exponential decay through `filter` (brush slap, hi-hat).
void AddNoiseHit(Mix& mix, double at, double decay, Biquad filter, Noise& rng, float gain, float pan, float send) {
  const double rate = mix.Rate();
  const size_t start = mix.Index(at);
  const size_t n = size_t(decay * 6 * rate);
  const size_t attack = size_t(0.002 * rate);
  for (size_t i = 0; i < n; ++i) {
    const double env = std::min(1.0, double(i) / attack) * std::exp(-double(i) / (decay * rate));
    mix.Add(start + i, gain * float(env) * filter.Process(rng.White()), pan, send);
  }
}

// A felt-beater kick, barely there: a low sine falling in pitch.
void AddKick(Mix& mix, double at, float gain) {
  const double rate = mix.Rate();
  const size_t start = mix.Index(at);
  const size_t n = size_t(0.5 * rate);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = i / rate;
    phase += 2 * M_PI * (46 + 30 * std::exp(-t / 0.03)) / rate;
    const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.11);
    mix.Add(start + i, gain * float(env * std::sin(phase)), 0.5f, 0.0f);
  }
}

// The brush circling on the snare: quiet band-passed noise that swells within each beat.
void AddBrushSweep(Mix& mix, Noise& rng, float gain) {
  const double rate = mix.Rate();
  Biquad band(Biquad::Kind::BandPass, 3800, 0.7, rate);
  for (size_t i = 0; i < mix.Length(); ++i) {
    const double beatPhase = std::fmod(i / rate / Beat, 1.0);
    const double swell = 0.35 + 0.65 * std::pow(std::sin(M_PI * beatPhase), 2);
    mix.Add(i, gain * float(swell) * band.Process(rng.White()), 0.4f, 0.2f);
  }
}

int ThirdOf(Quality q) { return q == Quality::Minor || q == Quality::HalfDiminished ? 3 : 4; }
int FifthOf(Quality q) { return q == Quality::HalfDiminished ? 6 : 7; }

void AddPiano(Mix& mix, const std::vector<Bar>& bars) {
  // Comping rhythms as (eighth, length in eighths), chosen bar by bar.
  static const std::vector<std::vector<std::pair<int, int>>> Patterns = {
      {{0, 3}, {3, 2}}, {{1, 2}, {4, 3}}, {{0, 2}, {5, 3}}, {{0, 7}}, {{0, 1}, {3, 4}}};
  static const int Order[] = {0, 1, 2, 0, 1, 4, 2, 3};
  Noise rng(7);
  for (int b = 0; b < Bars; ++b) {
    const double barStart = b * 4 * Beat;
    const bool melody = b >= 8;
    const float level = melody ? 0.75f : 1.0f;
    std::vector<std::pair<const Chord*, std::pair<int, int>>> hits;
    if (bars[b].chords.size() == 2) {
      hits = {{bars[b].chords[0], {0, 3}}, {bars[b].chords[1], {3, 4}}};
    } else {
      for (auto hit : Patterns[Order[b % 8]]) hits.push_back({bars[b].chords[0], hit});
    }
    for (const auto& [chord, hit] : hits) {
      const double at = barStart + EighthTime(hit.first);
      const double length = EighthTime(hit.first + hit.second) - EighthTime(hit.first) - 0.03;
      const float velocity = level * rng.Range(0.55f, 0.75f);
      // A slight roll from the bottom note up, as a hand would play it.
      for (size_t k = 0; k < chord->voicing.size(); ++k)
        AddPianoNote(mix, at + 0.006 * k, chord->voicing[k], length, velocity * (k == 0 ? 1.0f : 0.85f));
    }
  }
}

void AddBass(Mix& mix, const std::vector<Bar>& bars) {
  for (int b = 0; b < Bars; ++b) {
    const double barStart = b * 4 * Beat;
    const Chord& first = *bars[b].chords.front();
    const Chord& last = *bars[b].chords.back();
    const int nextRoot = bars[(b + 1) % Bars].chords.front()->root;
    if (b < 8) {
      // Two-feel in the opening section: root and fifth on beats 1 and 3.
      AddBassNote(mix, barStart, first.root, 1.8 * Beat, 0.9f);
      AddBassNote(mix, barStart + 2 * Beat, last.root + FifthOf(last.quality) - 12 + (last.root < 41 ? 12 : 0),
                  1.8 * Beat, 0.8f);
      continue;
    }
    int line[4];
    if (bars[b].chords.size() == 2) {
      line[0] = first.root;
      line[1] = first.root + FifthOf(first.quality);
      line[2] = last.root;
    } else {
      line[0] = first.root;
      line[1] = first.root + ThirdOf(first.quality);
      line[2] = first.root + FifthOf(first.quality);
    }
    // A chromatic step into the next bar's root, from whichever side is nearer the line.
    line[3] = nextRoot + (line[2] > nextRoot ? 1 : -1);
    for (int k = 0; k < 4; ++k) AddBassNote(mix, barStart + k * Beat, line[k], 0.85 * Beat, k == 0 ? 0.95f : 0.8f);
  }
}

void AddMelody(Mix& mix) {
  for (int b = 8; b < Bars; ++b) {
    const std::vector<Note>& bar = b < 16 ? Theme[b - 8] : Bridge[b - 16];
    for (const Note& note : bar) {
      const double at = b * 4 * Beat + EighthTime(note.eighth);
      const double length = EighthTime(note.eighth + note.length) - EighthTime(note.eighth);
      AddVibesNote(mix, at, note.pitch, length, note.eighth % 2 ? 0.8f : 1.0f);
    }
  }
}

void AddDrums(Mix& mix) {
  Noise rng(3);
  const double rate = mix.Rate();
  AddBrushSweep(mix, rng, 0.018f);
  for (int b = 0; b < Bars; ++b) {
    const double barStart = b * 4 * Beat;
    const bool ride = b >= 16;
    const float hatLevel = b < 8 ? 0.6f : 1.0f;
    for (int beat = 0; beat < 4; ++beat) {
      const double at = barStart + beat * Beat;
      if (beat % 2 == 0) AddKick(mix, at, 0.22f);
      if (beat % 2 == 1) {
        AddNoiseHit(mix, at, 0.07, Biquad(Biquad::Kind::BandPass, 2400, 0.6, rate), rng, 0.22f, 0.45f, 0.25f);
        AddNoiseHit(mix, at, 0.025, Biquad(Biquad::Kind::HighPass, 6000, 0.7, rate), rng, 0.08f, 0.35f, 0.05f);
      }
      // Swung cymbal time: every beat, plus the skip note before beats 2 and 4.
      const Biquad::Kind kind = Biquad::Kind::HighPass;
      const double decay = ride ? 0.12 : 0.035;
      AddNoiseHit(mix, at, decay, Biquad(kind, ride ? 5200 : 7000, 0.7, rate), rng, hatLevel * 0.07f, 0.3f, 0.1f);
      if (beat % 2 == 1)
        AddNoiseHit(mix, at - (1 - SwingFraction) * Beat, decay * 0.7, Biquad(kind, 7000, 0.7, rate), rng,
                    hatLevel * 0.045f, 0.3f, 0.1f);
    }
  }
}

}  // namespace

double LoungeLoop::Seconds() { return Bars * 4 * Beat; }

StereoSamples LoungeLoop::Render(int sampleRate) {
  Mix mix(sampleRate, Seconds());
  const std::vector<Bar> bars = Progression();
  AddPiano(mix, bars);
  AddBass(mix, bars);
  AddMelody(mix);
  AddDrums(mix);
  return mix.Finish();
}
