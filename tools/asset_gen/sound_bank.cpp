/*
 * Builds the sound effects and music loops in code. A clip's function opens a SoundBuffer of a set
 * length, or gets one from Melody, mixes tones, noise and bells into it and may then filter or
 * saturate the sum. Clips() ties those functions to clip names and loop flags, and Generate runs
 * each one, levels it and hands its samples to the catalogue. Filters and Drive change only what
 * is already in the buffer, so their place among the calls matters, and a layer that runs past the
 * buffer's end is cut off there.
 */
#include "sound_bank.hpp"

#include <cmath>
#include <functional>
#include <utility>

#include "random.hpp"
#include "sound_buffer.hpp"

namespace grim::art {

namespace {

using W = Waveform;

// MIDI note number to Hz.
double N(int midi) {
    // Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 and 57 gives 220.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A struck sound: full level after 2 ms, then straight into the fall with no hold. The layer lasts
// release + 0.002 s, which has to fit between its start time and the end of the buffer.
Envelope Hit(double release, double curve = 3) {
    return {0.002, 0, release, curve};
}
// A held note, lasting attack + hold + release in all: Note(0.07, 0.03, 0.005) takes 0.105 s.
Envelope Note(double hold, double release, double attack = 0.01) {
    return {attack, hold, release, 2};
}

SoundBuffer Shot1() {  // the bullet weapons' shot
    SoundBuffer s(0.32);
    // A short bright crack, a longer dull body and a falling sine thump start together. The body
    // is the longest at 0.302 s, just inside the 0.32 s buffer.
    s.Noise(0, 0.9, Hit(0.16, 4), 3500, 900, 0.8, 11);
    s.Noise(0, 0.6, Hit(0.3, 3), 900, 200, 1.2, 12);
    s.Tone(0, 150, 45, W::Sine, 0.9, Hit(0.18, 2));
    s.Drive(2.5);
    return s;
}

SoundBuffer Shot2() {  // bazooka launch
    SoundBuffer s(0.8);
    s.Tone(0, 90, 35, W::Sine, 1.0, Hit(0.35, 2));
    s.Noise(0, 0.7, {0.01, 0.05, 0.6, 2}, 500, 2500, 1.5, 21);
    s.Noise(0.02, 0.4, {0.05, 0.1, 0.5, 2}, 1500, 4000, 2.0, 22);
    s.Drive(2);
    return s;
}

SoundBuffer Shot3() {  // nailgun
    SoundBuffer s(0.22);
    s.Tone(0, 900, 180, W::Square, 0.35, Hit(0.06, 2));
    s.Noise(0, 0.8, Hit(0.09, 4), 2200, 1200, 3, 31);
    s.Tone(0.005, 120, 70, W::Sine, 0.5, Hit(0.12, 2));
    return s;
}

SoundBuffer TurretShot() {  // a turret: lighter and more mechanical than the hand guns
    SoundBuffer s(0.26);
    s.Tone(0, 1300, 300, W::Square, 0.3, Hit(0.08, 2));
    s.Noise(0, 0.7, Hit(0.1, 4), 2800, 1400, 1.2, 13);
    s.Tone(0, 200, 70, W::Sine, 0.6, Hit(0.12, 2));
    s.Drive(2);
    return s;
}

SoundBuffer MissileLaunch() {  // the missile tower: a hiss that rises, then the thump
    SoundBuffer s(1.0);
    s.Noise(0, 0.8, {0.08, 0.2, 0.6, 2}, 800, 5000, 1.8, 23);
    s.Tone(0.05, 70, 30, W::Sine, 1.0, Hit(0.4, 2));
    s.Tone(0, 300, 1200, W::Saw, 0.12, {0.05, 0.2, 0.4, 2});
    s.LowPass(6000);
    return s;
}

SoundBuffer NoAmmo() {  // dry click of an empty clip
    SoundBuffer s(0.14);
    s.Tone(0, 2200, 1800, W::Square, 0.4, Hit(0.012, 1));
    s.Noise(0, 0.5, Hit(0.02, 3), 3000, 3000, 4, 41);
    // The second click comes 60 ms after the first, a little lower and quieter.
    s.Tone(0.06, 1600, 1400, W::Square, 0.3, Hit(0.012, 1));
    s.Noise(0.06, 0.4, Hit(0.02, 3), 2500, 2500, 4, 42);
    return s;
}

SoundBuffer Reload() {  // magazine out, magazine in
    SoundBuffer s(0.5);
    s.Noise(0, 0.6, Hit(0.05, 3), 1800, 1200, 3, 51);
    s.Bell(0, 1400, 0.25, 0.08, {1, 2.3, 3.9});
    s.Noise(0.26, 0.8, Hit(0.06, 3), 2500, 1500, 3, 52);
    s.Bell(0.26, 1900, 0.3, 0.12, {1, 2.1, 3.4});
    s.Tone(0.26, 200, 120, W::Sine, 0.4, Hit(0.05));
    return s;
}

SoundBuffer Explosion() {
    SoundBuffer s(1.3);
    s.Noise(0, 1.0, {0.005, 0.05, 1.2, 3}, 1200, 120, 0.7, 61);
    s.Tone(0, 70, 28, W::Sine, 1.0, Hit(0.8, 2));
    s.Noise(0, 0.5, Hit(0.25, 4), 4000, 1500, 1, 62);
    // Saturation adds new overtones, so the low-pass comes after it to dull those as well.
    // Swapped, the overtones would stay in the result.
    s.Drive(3);
    s.LowPass(2500);
    return s;
}

SoundBuffer ZombieHit() {
    SoundBuffer s(0.2);
    s.Tone(0, 220, 80, W::Sine, 0.9, Hit(0.14, 2));
    s.Noise(0, 0.6, Hit(0.1, 3), 700, 300, 1.5, 71);
    s.Drive(2);
    return s;
}

SoundBuffer Growl() {  // groar
    SoundBuffer s(1.1);
    // The two saws start near a fifth apart (142 / 95 is about 1.49) and both fall to about 0.74
    // of their pitch, so the interval holds. Their different vibrato depths make it waver.
    s.Tone(0, 95, 70, W::Saw, 0.6, {0.12, 0.5, 0.45, 1.5}, 1.2);
    s.Tone(0, 142, 105, W::Saw, 0.3, {0.12, 0.5, 0.45, 1.5}, 1.6);
    s.Noise(0, 0.5, {0.1, 0.5, 0.45, 1.5}, 400, 250, 3, 81);
    s.Drive(3);
    s.LowPass(1400);
    return s;
}

SoundBuffer ZombieDeath() {
    SoundBuffer s(0.8);
    s.Tone(0, 180, 55, W::Saw, 0.7, {0.02, 0.2, 0.5, 1.5}, 0.8);
    s.Noise(0, 0.6, Hit(0.3, 2), 900, 200, 2, 91);
    s.Noise(0.05, 0.4, Hit(0.2, 3), 2500, 800, 4, 92);  // squelch
    s.Drive(2.5);
    s.LowPass(2000);
    return s;
}

SoundBuffer IronClang() {  // a shield hit
    SoundBuffer s(0.7);
    // The ratios are not whole numbers, so the partials do not blend into one clear note and the
    // ear hears metal. ChaChing uses ratios of 1, 2 and 3 for the opposite effect.
    s.Bell(0, 520, 0.8, 0.6, {1, 2.37, 3.61, 5.09, 6.72});
    s.Noise(0, 0.5, Hit(0.03, 3), 5000, 3000, 2, 101);
    return s;
}

SoundBuffer Land() {
    SoundBuffer s(0.22);
    s.Tone(0, 110, 40, W::Sine, 1.0, Hit(0.16, 2));
    s.Noise(0, 0.5, Hit(0.1, 3), 600, 200, 1.2, 111);
    return s;
}

SoundBuffer Run() {  // one step
    SoundBuffer s(0.16);
    s.Noise(0, 0.7, Hit(0.06, 3), 1400, 700, 1.5, 121);
    s.Tone(0, 140, 70, W::Sine, 0.5, Hit(0.06, 2));
    return s;
}

SoundBuffer PlayerHit() {
    SoundBuffer s(0.4);
    s.Tone(0, 320, 150, W::Square, 0.45, {0.005, 0.05, 0.25, 2});
    s.Noise(0, 0.7, Hit(0.12, 3), 1500, 500, 1.5, 131);
    s.Tone(0, 160, 60, W::Sine, 0.6, Hit(0.2, 2));
    s.LowPass(3000);
    return s;
}

SoundBuffer TotemHit() {  // a knock on carved wood
    SoundBuffer s(0.45);
    s.Bell(0, 210, 0.8, 0.35, {1, 2.02, 2.9});
    s.Noise(0, 0.6, Hit(0.05, 3), 900, 600, 2, 141);
    s.Bell(0.12, 180, 0.5, 0.3, {1, 2.02, 2.9});
    return s;
}

// Plays (MIDI note, beats) pairs one after another, `step` seconds to a beat; a note of 0 is a
// rest. The buffer holds all the beats plus the tail and 0.05 s to spare: six beats at 0.22 with a
// 0.5 s tail give 1.87 s. Callers that add layers must keep within that length.
SoundBuffer Melody(const std::vector<std::pair<int, double>>& notes, double step, W wave,
                   double tail, double gain = 0.5) {
    double total = 0;
    for (const auto& n : notes) total += n.second;
    SoundBuffer s(total * step + tail + 0.05);
    double t = 0;
    for (const auto& [note, beats] : notes) {
        if (note > 0) {
            s.Tone(t, N(note), N(note), wave, gain, Note(beats * step * 0.7, tail));
            // A quieter sine an octave up brightens the note. Its shorter hold and tail let it
            // fade first.
            s.Tone(t, N(note + 12), N(note + 12), W::Sine, gain * 0.25,
                   Note(beats * step * 0.5, tail * 0.7));
        }
        // Outside the `if`, so that a rest moves the time on too.
        t += beats * step;
    }
    return s;
}

SoundBuffer GameOver() {
    SoundBuffer s = Melody({{67, 1}, {66, 1}, {65, 1}, {64, 3}}, 0.22, W::Triangle, 0.5);
    // The three one-beat notes take 3 * 0.22 = 0.66 s, so this low drone enters with the last,
    // long note. It has to move if the step changes.
    s.Tone(0.66, N(40), N(40), W::Saw, 0.25, Note(0.5, 0.5));
    s.LowPass(3000);
    return s;
}

SoundBuffer Success() {
    return Melody({{72, 1}, {76, 1}, {79, 1}, {84, 3}}, 0.1, W::Triangle, 0.4);
}

SoundBuffer WaveStart() {  // "end": drum and horn
    SoundBuffer s(1.0);
    s.Tone(0, 120, 45, W::Sine, 1.0, Hit(0.35, 2));
    s.Noise(0, 0.4, Hit(0.2, 3), 300, 120, 1, 151);
    // Root, fifth and octave (45, 52, 57) without a third, so the horn is neither major nor minor.
    for (int n : {45, 52, 57}) s.Tone(0.05, N(n), N(n), W::Saw, 0.25, {0.08, 0.35, 0.4, 2}, 0.15);
    // Here the filter runs before Drive, so the overtones that the saturation adds are kept.
    s.LowPass(1800);
    s.Drive(1.5);
    return s;
}

SoundBuffer ChaChing() {
    SoundBuffer s(0.7);
    s.Noise(0, 0.6, Hit(0.06, 3), 4000, 3000, 1.5, 161);
    s.Noise(0.07, 0.5, Hit(0.05, 3), 5000, 4000, 1.5, 162);
    s.Bell(0.12, N(88), 0.6, 0.5, {1, 2.0, 3.0});
    s.Bell(0.12, N(93), 0.5, 0.5, {1, 2.0});
    return s;
}

SoundBuffer Error() {
    SoundBuffer s(0.32);
    s.Tone(0, 180, 170, W::Square, 0.4, Note(0.07, 0.03, 0.005));
    // The first buzz ends at 0.105 s, which leaves a gap of 35 ms before this lower one.
    s.Tone(0.14, 150, 140, W::Square, 0.4, Note(0.1, 0.05, 0.005));
    s.LowPass(2000);
    return s;
}

SoundBuffer ChestPickup() {  // overaud
    SoundBuffer s(0.7);
    s.Tone(0, 600, 1800, W::Sine, 0.5, {0.01, 0.2, 0.3, 2});
    // Five bells climb in whole tones, 84 to 92, 80 ms apart; the last starts at 0.32 s and has
    // room to ring out.
    for (int i = 0; i < 5; ++i) s.Bell(0.08 * i, N(84 + 2 * i), 0.25, 0.25, {1, 2.76});
    return s;
}

SoundBuffer Foom() {  // an ability starts
    SoundBuffer s(0.8);
    s.Noise(0, 0.8, {0.15, 0.1, 0.5, 2}, 300, 3500, 2.5, 171);
    s.Tone(0, 200, 900, W::Sine, 0.4, {0.15, 0.1, 0.45, 2});
    s.Tone(0.2, N(76), N(76), W::Triangle, 0.3, Note(0.1, 0.3));
    return s;
}

SoundBuffer Coin() {
    SoundBuffer s(0.32);
    s.Tone(0, N(83), N(83), W::Square, 0.3, Note(0.05, 0.01, 0.002));
    s.Tone(0.07, N(88), N(88), W::Square, 0.3, Note(0.05, 0.18, 0.002));
    s.LowPass(5000);
    return s;
}

SoundBuffer Click() {
    SoundBuffer s(0.07);
    s.Tone(0, 1400, 900, W::Sine, 0.6, Hit(0.04, 2));
    s.Noise(0, 0.3, Hit(0.01, 3), 4000, 4000, 2, 181);
    return s;
}

SoundBuffer LevelUp() {
    SoundBuffer s = Melody({{72, 1}, {76, 1}, {79, 1}, {84, 1}, {0, 0.5}, {79, 0.5}, {84, 3}}, 0.11,
                           W::Triangle, 0.5);
    // The chord lands with the final note: four beats, a half-beat rest and a half-beat note make
    // 5 * 0.11 = 0.55 s. Changing the notes before it or the step means changing this time too.
    for (int n : {72, 76, 79}) s.Tone(0.55, N(n), N(n), W::Square, 0.08, Note(0.4, 0.4));
    return s;
}

SoundBuffer GiftOpen() {
    SoundBuffer s(1.0);
    Random rng("gift");
    s.Noise(0, 0.4, Hit(0.15, 2), 1500, 4000, 1.5, 191);
    // The last of the ten bells starts at 0.68 s and rings for about 0.3 s, which nearly fills the
    // buffer. More bells or a longer decay need a longer one.
    for (int i = 0; i < 10; ++i) s.Bell(0.05 + i * 0.07, N(rng.Int(84, 96)), 0.22, 0.3, {1, 2.76});
    return s;
}

SoundBuffer ChestTap() {  // clickaud
    SoundBuffer s(0.14);
    s.Tone(0, 520, 300, W::Sine, 0.7, Hit(0.08, 2));
    s.Noise(0, 0.4, Hit(0.03, 3), 1800, 1200, 2, 201);
    return s;
}

SoundBuffer Applause() {  // appl: the reward is revealed
    SoundBuffer s(1.4);
    Random rng("applause");
    for (int i = 0; i < 140; ++i) {
        // Multiplying by a second random factor below 1 pulls the times towards the start, so the
        // claps are dense at first and thin out towards 1.1 s.
        const double t = rng.Real(0, 1.1) * rng.Real(0.3, 1.0);
        s.Noise(t, rng.Real(0.2, 0.5), Hit(0.03, 3), rng.Real(900, 2400), 0, 1.5, 300 + i);
    }
    s.Bell(0, N(84), 0.3, 0.6, {1, 2.0, 3.0});
    s.Bell(0.1, N(91), 0.3, 0.6, {1, 2.0});
    return s;
}

SoundBuffer Duplicate() {  // two falling "wah" notes
    SoundBuffer s(0.8);
    s.Tone(0, N(58), N(57), W::Saw, 0.4, Note(0.15, 0.1), 0.3);
    s.Tone(0.3, N(55), N(53), W::Saw, 0.4, Note(0.25, 0.2), 0.5);
    s.LowPass(1200);
    return s;
}

SoundBuffer RaceStart() {  // three beeps and the go
    SoundBuffer s(2.1);
    for (int i = 0; i < 3; ++i)
        s.Tone(i * 0.5, N(69), N(69), W::Square, 0.3, Note(0.12, 0.05, 0.003));
    // The go is an octave above the beeps, 880 Hz against 440, and keeps their half-second
    // spacing.
    s.Tone(1.5, N(81), N(81), W::Square, 0.35, Note(0.35, 0.2, 0.003));
    s.LowPass(4000);
    return s;
}

SoundBuffer Win() {
    SoundBuffer s =
        Melody({{67, 1}, {72, 1}, {76, 1}, {79, 2}, {76, 1}, {79, 4}}, 0.1, W::Square, 0.4, 0.3);
    s.Tone(0, 100, 45, W::Sine, 0.7, Hit(0.3, 2));
    s.Tone(0.5, 100, 45, W::Sine, 0.7, Hit(0.3, 2));
    s.LowPass(4500);
    return s;
}

SoundBuffer TargetHit() {  // dianaS
    SoundBuffer s(0.4);
    s.Noise(0, 0.5, Hit(0.04, 3), 1500, 900, 2, 211);
    s.Bell(0.01, N(84), 0.6, 0.35, {1, 2.0, 4.1});
    return s;
}

SoundBuffer MenuMusic() {
    // Four bars at 120 beats per minute in A minor (Am F C G), rendered a little long and
    // folded so the loop point is seamless.
    const double beat = 0.5, bar = 4 * beat, length = 4 * bar;
    // The extra second gives the last notes room to ring past the loop point; FoldTail later moves
    // that part to the start and cuts the buffer to 8 s.
    SoundBuffer s(length + 1.0);
    const int roots[4] = {45, 41, 48, 43};
    // The chords are voiced close together, with C as G C E, so the parts move by small steps
    // between bars.
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
    for (int b = 0; b < 4; ++b) {
        const double t0 = b * bar;
        for (int e = 0; e < 8; ++e) {  // bass in eighths, octave jump on the off-beats
            // The tone is played 12 below this number: in the first bar the beats sound note 33
            // (55 Hz) and the off-beats 45 (110 Hz).
            const int note = roots[b] + (e % 2 ? 12 : 0);
            s.Tone(t0 + e * beat / 2, N(note - 12), N(note - 12), W::Triangle, 0.5,
                   Note(0.14, 0.08));
        }
        // Each chord tone lasts the bar plus 0.2 s, so it fades under the next chord. The last
        // bar's fade passes the loop point and is folded under the first.
        for (int k = 0; k < 3; ++k)
            s.Tone(t0, N(chords[b][k]), N(chords[b][k]), W::Square, 0.05,
                   {0.05, bar - 0.15, 0.3, 1.5});
        for (int q = 0; q < 4; ++q) {  // drums
            const double t = t0 + q * beat;
            // Kick on beats 0 and 2, noise snare on 1 and 3. b * 4 + q numbers the beats of the
            // loop, so each snare has its own seed and they are not exact copies.
            if (q % 2 == 0)
                s.Tone(t, 110, 40, W::Sine, 0.7, Hit(0.18, 2));
            else
                s.Noise(t, 0.25, Hit(0.12, 3), 1800, 1200, 0.8, 400 + b * 4 + q);
            s.Noise(t + beat / 2, 0.1, Hit(0.04, 3), 7000, 7000, 1.5, 500 + b * 4 + q);
        }
    }
    // A spooky little tune over it.
    const std::pair<int, double> tune[] = {{69, 1}, {72, 1}, {76, 1.5}, {74, 0.5}, {72, 1},
                                           {69, 1}, {72, 1}, {77, 1},   {76, 1.5}, {72, 0.5},
                                           {74, 2}, {71, 1}, {74, 1},   {79, 1},   {76, 1}};
    // The beats in the tune add up to 16, the same four bars as the backing. Keep that sum when
    // editing, or the tune will leave a gap or run over the loop point.
    double t = 0;
    for (const auto& [note, beats] : tune) {
        s.Tone(t, N(note), N(note), W::Triangle, 0.22, Note(beats * beat * 0.6, 0.2), 0.1);
        t += beats * beat;
    }
    // The filter must run before the fold. It starts from silence, so on the folded loop it would
    // treat the first samples differently from the last and the join could be heard.
    s.LowPass(6000);
    s.FoldTail(length);
    return s;
}

SoundBuffer BattleMusic() {
    // Eight bars at 140 beats per minute in D minor (Dm Dm Bb C, Dm Dm Gm A): a driving bass
    // in eighths, a low pulse of chords, kick and snare, and a short riff every other bar.
    // Kept sparse and low, under the shots and the zombies. Folded like the menu's loop.
    const double beat = 60.0 / 140, bar = 4 * beat, length = 8 * bar;
    // A bar is about 1.71 s and the loop about 13.71 s; the added second is again room for tails.
    SoundBuffer s(length + 1.0);
    const int roots[8] = {38, 38, 34, 36, 38, 38, 43, 45};
    const int chords[8][3] = {{50, 53, 57}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55},
                              {50, 53, 57}, {50, 53, 57}, {43, 46, 50}, {45, 49, 52}};
    for (int b = 0; b < 8; ++b) {
        const double t0 = b * bar;
        for (int e = 0; e < 8; ++e) {
            // The fourth and eighth eighths jump up a fifth (7 semitones): in the first bar from
            // note 26, about 37 Hz, to 33, 55 Hz.
            const int note = roots[b] + (e == 3 || e == 7 ? 7 : 0);
            s.Tone(t0 + e * beat / 2, N(note - 12), N(note - 12), W::Saw, 0.28, Note(0.1, 0.06));
        }
        for (int k = 0; k < 3; ++k)
            s.Tone(t0, N(chords[b][k]), N(chords[b][k]), W::Square, 0.035, {0.08, bar - 0.2, 0.3, 1.5});
        for (int q = 0; q < 4; ++q) {
            const double t = t0 + q * beat;
            s.Tone(t, 120, 40, W::Sine, 0.75, Hit(0.16, 2));  // kick on every beat
            if (q % 2 == 1) s.Noise(t, 0.3, Hit(0.14, 3), 2000, 1400, 0.8, 600 + b * 4 + q);
            // Noise limits the filter centre to 7350 Hz, so the 8000 given here has the effect of
            // 7350.
            s.Noise(t + beat / 2, 0.08, Hit(0.03, 3), 8000, 8000, 1.5, 700 + b * 4 + q);
        }
        if (b % 2 == 1) {  // the riff
            // Four eighths from the third beat of every second bar. In the second half they are
            // two semitones higher, so 62 65 64 60 becomes 64 67 66 62.
            const int riff[4] = {62, 65, 64, 60};
            for (int i = 0; i < 4; ++i)
                s.Tone(t0 + (2 + i * 0.5) * beat, N(riff[i] + (b >= 4 ? 2 : 0)),
                       N(riff[i] + (b >= 4 ? 2 : 0)), W::Triangle, 0.2, Note(0.12, 0.1));
        }
    }
    s.LowPass(5000);
    s.FoldTail(length);
    return s;
}

// `make` is stored and not run, so the table can be read for its names without synthesising a
// sound.
struct Clip {
    const char* name;
    std::function<SoundBuffer()> make;
    bool loop;
};

// The one list behind both ClipNames and Generate, so the names reported and the clips made cannot
// drift apart. It is built on the first call. A new clip needs its function and a row here; the
// clip names often differ from the function names.
const std::vector<Clip>& Clips() {
    static const std::vector<Clip> clips = {
        {"shot1", Shot1, false},
        {"shot2", Shot2, false},
        {"shot3", Shot3, false},
        {"noAmmo", NoAmmo, false},
        {"reloadClip", Reload, false},
        {"exp", Explosion, false},
        {"shoot", TurretShot, false},
        {"shootClip", MissileLaunch, false},
        {"hit", ZombieHit, false},
        {"groar", Growl, false},
        {"zombieDeath", ZombieDeath, false},
        {"ironClip", IronClang, false},
        {"land", Land, false},
        {"run", Run, false},
        {"playerHitClip", PlayerHit, false},
        {"defendHitClip", TotemHit, false},
        {"gameOverClip", GameOver, false},
        {"success", Success, false},
        {"end", WaveStart, false},
        {"chaChing", ChaChing, false},
        {"error", Error, false},
        {"overaud", ChestPickup, false},
        {"foom", Foom, false},
        {"coinClip", Coin, false},
        {"click", Click, false},
        {"levelUpClip", LevelUp, false},
        {"giftOpen", GiftOpen, false},
        {"clickaud", ChestTap, false},
        {"appl", Applause, false},
        {"dupliAud", Duplicate, false},
        {"raceAud", RaceStart, false},
        {"winClip", Win, false},
        {"dianaS", TargetHit, false},
        {"menuMusic", MenuMusic, true},
        {"battleMusic", BattleMusic, true},
    };
    return clips;
}

}  // namespace

std::vector<std::string> SoundBank::ClipNames() {
    std::vector<std::string> names;
    for (const Clip& c : Clips()) names.push_back(c.name);
    return names;
}

void SoundBank::Generate(AssetCatalogue& catalogue) const {
    for (const Clip& c : Clips()) {
        SoundBuffer s = c.make();
        // Loops peak at 0.6 and single sounds at 0.85, which leaves music under the effects.
        // Because of this step the gains inside a clip set the balance of its layers and how hard
        // Drive works, not its final loudness.
        s.Normalize(c.loop ? 0.6 : 0.85);
        catalogue.AddSound(c.name, s.Samples(), c.loop);
    }
}

}  // namespace grim::art
