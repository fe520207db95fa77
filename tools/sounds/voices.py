"""Spoken clips: espeak-ng speaks, sox gives the voice some body (EQ, compression,
a light chorus and room), and trims the silence around it."""

import os
import subprocess

import synth as s

SR = 22050

# clip name: (text, voice, words per minute, pitch 0-99)
ANNOUNCER = "en-us+m3"
DRIVER = "en-us+m1"
VOICES = {
    "voice/three": ("Three!", ANNOUNCER, 140, 38),
    "voice/two": ("Two!", ANNOUNCER, 140, 38),
    "voice/one": ("One!", ANNOUNCER, 140, 38),
    "voice/go": ("Go!", ANNOUNCER, 130, 48),
    "voice/gogogo": ("Go! Go! Go!", DRIVER, 230, 62),
    "voice/perfect": ("Perfect!", DRIVER, 165, 58),
    "voice/voice_hey": ("Hey!", DRIVER, 160, 60),
    "voice/voice_uoh": ("Uh-oh!", DRIVER, 150, 55),
    "voice/voice_ola": ("Oh la la!", DRIVER, 175, 60),
    "voice/voice_wow": ("Wow!", DRIVER, 150, 62),
    "voice/voice_yaho": ("Yahoo!", DRIVER, 165, 66),
    "voice/voice_yahaho": ("Ya ha hoo!", DRIVER, 190, 66),
    "voice/voice_yeah": ("Yeah!", DRIVER, 150, 60),
}


def speak(name, workdir):
    text, voice, wpm, pitch = VOICES[name]
    base = os.path.join(workdir, name.replace("/", "_"))
    raw = base + "_espeak.wav"
    out = base + "_voice.f32"
    subprocess.run(
        ["espeak-ng", "-v", voice, "-s", str(wpm), "-p", str(pitch), "-a", "150", "-w", raw, text],
        check=True,
    )
    subprocess.run(
        ["sox", "-R", "-D", raw, "-t", "f32", "-r", str(SR), "-c", "1", out]
        + ["silence", "1", "0.005", "0.5%", "reverse", "silence", "1", "0.005", "0.5%", "reverse"]
        + ["gain", "-8", "highpass", "110", "equalizer", "2800", "1.2q", "+4", "equalizer", "250", "1q", "+2"]
        + ["compand", "0.003,0.12", "6:-60,-60,-34,-16,-10,-6", "-4", "-90", "0.01"]
        + ["chorus", "0.7", "0.9", "25", "0.35", "0.3", "1.5", "-s"]
        + ["reverb", "18", "50", "25", "100", "0", "-8"]
        + ["pad", "0", "0.12"],
        check=True,
    )
    y = s.from_f32(out, 1)[0]
    return s.fade(y, SR, 0.003, 0.03)
