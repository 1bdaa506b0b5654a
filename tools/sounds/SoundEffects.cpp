#include "SoundEffects.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Noise.h"

namespace {

using Kind = Biquad::Kind;
constexpr double Rate = EffectSampleRate;

// One vibration mode of a struck object: a sine that decays with time constant `decay`.
void AddMode(SoundBuffer& b, double at, double frequency, double decay, float amp) {
  if (frequency >= Rate * 0.45) return;
  const size_t start = b.IndexAt(at);
  const size_t length = size_t(decay * std::log(1e4) * Rate);
  const double w = 2 * M_PI * frequency / Rate;
  for (size_t i = 0; i < length && start + i < b.Size(); ++i)
    b[start + i] += amp * float(std::exp(-double(i) / (decay * Rate)) * std::sin(w * double(i)));
}

// Filtered noise with a linear attack and an exponential decay (time constant `decay`).
void AddNoiseBurst(SoundBuffer& b, double at, double attack, double decay, Biquad filter, Noise& rng, float amp) {
  const size_t start = b.IndexAt(at);
  const size_t attackSamples = std::max<size_t>(1, size_t(attack * Rate));
  const size_t length = attackSamples + size_t(decay * 7 * Rate);
  for (size_t i = 0; i < length && start + i < b.Size(); ++i) {
    const double env = i < attackSamples ? double(i) / double(attackSamples)
                                         : std::exp(-double(i - attackSamples) / (decay * Rate));
    b[start + i] += amp * float(env) * filter.Process(rng.White());
  }
}

// A card or a hand rubbing over felt: band-passed noise whose centre glides from `fromHz` to
// `toHz`, with a rough grain, under a raised-sine envelope of `length` seconds.
void AddSwish(SoundBuffer& b, double at, double length, double fromHz, double toHz, Noise& rng, float amp) {
  const size_t start = b.IndexAt(at);
  const size_t n = size_t(length * Rate);
  Biquad band;
  Biquad grain(Kind::LowPass, 60, 0.7, Rate);
  for (size_t i = 0; i < n && start + i < b.Size(); ++i) {
    const double u = double(i) / double(n);
    if (i % 32 == 0) band.Set(Kind::BandPass, fromHz * std::pow(toHz / fromHz, u), 1.2, Rate);
    const double env = std::pow(std::sin(M_PI * u), 1.5);
    const float rough = 1.0f + 3.0f * grain.Process(rng.White());
    b[start + i] += amp * float(env) * rough * band.Process(rng.White());
  }
}

// One clay chip striking another: a bright tick and a few short inharmonic modes.
void AddChipClink(SoundBuffer& b, double at, Noise& rng, float amp) {
  static constexpr double Ratios[] = {1.0, 1.52, 2.17, 2.73};
  static constexpr double Decays[] = {0.022, 0.014, 0.009, 0.006};
  static constexpr float Gains[] = {1.0f, 0.7f, 0.45f, 0.3f};
  const double base = rng.Range(2600, 3900);
  for (int m = 0; m < 4; ++m)
    AddMode(b, at, base * Ratios[m] * rng.Range(0.97f, 1.03f), Decays[m] * rng.Range(0.8f, 1.2f), amp * Gains[m]);
  AddNoiseBurst(b, at, 0.0003, 0.0012, Biquad(Kind::HighPass, 3000, 0.7, Rate), rng, amp * 0.8f);
}

// A chip dropped on a stack: the hit and two smaller bounces.
void AddChipDrop(SoundBuffer& b, double at, Noise& rng, float amp) {
  AddChipClink(b, at, rng, amp);
  const double bounce = rng.Range(0.018f, 0.03f);
  AddChipClink(b, at + bounce, rng, amp * 0.45f);
  AddChipClink(b, at + bounce * 1.7, rng, amp * 0.2f);
}

// A dull thud: low modes of the table top under the felt, with a muffled noise impact.
void AddKnock(SoundBuffer& b, double at, Noise& rng, float amp) {
  AddMode(b, at, 92, 0.045, amp);
  AddMode(b, at, 185, 0.028, amp * 0.55f);
  AddMode(b, at, 410, 0.012, amp * 0.3f);
  AddNoiseBurst(b, at, 0.001, 0.012, Biquad(Kind::LowPass, 900, 0.7, Rate), rng, amp * 1.2f);
}

// A frequency-modulated voice: `ratio` 1 with a falling index sounds brassy, a high ratio like a bell.
struct FmVoice {
  double ratio = 1.0;
  double indexStart = 2.0, indexEnd = 1.0, indexTime = 0.15;
  double attack = 0.01, release = 0.08;
  double decay = 0.0;  // time constant of the amplitude while held; 0 holds steady
  double vibratoDepth = 0.0, vibratoDelay = 0.15, bend = 0.0;  // bend: relative pitch change per second
};

void AddFmNote(SoundBuffer& b, double at, double frequency, double length, float amp, const FmVoice& v) {
  const size_t start = b.IndexAt(at);
  const size_t n = size_t((length + v.release) * Rate);
  double phase = 0, modPhase = 0;
  for (size_t i = 0; i < n && start + i < b.Size(); ++i) {
    const double t = double(i) / Rate;
    double env = std::min(1.0, t / v.attack);
    if (v.decay > 0) env *= std::exp(-t / v.decay);
    if (t > length) env *= std::max(0.0, 1.0 - (t - length) / v.release);
    const double vibrato = t > v.vibratoDelay ? v.vibratoDepth * std::sin(2 * M_PI * 5.5 * (t - v.vibratoDelay)) : 0;
    const double f = frequency * (1 + vibrato) * (1 + v.bend * t);
    const double index = v.indexEnd + (v.indexStart - v.indexEnd) * std::exp(-t / v.indexTime);
    phase += 2 * M_PI * f / Rate;
    modPhase += 2 * M_PI * f * v.ratio / Rate;
    b[start + i] += amp * float(env * std::sin(phase + index * std::sin(modPhase)));
  }
}

SoundBuffer Finish(SoundBuffer b, float peak, double fadeOut) {
  b.Fade(0.002, fadeOut);
  b.Normalize(peak);
  return b;
}

SoundBuffer MakeClick() {
  SoundBuffer b(0.10, EffectSampleRate);
  Noise rng(11);
  AddMode(b, 0.0, 2300, 0.005, 1.0f);
  AddMode(b, 0.0, 3650, 0.003, 0.6f);
  AddMode(b, 0.0, 600, 0.008, 0.35f);
  AddNoiseBurst(b, 0.0, 0.0003, 0.001, Biquad(Kind::HighPass, 2500, 0.7, Rate), rng, 0.5f);
  AddMode(b, 0.042, 1700, 0.004, 0.35f);  // the button coming back up
  return Finish(std::move(b), 0.35f, 0.02);
}

SoundBuffer MakeCardSlide() {
  SoundBuffer b(0.30, EffectSampleRate);
  Noise rng(21);
  // The card snaps off the deck, then slides away over the felt.
  AddNoiseBurst(b, 0.0, 0.0005, 0.003, Biquad(Kind::BandPass, 4200, 1.5, Rate), rng, 1.2f);
  AddSwish(b, 0.004, 0.26, 2200, 4800, rng, 1.0f);
  return Finish(std::move(b), 0.45f, 0.03);
}

SoundBuffer MakeCardFlip() {
  SoundBuffer b(0.16, EffectSampleRate);
  Noise rng(31);
  AddNoiseBurst(b, 0.0, 0.0005, 0.004, Biquad(Kind::BandPass, 2600, 1.2, Rate), rng, 1.0f);
  AddSwish(b, 0.006, 0.05, 1400, 2600, rng, 0.6f);
  // The card lands face up.
  AddNoiseBurst(b, 0.055, 0.001, 0.008, Biquad(Kind::LowPass, 1500, 0.7, Rate), rng, 0.9f);
  AddMode(b, 0.055, 240, 0.018, 0.35f);
  return Finish(std::move(b), 0.45f, 0.03);
}

SoundBuffer MakeCheck() {
  SoundBuffer b(0.36, EffectSampleRate);
  Noise rng(41);
  AddKnock(b, 0.0, rng, 1.0f);
  AddKnock(b, 0.13, rng, 0.85f);
  return Finish(std::move(b), 0.6f, 0.04);
}

// `drops` chips put on the felt one after the other, `spacing` seconds apart on average.
SoundBuffer MakeChips(double seconds, int drops, double spacing, uint32_t seed, float peak) {
  SoundBuffer b(seconds, EffectSampleRate);
  Noise rng(seed);
  double at = 0.0;
  for (int i = 0; i < drops; ++i) {
    AddChipDrop(b, at, rng, rng.Range(0.7f, 1.0f));
    at += spacing * rng.Range(0.6f, 1.4f);
  }
  return Finish(std::move(b), peak, 0.04);
}

SoundBuffer MakeRaise() {
  SoundBuffer b(0.75, EffectSampleRate);
  Noise rng(71);
  // A stack pushed forward over the felt, then a second handful dropped on top.
  AddSwish(b, 0.0, 0.3, 700, 1500, rng, 0.35f);
  double at = 0.02;
  for (int i = 0; i < 6; ++i, at += rng.Range(0.025f, 0.045f)) AddChipDrop(b, at, rng, rng.Range(0.6f, 1.0f));
  at += 0.08;
  for (int i = 0; i < 5; ++i, at += rng.Range(0.02f, 0.04f)) AddChipDrop(b, at, rng, rng.Range(0.7f, 1.0f));
  return Finish(std::move(b), 0.62f, 0.05);
}

SoundBuffer MakeAllIn() {
  SoundBuffer b(1.35, EffectSampleRate);
  Noise rng(81);
  AddSwish(b, 0.0, 0.9, 500, 1200, rng, 0.5f);
  // Chips tumbling: dense at first, thinning out as the pile settles.
  for (int i = 0; i < 70; ++i) {
    const double u = rng.Unit();
    const double at = 1.05 * u * u;
    AddChipClink(b, at, rng, float(rng.Range(0.3f, 1.0f) * (1.0 - 0.6 * u)));
  }
  AddNoiseBurst(b, 0.0, 0.05, 0.25, Biquad(Kind::LowPass, 300, 0.7, Rate), rng, 0.6f);
  return Finish(std::move(b), 0.7f, 0.12);
}

SoundBuffer MakeFold() {
  SoundBuffer b(0.30, EffectSampleRate);
  Noise rng(91);
  AddSwish(b, 0.0, 0.16, 1800, 900, rng, 0.8f);
  AddNoiseBurst(b, 0.15, 0.001, 0.01, Biquad(Kind::LowPass, 1800, 0.7, Rate), rng, 0.9f);
  AddMode(b, 0.15, 200, 0.02, 0.4f);
  return Finish(std::move(b), 0.35f, 0.05);
}

SoundBuffer MakeGetMoney() {
  SoundBuffer b(0.95, EffectSampleRate);
  Noise rng(101);
  // Both hands sweep the pot in; the chips knock together as they come, then are stacked.
  AddSwish(b, 0.0, 0.55, 600, 1400, rng, 0.6f);
  for (int i = 0; i < 24; ++i) {
    const double u = rng.Unit();
    AddChipClink(b, 0.05 + 0.5 * u, rng, float(rng.Range(0.3f, 0.8f) * std::sin(M_PI * (0.15 + 0.85 * u))));
  }
  for (int i = 0; i < 4; ++i) AddChipDrop(b, 0.6 + 0.055 * i, rng, 0.9f);
  return Finish(std::move(b), 0.58f, 0.06);
}

SoundBuffer MakeWin() {
  SoundBuffer b(1.4, EffectSampleRate);
  FmVoice brass;
  brass.indexStart = 3.0;
  brass.indexEnd = 1.2;
  brass.vibratoDepth = 0.004;
  FmVoice bell;
  bell.ratio = 3.5;
  bell.indexStart = 1.8;
  bell.indexEnd = 0.2;
  bell.indexTime = 0.3;
  bell.attack = 0.002;
  bell.decay = 0.35;
  bell.release = 0.2;
  const double rise[] = {392.0, 523.25, 659.26, 783.99};
  for (int i = 0; i < 4; ++i) AddFmNote(b, 0.09 * i, rise[i], 0.08, 0.5f, brass);
  const double chord[] = {523.25, 659.26, 783.99, 1046.5};
  for (double f : chord) AddFmNote(b, 0.38, f, 0.65, 0.3f, brass);
  AddFmNote(b, 0.38, 2093.0, 0.6, 0.2f, bell);
  AddFmNote(b, 0.5, 1567.98, 0.5, 0.15f, bell);
  return Finish(std::move(b), 0.5f, 0.2);
}

SoundBuffer MakeLose() {
  SoundBuffer b(1.48, EffectSampleRate);
  FmVoice horn;
  horn.indexStart = 0.6;  // the index grows during each note: a muted "wah"
  horn.indexEnd = 2.2;
  horn.indexTime = 0.12;
  horn.attack = 0.03;
  horn.release = 0.07;
  const double fall[] = {392.0, 369.99, 349.23};
  for (int i = 0; i < 3; ++i) AddFmNote(b, 0.27 * i, fall[i], 0.2, 0.5f, horn);
  horn.vibratoDepth = 0.012;
  horn.vibratoDelay = 0.12;
  horn.bend = -0.04;
  horn.release = 0.25;
  AddFmNote(b, 0.81, 329.63, 0.4, 0.5f, horn);
  return Finish(std::move(b), 0.38f, 0.15);
}

}  // namespace

std::vector<SoundEffect> MakeSoundEffects() {
  std::vector<SoundEffect> effects;
  effects.push_back({"click.wav", MakeClick()});
  effects.push_back({"deal1.wav", MakeCardSlide()});
  effects.push_back({"deal2.wav", MakeCardFlip()});
  effects.push_back({"check.wav", MakeCheck()});
  effects.push_back({"call.wav", MakeChips(0.4, 3, 0.075, 51, 0.5f)});
  effects.push_back({"bet.wav", MakeChips(0.5, 5, 0.06, 61, 0.55f)});
  effects.push_back({"raise.wav", MakeRaise()});
  effects.push_back({"allin.wav", MakeAllIn()});
  effects.push_back({"fold.wav", MakeFold()});
  effects.push_back({"getmoney.wav", MakeGetMoney()});
  effects.push_back({"win.wav", MakeWin()});
  effects.push_back({"lose.wav", MakeLose()});
  return effects;
}
