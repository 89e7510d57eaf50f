"""The pieces of music installed with Zimora.

Four are arrangements of melodies in the public domain (traditional folk
songs of Japan, China and Korea, and Kojo no Tsuki by Rentaro Taki, who died
in 1903); the melodies were written down here from memory, so the versions
may differ in small turns from a printed score. Night and Lanterns are our
own. Each function builds one piece and returns the Song.
"""

from arrange import EIGHTH, Song, harmonise

# Degrees of the scales the tunes use, in semitones above the tonic "1".
MAJOR_PENTATONIC = (0, 2, 4, 7, 9)
SAKURA_SCALE = {9, 11, 0, 4, 5}  # pitch classes of A B C E F


def sakura():
    """Sakura Sakura, Japanese traditional (Edo period), in the miyako-bushi
    scale on E: the koto sings it first, the shakuhachi second."""
    s = Song("Sakura", 66, seed=11)
    koto = s.instrument("Koto", "koto", volume=108, pan=50, reverb=70)
    shaku = s.instrument("Shakuhachi", "shakuhachi", volume=104, pan=74, reverb=80)
    strings = s.instrument("Strings", "slow_strings", volume=72, pan=64, reverb=85, chorus=30)
    harp = s.instrument("Harp", "harp", volume=70, pan=38, reverb=75)
    bass = s.instrument("Bass", "fretless_bass", volume=82, reverb=40)
    perc = s.drums(volume=70, reverb=70)

    verse = s.tune("6*2 6*2 7*4 | 6*2 6*2 7*4 | 6*2 7*2 1'*2 7*2 | 6*2 7 6 4*4 | "
                   "3*2 1*2 3*2 4*2 | 3*2 3 1 7,*4 | 6*2 7*2 1'*2 7*2 | 6*2 7 6 4*4 | "
                   "3*2 1*2 3*2 4*2 | 3*2 3 1 7,*4 | 6*2 6*2 7*4 | 6*2 6*2 7*4 | "
                   "3*2 4*2 7 6 4*2 | 3*8", 60)
    chart = ("Am Esus | Am Esus | F | Dm | Am | E5 | F | Dm | Am | E5 | Am Esus | Am Esus | "
             "Dm F | E5")
    ending = s.tune("6*2 6*2 7*4 | 6*2 6*2 7*4 | 3*2 4*2 7 6 4*2 | 3*8", 60)

    bar = s.bar
    # Introduction: the harp alone, then the strings underneath.
    s.arpeggio(harp, 0, "Am | F | Dm | Esus", [0, 1, 2, 3, 4, 3, 2, 1], low=57, velocity=72)
    s.pad(strings, 2 * bar, "Dm | Esus", low=52, velocity=54)
    s.percussion(perc, 0, 1, {"finger_cymbal": "X..............."}, velocity=50)
    s.bass(bass, 2 * bar, "Dm | E5", [(0, "R", 8)], low=33, velocity=64)

    # First verse: koto with its ornaments, strings and bass.
    v1 = 4 * bar
    s.melody(koto, v1, verse, velocity=86, grace=0.35, grace_scale=SAKURA_SCALE, tremolo=True)
    s.pad(strings, v1, chart, low=52, velocity=50)
    s.bass(bass, v1, chart, [(0, "R", 6), (6, "5", 2)], low=33, velocity=66)
    s.percussion(perc, v1, 14, {"finger_cymbal": "o..............."}, velocity=42)

    # Interlude on the harp.
    inter = v1 + 14 * bar
    s.arpeggio(harp, inter, "Am | Esus", [0, 2, 4, 5, 4, 2, 1, 3], low=57, velocity=60)
    s.pad(strings, inter, "Am | Esus", low=52, velocity=46)
    s.bass(bass, inter, "Am | E5", [(0, "R", 8)], low=33, velocity=62)

    # Second verse: shakuhachi, koto breaking the chords, a wood block.
    v2 = inter + 2 * bar
    s.melody(shaku, v2, verse, velocity=90, scoop=0.45, vibrato=56, swell=16)
    s.arpeggio(koto, v2, chart, [0, 2, 3, 1, 4, 2, 3, 1], low=57, velocity=50,
               length_factor=2.5)
    s.pad(strings, v2, chart, low=52, velocity=56)
    s.bass(bass, v2, chart, [(0, "R", 4), (4, "5", 2), (6, "8", 2)], low=33, velocity=68)
    s.percussion(perc, v2, 14, {"low_wood": "x.......o......."}, velocity=46)

    # Ending: the last phrase once more on the koto, slowing down.
    end = v2 + 14 * bar
    s.melody(koto, end, ending, velocity=76, octave=1, grace=0.3, grace_scale=SAKURA_SCALE,
             tremolo=True)
    s.pad(strings, end, "Am | Am | Dm F | E5 | -", low=52, velocity=54)
    s.bass(bass, end, "Am | Am | Dm F | E5 | -", [(0, "R", 8)], low=33, velocity=62)
    s.arpeggio(harp, end + 3 * bar, "Esus", [0, 1, 2, 3, 4, 5, 6, 7], low=52, velocity=66,
               length_factor=8)
    s.ritardando(end + 2 * bar, end + 4 * bar, 50)
    s.percussion(perc, end + 3 * bar, 1, {"finger_cymbal": "X..............."}, velocity=56)
    s.fade(end + 4 * bar, end + 5 * bar, 0.8)
    return s


def jasmine_flower():
    """Jasmine Flower (Mo Li Hua), Chinese traditional: the dizi-like flute,
    then the erhu-like fiddle, then both."""
    s = Song("Jasmine Flower", 72, beats=2, seed=22)
    flute = s.instrument("Flute", "flute", volume=100, pan=72, reverb=75)
    fiddle = s.instrument("Fiddle", "violin", volume=98, pan=56, reverb=80)
    zheng = s.instrument("Zheng", "koto", volume=84, pan=44, reverb=70)
    strings = s.instrument("Strings", "strings", volume=66, reverb=85, chorus=30)
    bass = s.instrument("Bass", "fretless_bass", volume=80, reverb=40)
    perc = s.drums(volume=66, reverb=60)

    tonic = 67  # G4
    lines = [
        "3*2 3 5 | 6 1' 1' 6 | 5*2 5 6 | 5*4",
        "3*2 3 5 | 6 1' 1' 6 | 5*2 5 6 | 5*4",
        "5*2 5*2 | 5*2 3 5 | 6*2 6*2 | 5*4",
        "3*2 2 3 | 5*2 3 2 | 1*2 1 2 | 1*4",
        "3 2 1 3 | 2*2 3 5 | 6 1' 5 6 | 5*4",
        "3 2 1 6, | 5,*2 6, 1 | 2 3 1 6, | 5,*4",
    ]
    charts = [
        "G | Em | Cadd9 | G", "G | Em | Cadd9 | G", "G | Em | C | G",
        "Em | D | C | G", "Em | Am7 | C | Dsus", "Em | G | Am7 | Gadd9/D",
    ]
    verse = s.tune(" | ".join(lines), tonic)
    chart = " | ".join(charts)
    closing = s.tune(" | ".join(lines[4:]), tonic)
    closing_chart = " | ".join(charts[4:])
    bar = s.bar
    zheng_pattern = [0, 1, 2, 3, 4, 3, 2, 1]

    # Introduction: the zheng runs up and down the chords.
    s.arpeggio(zheng, 0, "G | Cadd9 | Em | D", zheng_pattern, low=55, velocity=60,
               unit=EIGHTH // 2, length_factor=3)
    s.pad(strings, 2 * bar, "Em | D", low=50, velocity=46)
    s.bass(bass, 0, "G | C | Em | D", [(0, "R", 4)], low=31, velocity=64)

    # First verse: flute.
    v1 = 4 * bar
    s.melody(flute, v1, verse, velocity=84, vibrato=44, scoop=0.15, phrase_bars=4)
    s.arpeggio(zheng, v1, chart, [0, 2, 1, 3], low=55, velocity=48, length_factor=2)
    s.pad(strings, v1, chart, low=50, velocity=48)
    s.bass(bass, v1, chart, [(0, "R", 2), (2, "5", 2)], low=31, velocity=64)
    s.percussion(perc, v1, 24, {"finger_cymbal": "o......."}, velocity=40)

    # Interlude: the zheng alone with the bass.
    inter = v1 + 24 * bar
    s.arpeggio(zheng, inter, "C | D | Em | D", zheng_pattern, low=55, velocity=58,
               unit=EIGHTH // 2, length_factor=3)
    s.bass(bass, inter, "C | D | Em | D", [(0, "R", 4)], low=31, velocity=62)
    s.pad(strings, inter, "C | D | Em | D", low=50, velocity=44)

    # Second verse: the fiddle, sliding into its notes, with wood blocks.
    v2 = inter + 4 * bar
    s.melody(fiddle, v2, verse, velocity=86, scoop=0.5, vibrato=60, swell=16, phrase_bars=4)
    s.melody(flute, v2 + 16 * bar, harmonise(s.tune(" | ".join(lines[4:]), tonic),
                                             tonic, MAJOR_PENTATONIC, 2),
             velocity=64, vibrato=30, phrase_bars=4)
    s.arpeggio(zheng, v2, chart, [0, 2, 1, 3, 2, 4, 3, 1], low=55, velocity=46,
               unit=EIGHTH // 2, length_factor=2)
    s.pad(strings, v2, chart, low=50, velocity=52)
    s.bass(bass, v2, chart, [(0, "R", 2), (2, "5", 1), (3, "8", 1)], low=31, velocity=66)
    s.percussion(perc, v2, 24, {"high_wood": "x...o...", "low_wood": "....x..."}, velocity=44)

    # Closing: the last two lines by flute and fiddle together, slowing down.
    end = v2 + 24 * bar
    s.melody(flute, end, closing, velocity=78, vibrato=44, phrase_bars=4)
    s.melody(fiddle, end, closing, velocity=80, scoop=0.4, vibrato=56, phrase_bars=4)
    s.pad(strings, end, closing_chart + " | - | -", low=50, velocity=54)
    s.bass(bass, end, closing_chart + " | - | -", [(0, "R", 4)], low=31, velocity=64)
    s.arpeggio(zheng, end, closing_chart, zheng_pattern, low=55, velocity=50,
               unit=EIGHTH // 2, length_factor=3)
    s.arpeggio(zheng, end + 8 * bar, "Gadd9/D", [0, 1, 2, 3, 4, 5, 6, 7], low=55, velocity=56,
               unit=EIGHTH // 2, length_factor=16)
    s.ritardando(end + 5 * bar, end + 8 * bar, 54)
    s.percussion(perc, end + 8 * bar, 1, {"finger_cymbal": "X......."}, velocity=56)
    s.fade(end + 8 * bar, end + 10 * bar, 0.8)
    return s


def arirang():
    """Arirang, Korean traditional, in three-four: gayageum (koto), then
    daegeum (shakuhachi), then haegeum (fiddle) with the flute."""
    s = Song("Arirang", 88, beats=3, seed=33)
    gayageum = s.instrument("Gayageum", "koto", volume=102, pan=46, reverb=70)
    daegeum = s.instrument("Daegeum", "shakuhachi", volume=102, pan=76, reverb=80)
    haegeum = s.instrument("Haegeum", "fiddle", volume=92, pan=60, reverb=80)
    flute = s.instrument("Flute", "flute", volume=84, pan=84, reverb=80)
    strings = s.instrument("Strings", "slow_strings", volume=66, reverb=85, chorus=30)
    bass = s.instrument("Bass", "acoustic_bass", volume=84, reverb=40)
    perc = s.drums(volume=74, reverb=50)

    tonic = 67  # G4
    a1 = "5,*3 6, 5, 6, | 1*3 2 1 2 | 3*2 2 1 6, 1 | 2*6"
    a2 = "5,*3 6, 5, 6, | 1*3 2 1 2 | 3 2 1 6, 5, 6, | 1*6"
    b = "5*3 3 5*2 | 6*2 5 3 2*2 | 3*2 2 1 6, 1 | 2*6"
    verse = s.tune(" | ".join([a1, a2, b, a2]), tonic)
    chart = "G | C | Em | D | G | C | Em D | G | Em | Am7 | Em | D | G | Em7 | Em D | G"
    bar = s.bar
    janggu = {"low_conga": "X...o.", "open_conga": "..x..x"}
    janggu_full = {"low_conga": "X...x.", "open_conga": "..x.xx", "low_wood": "x.....",
                   "cabasa": ".o.o.o"}

    # Introduction: gayageum over the drum's three-beat pattern.
    s.arpeggio(gayageum, 0, "G | C | Em | D", [0, 2, 1, 3, 2, 4], low=55, velocity=58)
    s.bass(bass, 0, "G | C | Em | D", [(0, "R", 4), (4, "5", 2)], low=31, velocity=66)
    s.percussion(perc, 0, 4, janggu, velocity=56, steps_per_beat=2)

    v1 = 4 * bar
    s.melody(gayageum, v1, verse, velocity=88, grace=0.3, grace_scale={7, 9, 11, 2, 4},
             tremolo=True)
    s.pad(strings, v1, chart, low=50, velocity=48)
    s.bass(bass, v1, chart, [(0, "R", 4), (4, "5", 2)], low=31, velocity=66)
    s.percussion(perc, v1, 16, janggu, velocity=54, steps_per_beat=2)

    v2 = v1 + 16 * bar
    s.melody(daegeum, v2, verse, velocity=90, scoop=0.5, vibrato=58, swell=16)
    s.arpeggio(gayageum, v2, chart, [0, 2, 3, 1, 4, 2], low=55, velocity=52,
               length_factor=2.5)
    s.pad(strings, v2, chart, low=50, velocity=52)
    s.bass(bass, v2, chart, [(0, "R", 4), (4, "5", 2)], low=31, velocity=68)
    s.percussion(perc, v2, 16, janggu, velocity=58, steps_per_beat=2)

    inter = v2 + 16 * bar
    s.arpeggio(gayageum, inter, "Em | Am7 | Em | D", [0, 1, 2, 3, 4, 5], low=55, velocity=60,
               unit=EIGHTH)
    s.bass(bass, inter, "Em | Am7 | Em | D", [(0, "R", 4), (4, "5", 2)], low=31, velocity=66)
    s.percussion(perc, inter, 4, janggu_full, velocity=62, steps_per_beat=2)

    v3 = inter + 4 * bar
    s.melody(haegeum, v3, verse, velocity=88, scoop=0.55, vibrato=60, swell=16)
    s.melody(flute, v3 + 8 * bar, harmonise(s.tune(" | ".join([b, a2]), tonic), tonic,
                                            MAJOR_PENTATONIC, 2),
             velocity=70, vibrato=40)
    s.arpeggio(gayageum, v3, chart, [0, 2, 1, 3, 2, 4], low=55, velocity=52)
    s.pad(strings, v3, chart, low=50, velocity=56)
    s.bass(bass, v3, chart, [(0, "R", 4), (4, "5", 2)], low=31, velocity=70)
    s.percussion(perc, v3, 16, janggu_full, velocity=60, steps_per_beat=2)
    s.ritardando(v3 + 13 * bar, v3 + 16 * bar, 66)

    end = v3 + 16 * bar
    s.arpeggio(gayageum, end, "Gadd9 | -", [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], low=55,
               velocity=54, unit=EIGHTH // 2, length_factor=12)
    s.pad(strings, end, "Gadd9 | -", low=50, velocity=58)
    s.bass(bass, end, "G | -", [(0, "R", 6)], low=31, velocity=64)
    s.percussion(perc, end, 1, {"low_conga": "X....."}, velocity=64, steps_per_beat=2)
    s.fade(end, end + 2 * bar, 0.8)
    return s


def kojo_no_tsuki():
    """Kojo no Tsuki (The Moon over the Ruined Castle), Rentaro Taki, 1901,
    in D minor: shakuhachi over harp and strings, then koto and fiddle."""
    s = Song("Kojo no Tsuki", 62, seed=44)
    shaku = s.instrument("Shakuhachi", "shakuhachi", volume=106, pan=70, reverb=85)
    koto = s.instrument("Koto", "koto", volume=100, pan=50, reverb=75)
    violin = s.instrument("Violin", "violin", volume=90, pan=58, reverb=85)
    harp = s.instrument("Harp", "harp", volume=74, pan=40, reverb=80)
    strings = s.instrument("Strings", "slow_strings", volume=74, reverb=90, chorus=30)
    cello = s.instrument("Cello", "cello", volume=78, pan=70, reverb=70)
    taiko = s.drums(volume=74, reverb=80)

    tonic = 65  # F4: "6" is D5, the keynote of D minor
    line1 = "3*2 3*2 6*2 7*2 | 1'*2 7*2 6*4 | 4*2 4*2 3*2 2*2 | 3*8"
    line2 = "3*2 3*2 6*2 7*2 | 1'*2 7*2 6*4 | 4*2 2*2 3*3 3 | 6,*8"
    line3 = "1'*2 1'*2 7*2 6*2 | 4*2 4*2 3*4 | 2*2 2*2 3*2 4*2 | 3*8"
    verse = s.tune(" | ".join([line1, line2, line3, line2]), tonic)
    first_half = s.tune(" | ".join([line1, line2]), tonic)
    second_half = s.tune(" | ".join([line3, line2]), tonic)
    chart1 = "Dm | Bb | Gm | A5 | Dm | Bb | Gm A5 | Dm"
    chart2 = "Bb | Gm Dm | Gm7 | Asus A5 | Dm | Bb | Gm A5 | Dm"
    chart = chart1 + " | " + chart2
    bar = s.bar
    harp_pattern = [0, 1, 2, 3, 4, 3, 2, 1]

    s.arpeggio(harp, 0, "Dm | Asus", harp_pattern, low=50, velocity=68)
    s.pad(strings, 0, "Dm | Asus", low=50, velocity=54)
    s.percussion(taiko, 0, 1, {"floor_tom": "X..............."}, velocity=58)

    v1 = 2 * bar
    s.melody(shaku, v1, verse, velocity=88, scoop=0.5, vibrato=60, swell=16)
    s.arpeggio(harp, v1, chart, harp_pattern, low=50, velocity=50)
    s.pad(strings, v1, chart, low=50, velocity=50)
    s.bass(cello, v1, chart, [(0, "R", 8)], low=38, velocity=60)
    s.percussion(taiko, v1 + 7 * bar, 1, {"floor_tom": "x.......o......."}, velocity=52)
    s.percussion(taiko, v1 + 15 * bar, 1, {"floor_tom": "x.......o......."}, velocity=52)

    inter = v1 + 16 * bar
    s.arpeggio(harp, inter, "Bb | Asus", harp_pattern, low=50, velocity=54)
    s.pad(strings, inter, "Bb | Asus", low=50, velocity=46)
    s.bass(cello, inter, "Bb | A5", [(0, "R", 8)], low=38, velocity=56)

    v2 = inter + 2 * bar
    s.melody(koto, v2, first_half, velocity=86, grace=0.35, grace_scale={2, 4, 5, 7, 9, 10, 0},
             tremolo=True)
    s.arpeggio(harp, v2, chart1, harp_pattern, low=50, velocity=46)
    s.pad(strings, v2, chart1, low=50, velocity=50)
    s.bass(cello, v2, chart1, [(0, "R", 4), (4, "5", 4)], low=38, velocity=58)

    v2b = v2 + 8 * bar
    s.melody(violin, v2b, second_half, velocity=86, scoop=0.45, vibrato=64, swell=18)
    s.melody(shaku, v2b, second_half, velocity=70, scoop=0.3, vibrato=50)
    s.arpeggio(koto, v2b, chart2, [0, 2, 4, 2, 1, 3, 5, 3], low=55, velocity=46,
               length_factor=2)
    s.pad(strings, v2b, chart2, low=50, velocity=58)
    s.bass(cello, v2b, chart2, [(0, "R", 4), (4, "5", 4)], low=38, velocity=62)
    s.percussion(taiko, v2b + 3 * bar, 1, {"floor_tom": "X.......x...x..."}, velocity=56)
    s.ritardando(v2b + 6 * bar, v2b + 8 * bar, 52)

    end = v2b + 8 * bar
    s.arpeggio(harp, end, "Dmadd9 | -", [0, 1, 2, 3, 4, 5, 6, 7], low=50, velocity=50,
               length_factor=10)
    s.pad(strings, end, "Dmadd9 | -", low=50, velocity=56)
    s.bass(cello, end, "Dm | -", [(0, "R", 8)], low=38, velocity=56)
    s.percussion(taiko, end, 1, {"floor_tom": "X..............."}, velocity=56)
    s.fade(end, end + 2 * bar, 0.8)
    return s


def night():
    """Night: our own slow piece in D minor pentatonic, for the evening
    rather than the game; shakuhachi, then vibraphone and shakuhachi, over a
    warm pad, with a celesta turning in the background."""
    s = Song("Night", 64, seed=55)
    shaku = s.instrument("Shakuhachi", "shakuhachi", volume=104, pan=72, reverb=90)
    vibes = s.instrument("Vibraphone", "vibraphone", volume=92, pan=52, reverb=90)
    celesta = s.instrument("Celesta", "celesta", volume=70, pan=36, reverb=95)
    pad = s.instrument("Pad", "warm_pad", volume=78, reverb=90, chorus=40)
    strings = s.instrument("Strings", "slow_strings", volume=64, pan=80, reverb=90)
    bass = s.instrument("Bass", "fretless_bass", volume=84, reverb=50)
    perc = s.drums(volume=60, reverb=90)

    tonic = 65  # F4: "6," is D4
    a = ("6,*4 1*2 2*2 | 3*6 2 1 | 2*4 1*2 6,*2 | 5,*8 | "
         "6,*4 1*2 2*2 | 3*4 5*2 6*2 | 5*3 3 2*2 1*2 | 2*8")
    b = ("5*4 6*2 5*2 | 3*6 2*2 | 3*4 5*2 3*2 | 2*4 1*2 6,*2 | "
         "1*4 2*2 3*2 | 5*3 3 2*4 | 1*3 2 6,*2 5,*2 | 6,*8")
    chart_a = "Dm7 | F | Gm7 | Csus2 | Dm7 | F6 | Am7 | Gm9"
    chart_b = "Bbmaj7 | F | Dm7 | Gm7 | Bbmaj7 | C6 | Gm7 Csus2 | Dmadd9"
    chart = chart_a + " | " + chart_b
    bar = s.bar
    turning = [0, 2, 4, 3, 5, 3, 4, 2]
    chime = {"triangle": "o..............."}

    s.pad(pad, 0, "Dm9 | Bbmaj7 | Dm9 | Csus2", low=50, velocity=54, swell=24)
    s.arpeggio(celesta, 0, "Dm9 | Bbmaj7 | Dm9 | Csus2", turning, low=62, velocity=40,
               length_factor=3)
    s.bass(bass, 0, "Dm | Bb | Dm | C", [(0, "R", 8)], low=38, velocity=60)
    s.percussion(perc, 0, 4, chime, velocity=64)

    v1 = 4 * bar
    s.melody(shaku, v1, s.tune(a + " | " + b, tonic), velocity=86, scoop=0.5, vibrato=60,
             swell=18)
    s.pad(pad, v1, chart, low=50, velocity=54, swell=22)
    s.arpeggio(celesta, v1, chart, turning, low=62, velocity=34, length_factor=3)
    s.bass(bass, v1, chart, [(0, "R", 6), (6, "5", 2)], low=38, velocity=62)
    s.percussion(perc, v1, 16, chime, velocity=60)

    inter = v1 + 16 * bar
    s.arpeggio(celesta, inter, "Dm9 | Csus2", turning, low=62, velocity=44, length_factor=3)
    s.pad(pad, inter, "Dm9 | Csus2", low=50, velocity=50, swell=24)
    s.bass(bass, inter, "Dm | C", [(0, "R", 8)], low=38, velocity=58)

    v2 = inter + 2 * bar
    s.melody(vibes, v2, s.tune(a, tonic), velocity=78, octave=1, swell=14)
    s.melody(shaku, v2 + 8 * bar, s.tune(b, tonic), velocity=88, scoop=0.5, vibrato=64,
             swell=20)
    s.melody(vibes, v2 + 8 * bar, harmonise(s.tune(b, tonic), tonic, MAJOR_PENTATONIC, -2),
             velocity=56, swell=10)
    s.pad(pad, v2, chart, low=50, velocity=54, swell=22)
    s.pad(strings, v2, chart, low=45, velocity=46, swell=18)
    s.arpeggio(celesta, v2, chart_a, turning, low=62, velocity=30, length_factor=3)
    s.bass(bass, v2, chart, [(0, "R", 4), (4, "5", 2), (6, "8", 2)], low=38, velocity=64)
    s.percussion(perc, v2, 16, {"triangle": "o.......o......."}, velocity=56)

    end = v2 + 16 * bar
    s.melody(shaku, end, s.tune("6,*4 1*2 2*2 | 3*6 2 1 | 2*4 1*2 6,*2 | 6,*8", tonic),
             velocity=74, scoop=0.6, vibrato=60, swell=12)
    s.pad(pad, end, "Dm7 | F | Gm7 | Dmadd9 | -", low=50, velocity=54, swell=20)
    s.arpeggio(celesta, end, "Dm7 | F | Gm7 | Dmadd9", turning, low=62, velocity=34,
               length_factor=3)
    s.bass(bass, end, "Dm | F | G | Dm | -", [(0, "R", 8)], low=38, velocity=58)
    s.percussion(perc, end + 3 * bar, 1, chime, velocity=66)
    s.ritardando(end + 2 * bar, end + 4 * bar, 54)
    s.fade(end + 3 * bar, end + 5 * bar, 0.75)
    return s


def lanterns():
    """Lanterns: our own lively piece in C major pentatonic, for a festival
    night; flute, then xylophone and marimba, a shamisen interlude, and all
    together at the end."""
    s = Song("Lanterns", 104, seed=66)
    flute = s.instrument("Flute", "flute", volume=98, pan=70, reverb=65)
    xylo = s.instrument("Xylophone", "xylophone", volume=86, pan=52, reverb=60)
    marimba = s.instrument("Marimba", "marimba", volume=86, pan=40, reverb=55)
    shamisen = s.instrument("Shamisen", "shamisen", volume=92, pan=60, reverb=60)
    pizz = s.instrument("Pizzicato", "pizzicato", volume=76, pan=84, reverb=60)
    strings = s.instrument("Strings", "strings", volume=60, reverb=80, chorus=30)
    bass = s.instrument("Bass", "finger_bass", volume=88, reverb=30)
    perc = s.drums(volume=80, reverb=45)

    tonic = 72  # C5
    a = ("1 2 3*2 5*2 3*2 | 6*2 5 3 5*4 | 6 1' 6 5 3*2 2 3 | 5*6 0*2 | "
         "1 2 3*2 5*2 3*2 | 2*2 1 2 3*4 | 6, 1 2 3 2*2 1 6, | 1*6 0*2")
    b = ("5*2 5 6 1'*2 6*2 | 5*2 3 5 6*4 | 1'*2 6 5 3*2 5*2 | 2*6 0*2 | "
         "3*2 3 5 6*2 5 3 | 2*2 3 2 1*2 6,*2 | 5,*2 6, 1 2 3 2 1 | 1*6 0*2")
    chart_a = "C | Am7 | F C | G | C | Dm7 Am7 | Am7 G | C"
    chart_b = "C | Am7 | F C | G | Am7 | Dm7 | F G | C"
    chart = chart_a + " | " + chart_b
    verse = s.tune(a + " | " + b, tonic)
    bar = s.bar
    walk = [(0, "R", 2), (2, "5", 1), (3, "8", 1), (4, "R", 2), (6, "5", 2)]
    light = {"high_wood": "x...o...x...o...", "low_wood": "......x.......x.",
             "low_tom": "x..............."}
    festive = {"high_wood": "x.o.x.o.x.o.x.oo", "low_wood": "....x.......x...",
               "low_tom": "x.....x...x.....", "tambourine": "..o...o...o...o."}

    s.arpeggio(pizz, 0, "C | Am7 | F | G", [0, 2, 1, 3], low=60, velocity=60)
    s.bass(bass, 0, "C | Am7 | F | G", walk, low=36, velocity=70)
    s.percussion(perc, 0, 4, light, velocity=60)

    v1 = 4 * bar
    s.melody(flute, v1, verse, velocity=88, vibrato=36, swell=14)
    s.arpeggio(marimba, v1, chart, [0, 2, 1, 3, 2, 4, 3, 1], low=55, velocity=50)
    s.pad(strings, v1, chart, low=52, velocity=44)
    s.bass(bass, v1, chart, walk, low=36, velocity=70)
    s.percussion(perc, v1, 16, light, velocity=56)

    v2 = v1 + 16 * bar
    s.melody(xylo, v2, verse, velocity=84, swell=12)
    s.melody(marimba, v2, harmonise(verse, tonic, MAJOR_PENTATONIC, -2), velocity=66,
             swell=10, octave=-1)
    s.arpeggio(pizz, v2, chart, [0, 2, 1, 3], low=60, velocity=54)
    s.pad(strings, v2, chart, low=52, velocity=48)
    s.bass(bass, v2, chart, walk, low=36, velocity=72)
    s.percussion(perc, v2, 16, festive, velocity=58)

    bridge = v2 + 16 * bar
    s.melody(shamisen, bridge, s.tune(b, tonic - 12), velocity=86, grace=0.3,
             grace_scale={0, 2, 4, 7, 9})
    s.arpeggio(pizz, bridge, chart_b, [0, None, 2, None, 1, None, 3, None], low=60, velocity=56)
    s.bass(bass, bridge, chart_b, [(0, "R", 3), (3, "5", 1), (4, "8", 4)], low=36, velocity=70)
    s.percussion(perc, bridge, 8, {"low_tom": "x..x..x.x..x..x.", "high_wood": "....x.......x..."},
                 velocity=56)

    v3 = bridge + 8 * bar
    s.melody(flute, v3, verse, velocity=90, vibrato=36, swell=14)
    s.melody(xylo, v3, verse, velocity=72, octave=-1, swell=10)
    s.arpeggio(marimba, v3, chart, [0, 2, 1, 3, 2, 4, 3, 1], low=55, velocity=52)
    s.pad(strings, v3, chart, low=52, velocity=54)
    s.bass(bass, v3, chart, walk, low=36, velocity=74)
    s.percussion(perc, v3, 16, festive, velocity=62)
    s.percussion(perc, v3, 1, {"crash": "X..............."}, velocity=54)
    s.ritardando(v3 + 14 * bar, v3 + 16 * bar, 84)

    end = v3 + 16 * bar
    s.arpeggio(marimba, end, "C69 | -", [0, 1, 2, 3, 4, 5, 6, 7], low=55, velocity=56,
               unit=EIGHTH // 2, length_factor=12)
    s.pad(strings, end, "C69 | -", low=52, velocity=50)
    s.bass(bass, end, "C | -", [(0, "R", 8)], low=36, velocity=70)
    s.percussion(perc, end, 1, {"chinese_cymbal": "X...............", "low_tom": "X..............."},
                 velocity=58)
    s.fade(end, end + 2 * bar, 0.8)
    return s


PIECES = {
    "Arirang": arirang,
    "Jasmine Flower": jasmine_flower,
    "Kojo no Tsuki": kojo_no_tsuki,
    "Lanterns": lanterns,
    "Night": night,
    "Sakura": sakura,
}
