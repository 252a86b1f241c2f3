#!/usr/bin/env python3
"""Measures the game's synthesised sounds, as written by shelfwise_sounddump.

    scripts/sound.py [FOLDER]      FOLDER defaults to build/release/sounds; the clips are made
                                   there first when it holds none

For every clip: its length, peak and loudest 50 ms (dBFS), samples at full scale, and for
stereo clips the left/right correlation, the side level against the mid, the level of each
minute-quarter (how the piece builds) and how much of the energy sits in four bands.
"""
import array
import math
import os
import subprocess
import sys
import wave

BANDS = [(0, 200), (200, 1000), (1000, 4000), (4000, 11025)]


def db(level):
    return 20.0 * math.log10(max(level, 1e-9))


def read(path):
    with wave.open(path, "rb") as w:
        channels, rate = w.getnchannels(), w.getframerate()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    sides = [data[c::channels] for c in range(channels)]
    return rate, [[s / 32768.0 for s in side] for side in sides]


def loudest(side, rate):
    window = rate // 20
    best = 0.0
    for start in range(0, max(1, len(side) - window), window // 2):
        chunk = side[start:start + window]
        if chunk:
            best = max(best, math.sqrt(sum(v * v for v in chunk) / len(chunk)))
    return best


def band_shares(side, rate):
    # One-pole filters are enough to say where the energy is.
    energies = []
    for low, high in BANDS:
        a_low = 1.0 - math.exp(-2.0 * math.pi * max(low, 1) / rate)
        a_high = 1.0 - math.exp(-2.0 * math.pi * high / rate)
        lp_high = lp_low = 0.0
        total = 0.0
        for v in side[::2]:
            lp_high += a_high * (v - lp_high)
            lp_low += a_low * (lp_high - lp_low)
            band = lp_high - lp_low if low > 0 else lp_high
            total += band * band
        energies.append(total)
    whole = sum(energies) or 1.0
    return [e / whole for e in energies]


def describe(name, rate, sides):
    left = sides[0]
    frames = len(left)
    peak = max(max(abs(v) for v in side) for side in sides)
    full = sum(1 for side in sides for v in side if abs(v) >= 32767 / 32768.0)
    line = (f"{name:14s} {frames / rate:6.2f} s {len(sides)} ch  peak {db(peak):6.1f} dBFS  "
            f"loudest 50 ms {db(max(loudest(s, rate) for s in sides)):6.1f} dBFS  "
            f"full-scale samples {full}")
    print(line)
    if len(sides) != 2:
        return
    right = sides[1]
    ll = sum(v * v for v in left)
    rr = sum(v * v for v in right)
    lr = sum(a * b for a, b in zip(left, right))
    side = sum((a - b) ** 2 for a, b in zip(left, right)) / 4.0
    mid = sum((a + b) ** 2 for a, b in zip(left, right)) / 4.0
    print(f"{'':14s} L/R correlation {lr / math.sqrt(ll * rr):.2f}, side {db(math.sqrt(side / mid)):.1f} dB "
          f"under the mid, left {db(math.sqrt(ll / frames)):.1f} / right {db(math.sqrt(rr / frames)):.1f} dBFS rms")
    quarter = frames // 4
    levels = []
    for q in range(4):
        chunk = left[q * quarter:(q + 1) * quarter]
        levels.append(db(math.sqrt(sum(v * v for v in chunk) / len(chunk))))
    print(f"{'':14s} rms by quarter " + " ".join(f"{v:.1f}" for v in levels) + " dBFS")
    shares = band_shares(left[: rate * 20], rate)
    print(f"{'':14s} energy under 200 Hz {shares[0]:.0%}, 200-1k {shares[1]:.0%}, "
          f"1k-4k {shares[2]:.0%}, above 4k {shares[3]:.0%} (first 20 s, left)")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/release/sounds"
    if not os.path.isdir(folder) or not any(f.endswith(".wav") for f in os.listdir(folder)):
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["build/release/tools/shelfwise_sounddump", folder], check=True)
    for name in sorted(os.listdir(folder)):
        if name.endswith(".wav"):
            rate, sides = read(os.path.join(folder, name))
            describe(name[:-4], rate, sides)


if __name__ == "__main__":
    main()
