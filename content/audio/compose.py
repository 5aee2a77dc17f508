#!/usr/bin/env python3
"""Writes the music loops of music/ from the song sheets below.

Each song is sixteen bars of 4/4: an eight-bar verse (the progression twice)
and an eight-bar answer on a second progression with the lead an octave up,
ending in a drum fill that leads back into bar one. Songs differ in key,
mode, tempo, groove and instruments, so a player can tell the lobby, the
shop, each chapter and the bonus game apart by ear.

The melody is drawn from the chord tones and the scale with a seeded random
generator, so running the script again writes the same files. `gain` of
every song is levelled so the loop peaks near 0.6 (see README.md); after
changing a song, run the audio tests, which report the peak of every loop.

    python3 content/audio/compose.py
"""

import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
}

# --- instruments ---------------------------------------------------------------------------

def env(a, d, s, r):
    return {"attack": a, "decay": d, "sustain": s, "release": r}


DRUMS = {
    "kick": {"envelope": env(0, 0.14, 0, 0.01),
             "layers": [{"wave": "sine", "freq": 140, "sweep": 0.3},
                        {"wave": "noise", "gain": 0.1, "envelope": env(0, 0.01, 0, 0.005)}]},
    "softkick": {"envelope": env(0, 0.2, 0, 0.02),
                 "layers": [{"wave": "sine", "freq": 110, "sweep": 0.45}]},
    "snare": {"envelope": env(0, 0.12, 0, 0.02),
              "layers": [{"wave": "noise", "gain": 0.7, "highpass": 1500},
                         {"wave": "triangle", "freq": 200, "sweep": 0.6, "gain": 0.4}]},
    "rim": {"envelope": env(0, 0.04, 0, 0.01),
            "layers": [{"wave": "triangle", "freq": 1700, "gain": 0.6},
                       {"wave": "noise", "gain": 0.4, "highpass": 3000}]},
    "clap": {"envelope": env(0, 0.16, 0, 0.03),
             "layers": [{"wave": "noise", "highpass": 1000, "lowpass": 5000},
                        {"wave": "noise", "gain": 0.6, "highpass": 1200, "start": 0.012}]},
    "hat": {"envelope": env(0, 0.03, 0, 0.01), "layers": [{"wave": "noise", "highpass": 7000}]},
    "shaker": {"envelope": env(0.01, 0.04, 0, 0.02),
               "layers": [{"wave": "noise", "highpass": 5000, "lowpass": 11000}]},
    "openhat": {"envelope": env(0, 0.18, 0, 0.05), "layers": [{"wave": "noise", "highpass": 6000}]},
    "tom": {"envelope": env(0, 0.18, 0, 0.02), "layers": [{"wave": "sine", "freq": 180, "sweep": 0.55}]},
}

BASSES = {
    "round": {"envelope": env(0.004, 0.12, 0.6, 0.05), "lowpass": 1500,
              "layers": [{"wave": "triangle"}, {"wave": "sine", "ratio": 0.5, "gain": 0.4}]},
    "saw": {"envelope": env(0.004, 0.12, 0.6, 0.05), "lowpass": 1800,
            "layers": [{"wave": "saw"}, {"wave": "square", "ratio": 0.5, "duty": 0.3, "gain": 0.3}]},
    "pluck": {"envelope": env(0.002, 0.18, 0.25, 0.05), "lowpass": 2200,
              "layers": [{"wave": "square", "duty": 0.35, "gain": 0.8}, {"wave": "sine", "ratio": 0.5, "gain": 0.5}]},
    "growl": {"envelope": env(0.01, 0.2, 0.7, 0.08), "lowpass": 900,
              "layers": [{"wave": "saw"}, {"wave": "saw", "detune": 14}, {"wave": "sine", "ratio": 0.5, "gain": 0.6}]},
    "chip": {"envelope": env(0.002, 0.05, 0.7, 0.03), "lowpass": 3000,
             "layers": [{"wave": "triangle", "gain": 1.0}, {"wave": "square", "duty": 0.5, "gain": 0.15}]},
}

PADS = {
    "strings": {"envelope": env(0.25, 0.3, 0.7, 0.5), "lowpass": 2500,
                "layers": [{"wave": "saw", "gain": 0.5}, {"wave": "saw", "detune": 9, "gain": 0.5}]},
    "organ": {"envelope": env(0.02, 0.1, 0.8, 0.15), "lowpass": 3500,
              "layers": [{"wave": "sine", "gain": 0.6}, {"wave": "sine", "ratio": 2, "gain": 0.3},
                         {"wave": "sine", "ratio": 3, "gain": 0.15}]},
    "glass": {"envelope": env(0.4, 0.5, 0.6, 0.8), "lowpass": 4000,
              "layers": [{"wave": "triangle", "gain": 0.6}, {"wave": "sine", "ratio": 2, "detune": 6, "gain": 0.35}]},
    "dark": {"envelope": env(0.5, 0.5, 0.8, 0.8), "lowpass": 1200,
             "layers": [{"wave": "saw", "gain": 0.5}, {"wave": "saw", "detune": -12, "gain": 0.5},
                        {"wave": "square", "ratio": 0.5, "duty": 0.5, "gain": 0.2}]},
    "stab": {"envelope": env(0.003, 0.15, 0.0, 0.08), "lowpass": 3000,
             "layers": [{"wave": "saw", "gain": 0.5}, {"wave": "square", "duty": 0.5, "detune": 5, "gain": 0.4}]},
}

LEADS = {
    "keys": {"envelope": env(0.004, 0.35, 0.3, 0.25), "lowpass": 4000,
             "layers": [{"wave": "sine", "gain": 0.7}, {"wave": "triangle", "ratio": 2, "gain": 0.2},
                        {"wave": "sine", "ratio": 4, "gain": 0.08, "envelope": env(0.001, 0.08, 0, 0.05)}]},
    "pulse": {"envelope": env(0.005, 0.1, 0.5, 0.12), "lowpass": 5000,
              "layers": [{"wave": "square", "gain": 0.6, "duty": 0.25, "vibrato": {"rate": 5.5, "depth": 0.12}},
                         {"wave": "square", "detune": -7, "gain": 0.4, "duty": 0.5}]},
    "sawlead": {"envelope": env(0.01, 0.15, 0.6, 0.15), "lowpass": 3800,
                "layers": [{"wave": "saw", "gain": 0.55, "vibrato": {"rate": 6, "depth": 0.15}},
                           {"wave": "saw", "detune": 10, "gain": 0.45}]},
    "flute": {"envelope": env(0.04, 0.1, 0.8, 0.15), "lowpass": 3000,
              "layers": [{"wave": "triangle", "gain": 0.8, "vibrato": {"rate": 5, "depth": 0.2}},
                         {"wave": "noise", "gain": 0.03, "highpass": 3000}]},
    "bell": {"envelope": env(0.002, 0.5, 0.15, 0.4), "lowpass": 7000,
             "layers": [{"wave": "sine", "gain": 0.6}, {"wave": "sine", "ratio": 3.5, "gain": 0.2},
                        {"wave": "triangle", "ratio": 2, "gain": 0.2}]},
    "chip": {"envelope": env(0.002, 0.06, 0.6, 0.06), "lowpass": 6000,
             "layers": [{"wave": "square", "gain": 0.7, "duty": 0.5, "vibrato": {"rate": 7, "depth": 0.1}}]},
    "reed": {"envelope": env(0.02, 0.2, 0.7, 0.12), "lowpass": 2600,
             "layers": [{"wave": "square", "duty": 0.12, "gain": 0.6, "vibrato": {"rate": 4.5, "depth": 0.15}},
                        {"wave": "saw", "detune": 4, "gain": 0.3}]},
}

ARPS = {
    "pluck": {"envelope": env(0.002, 0.08, 0.2, 0.06), "lowpass": 6000,
              "layers": [{"wave": "square", "duty": 0.2, "gain": 0.7}]},
    "soft": {"envelope": env(0.003, 0.12, 0.1, 0.08), "lowpass": 4000,
             "layers": [{"wave": "triangle", "gain": 0.8}]},
    "glint": {"envelope": env(0.001, 0.1, 0.0, 0.08), "lowpass": 8000,
              "layers": [{"wave": "sine", "gain": 0.6}, {"wave": "sine", "ratio": 2, "gain": 0.3}]},
}

# --- song sheets ---------------------------------------------------------------------------
# chords are scale degrees (0 = tonic); `prog` plays in the verse, `answer` in bars 9-16.
# drums: one bar of sixteenth steps per instrument; `fill` replaces bar 16.

SONGS = [
    dict(file="bgm_mainlobby.json", name="main lobby", tempo=100, root=53, scale="major",  # F major
         prog=[0, 5, 3, 4], answer=[3, 4, 2, 5], bass="round", bassStyle="root-fifth", pad="glass",
         lead="keys", arp="glint", arpStyle="up", seed=11, leadRhythm="calm", gain=0.414,
         drums={"softkick": "x....... x.......", "rim": "....x... ....x...", "shaker": "x.x.x.x. x.x.x.x."},
         fill={"softkick": "x....... x.....x.", "rim": "....x... x.x.xxx."}),
    dict(file="bgm_shopandhyper.json", name="shop and upgrade", tempo=112, root=58, scale="mixolydian",  # Bb
         prog=[0, 3, 6, 3], answer=[1, 4, 0, 4], bass="pluck", bassStyle="funk", pad="organ",
         lead="reed", arp=None, seed=23, leadRhythm="syncopated", gain=0.396,
         drums={"kick": "x.....x. ..x.....", "clap": "....x... ....x...", "hat": "x.xxx.xx x.xxx.xx"},
         fill={"kick": "x.....x. ..x.....", "clap": "....x... x.x.x.xx"}),
    dict(file="bgm_chapter1.json", name="chapter 1", tempo=124, root=52, scale="minor",  # E minor
         prog=[0, 5, 2, 6], answer=[3, 0, 4, 4], bass="saw", bassStyle="eighths", pad="strings",
         lead="pulse", arp="pluck", arpStyle="updown", seed=31, leadRhythm="driving", gain=0.364,
         drums={"kick": "x...x... x...x...", "snare": "....x... ....x...", "hat": "..x...x. ..x...x."},
         fill={"kick": "x...x... x...x...", "snare": "....x... x.x.xxxx"}),
    dict(file="bgm_chapter2.json", name="chapter 2", tempo=128, root=57, scale="dorian",  # A dorian
         prog=[0, 3, 0, 6], answer=[2, 3, 4, 6], bass="chip", bassStyle="octaves", pad="stab",
         lead="flute", arp="soft", arpStyle="down", seed=47, leadRhythm="flowing", gain=0.51,
         drums={"kick": "x.....x. x.......", "snare": "....x... ....x..x", "hat": "x.x.x.x. x.x.x.x."},
         fill={"kick": "x.....x. x.......", "snare": "....x..x .xx.xxxx", "tom": "........ ..x.x..."}),
    dict(file="bgm_chapter3.json", name="chapter 3", tempo=132, root=50, scale="minor",  # D minor
         prog=[0, 5, 2, 6], answer=[5, 6, 0, 4], bass="pluck", bassStyle="broken", pad="strings",
         lead="bell", arp="pluck", arpStyle="up", seed=59, leadRhythm="driving", gain=0.415,
         drums={"kick": "x.....x. ..x.....", "snare": "....x... ....x...", "hat": "xxxxxxxx xxxxxxxx"},
         fill={"kick": "x.....x. ..x...x.", "snare": "....x... x..xx.xx"}),
    dict(file="bgm_chapter4.json", name="chapter 4", tempo=96, root=49, scale="harmonic",  # C# harmonic minor
         prog=[0, 5, 3, 4], answer=[5, 1, 4, 4], bass="growl", bassStyle="long", pad="dark",
         lead="sawlead", arp="soft", arpStyle="updown", seed=71, leadRhythm="calm", gain=0.324,
         drums={"kick": "x....... ..x.....", "snare": "........ x.......", "hat": "x.x.x.x. x.x.x.x.",
                "openhat": "........ ......x."},
         fill={"kick": "x....... ..x.x...", "snare": "........ x...x.xx", "tom": "....x.x. ........"}),
    dict(file="bgm_chapter5.json", name="chapter 5", tempo=140, root=55, scale="minor",  # G minor
         prog=[0, 5, 2, 6], answer=[0, 3, 5, 4], bass="saw", bassStyle="octaves", pad="stab",
         lead="chip", arp="pluck", arpStyle="up", seed=83, leadRhythm="driving", gain=0.413,
         drums={"kick": "x...x... x...x...", "clap": "....x... ....x...", "hat": "..x...x. ..x...x.",
                "openhat": "......x. ......x."},
         fill={"kick": "x...x... x...x.x.", "clap": "....x... x.x.xxxx"}),
    dict(file="bgm_chapter6.json", name="chapter 6", tempo=150, root=47, scale="phrygian",  # B phrygian
         prog=[0, 1, 0, 6], answer=[5, 1, 3, 4], bass="growl", bassStyle="eighths", pad="dark",
         lead="sawlead", arp="pluck", arpStyle="down", seed=97, leadRhythm="driving", gain=0.31,
         drums={"kick": "x.x.x... x.x.x..x", "snare": "....x... ....x...", "hat": "xxxxxxxx xxxxxxxx"},
         fill={"kick": "x.x.x... x.x.x.x.", "snare": "....x..x .xxxxxxx", "tom": "........ x.x.x..."}),
    dict(file="bgm_bonus_music.json", name="bonus", tempo=156, root=60, scale="major",  # C major
         prog=[0, 3, 4, 0], answer=[5, 3, 1, 4], bass="chip", bassStyle="bounce", pad=None,
         lead="chip", arp="glint", arpStyle="up", seed=101, leadRhythm="bouncy", gain=0.434,
         drums={"kick": "x...x... x...x...", "snare": "....x... ....x...", "hat": "..x...x. ..x.x.x."},
         fill={"kick": "x...x... x.x.x.x.", "snare": "....x... xxxxxxxx"}),
]

LEAD_RHYTHMS = {  # one bar each, [start beat, length]
    "calm": [[[0, 1.5], [1.5, 0.5], [2, 2]], [[0, 1], [1, 1], [2, 1.5], [3.5, 0.5]], [[0, 3], [3, 1]]],
    "syncopated": [[[0, 0.75], [0.75, 0.75], [1.5, 1], [3, 0.5], [3.5, 0.5]], [[0.5, 1], [1.5, 1.5], [3, 1]]],
    "driving": [[[0, 0.5], [0.5, 0.5], [1, 1], [2, 0.5], [2.5, 0.5], [3, 1]], [[0, 1.5], [1.5, 0.5], [2, 2]],
                [[0, 0.5], [0.5, 0.5], [1, 0.5], [1.5, 0.5], [2, 2]]],
    "flowing": [[[0, 1], [1, 0.5], [1.5, 0.5], [2, 1], [3, 1]], [[0, 2], [2, 0.5], [2.5, 0.5], [3, 1]]],
    "bouncy": [[[0, 0.5], [0.5, 0.5], [1, 0.5], [1.5, 0.5], [2, 1], [3, 0.5], [3.5, 0.5]],
               [[0, 0.75], [0.75, 0.75], [1.5, 0.5], [2, 1], [3, 1]]],
}

# --- composition ---------------------------------------------------------------------------


def degree_pitch(song, degree, octave=0):
    scale = SCALES[song["scale"]]
    return song["root"] + scale[degree % 7] + 12 * (degree // 7 + octave)


def chord(song, degree):
    """Triad on a scale degree, as MIDI numbers in the octave of the root."""
    return [degree_pitch(song, degree + i) for i in (0, 2, 4)]


def bars_chords(song):
    return song["prog"] * 2 + song["answer"] * 2


def register(song, low, high):
    """Octave offset that puts the song's root between MIDI notes `low` and `high`."""
    octave = 0
    while song["root"] + 12 * octave > high:
        octave -= 1
    while song["root"] + 12 * octave < low:
        octave += 1
    return octave


def bass_bar(song, deg, bar):
    octave = register(song, 33, 44)
    root = degree_pitch(song, deg, octave)
    fifth = degree_pitch(song, deg + 4, octave)
    style = song["bassStyle"]
    b = bar * 4
    if style == "root-fifth":
        return [[b, 1.5, root, 1.0], [b + 1.5, 0.5, fifth, 0.7], [b + 2, 2, root, 0.9]]
    if style == "funk":
        return [[b, 0.5, root, 1.0], [b + 0.75, 0.25, root + 12, 0.6], [b + 1.5, 0.5, fifth, 0.8],
                [b + 2.5, 0.5, root, 0.9], [b + 3.25, 0.25, root + 12, 0.6], [b + 3.5, 0.5, fifth, 0.7]]
    if style == "eighths":
        return [[b + i * 0.5, 0.45, root + (12 if i % 4 == 3 else 0), 0.9 if i % 2 == 0 else 0.7] for i in range(8)]
    if style == "octaves":
        return [[b + i * 0.5, 0.4, root + (12 if i % 2 else 0), 0.9 if i % 2 == 0 else 0.75] for i in range(8)]
    if style == "broken":
        return [[b, 0.75, root, 1.0], [b + 0.75, 0.75, root, 0.8], [b + 1.5, 0.5, fifth, 0.8],
                [b + 2, 0.75, root + 12, 0.8], [b + 2.75, 0.75, fifth, 0.8], [b + 3.5, 0.5, root, 0.7]]
    if style == "long":
        return [[b, 2.5, root, 1.0], [b + 2.5, 1.5, fifth, 0.8]]
    if style == "bounce":
        return [[b, 0.4, root, 1.0], [b + 1, 0.4, fifth, 0.8], [b + 2, 0.4, root + 12, 0.9], [b + 3, 0.4, fifth, 0.8]]
    raise ValueError(style)


def arp_bar(song, deg, bar):
    tones = chord(song, deg)
    tones = [t + 12 for t in tones] + [tones[0] + 24]
    style = song["arpStyle"]
    if style == "down":
        order = list(reversed(tones))
    elif style == "updown":
        order = tones + list(reversed(tones[1:-1]))
    else:
        order = tones
    return [[bar * 4 + i * 0.25, 0.2, order[i % len(order)], 0.7 if i % 4 == 0 else 0.5] for i in range(16)]


def lead_bar(song, rng, deg, bar, octave, last):
    """Chord tones on strong beats, scale steps in between; the last note of a phrase lands on the chord root."""
    rhythm = rng.choice(LEAD_RHYTHMS[song["leadRhythm"]])
    base = deg
    octave += register(song, 64, 75)
    notes = []
    step = 0
    for i, (start, length) in enumerate(rhythm):
        strong = start in (0, 2)
        if last and i == len(rhythm) - 1:
            d = base
        elif strong:
            d = base + rng.choice([0, 2, 4])
        else:
            step = max(-3, min(5, step + rng.choice([-1, 1, 1, 2])))
            d = base + step
        notes.append([bar * 4 + start, length, degree_pitch(song, d, octave), 0.9 if strong else 0.75])
    return notes


def pattern_track(instrument, bar_pattern, fill_pattern, gain, pan=0.0):
    verse = bar_pattern.replace(" ", "")
    fill = (fill_pattern or bar_pattern).replace(" ", "")
    bars = [verse] * 15 + [fill]
    text = " | ".join(f"{b[:8]} {b[8:]}" for b in bars)
    track = {"instrument": instrument, "gain": gain, "pattern": text, "step": 0.25}
    if pan:
        track["pan"] = pan
    return track


DRUM_LEVELS = {"kick": 0.6, "softkick": 0.55, "snare": 0.3, "rim": 0.22, "clap": 0.3, "hat": 0.14,
               "shaker": 0.12, "openhat": 0.1, "tom": 0.35}
DRUM_PANS = {"hat": 0.3, "shaker": -0.3, "openhat": 0.3, "tom": -0.25, "rim": 0.15}


def compose(song):
    rng = random.Random(song["seed"])
    chords = bars_chords(song)
    instruments = {}
    tracks = []

    if song["pad"]:
        instruments["pad"] = PADS[song["pad"]]
        pad = []
        for bar, deg in enumerate(chords):
            for p in chord(song, deg):
                if song["pad"] == "stab":
                    pad += [[bar * 4 + 0.5, 0.4, p + 12, 0.6], [bar * 4 + 2.5, 0.4, p + 12, 0.6]]
                else:
                    pad.append([bar * 4, 4, p + 12, 0.6])
        tracks.append({"instrument": "pad", "gain": 0.2, "notes": pad})

    instruments["bass"] = BASSES[song["bass"]]
    bass = []
    for bar, deg in enumerate(chords):
        bass += bass_bar(song, deg, bar)
    tracks.append({"instrument": "bass", "gain": 0.5, "pan": -0.1, "notes": bass})

    if song["arp"]:
        instruments["arp"] = ARPS[song["arp"]]
        arp = []
        for bar, deg in enumerate(chords):
            if bar >= 4:  # the arpeggio joins after the intro bars
                arp += arp_bar(song, deg, bar)
        tracks.append({"instrument": "arp", "gain": 0.14, "pan": 0.35, "notes": arp})

    instruments["lead"] = LEADS[song["lead"]]
    lead = []
    verse = []
    for bar in range(4):  # a four-bar phrase, played twice in the verse
        verse.append(lead_bar(song, rng, chords[bar], bar, 0, bar == 3))
    for rep in range(2):
        for bar in range(4):
            lead += [[n[0] + rep * 16, n[1], n[2], n[3] * (0.9 if rep else 1.0)] for n in verse[bar]]
    for bar in range(8, 16):  # the answer, an octave up, ends on the tonic before the loop turns
        lead += lead_bar(song, rng, chords[bar], bar, 1 if bar < 15 else 0, bar % 4 == 3)
    tracks.append({"instrument": "lead", "gain": 0.28, "pan": -0.2, "notes": lead})

    for name, bar_pattern in song["drums"].items():
        instruments[name] = DRUMS[name]
        tracks.append(pattern_track(name, bar_pattern, song["fill"].get(name), DRUM_LEVELS[name],
                                    DRUM_PANS.get(name, 0.0)))
    for name, fill_pattern in song["fill"].items():  # drums heard only in the fill
        if name not in song["drums"]:
            instruments[name] = DRUMS[name]
            tracks.append(pattern_track(name, "." * 16, fill_pattern, DRUM_LEVELS[name], DRUM_PANS.get(name, 0.0)))

    return {"type": "music", "name": song["name"], "tempo": song["tempo"], "bars": 16, "beatsPerBar": 4,
            "gain": song["gain"], "sampleRate": 24000, "instruments": instruments, "tracks": tracks}


def main():
    for song in SONGS:
        path = os.path.join(HERE, "music", song["file"])
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(compose(song), f, separators=(", ", ": "))
            f.write("\n")
        os.replace(path + ".tmp", path)
        seconds = 16 * 4 * 60 / song["tempo"]
        print(f"{song['file']}: {song['tempo']} bpm, {seconds:.1f} s")


if __name__ == "__main__":
    main()
