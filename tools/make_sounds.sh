#!/bin/sh
# Renders the game's sound effects and voice lines into assets/sounds/ as small mono WAV
# files (16-bit, 22050 Hz). Run once after changing a line; the results are committed.
# Needs espeak-ng and sox (Debian packages of the same names). Music is synthesised in code.
set -eu
cd "$(dirname "$0")/../assets/sounds"
rate=22050
say() {  # say FILE VOICE TEXT
  espeak-ng -v "$2" -s 150 -w /tmp/curbside-say.wav "$3"
  sox /tmp/curbside-say.wav -r 16000 -c 1 -b 16 "$1" norm -3 silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
}
fx() {  # fx FILE sox-synth-arguments...
  f=$1; shift
  sox -n -r $rate -c 1 -b 16 "$f" "$@"
}
fx click.wav      synth 0.05 sine 1800 fade 0 0.05 0.04 vol 0.6
fx door.wav       synth 0.35 brownnoise lowpass 900 fade 0 0.35 0.25 vol 0.9 : synth 0.08 square 90 fade 0 0.08 0.06 vol 0.5
fx horn.wav       synth 0.6 square 415 vol 0.5 lowpass 2500 fade 0.02 0.6 0.08 vol 0.35
fx fuel.wav       synth 1.4 pinknoise bandpass 1200 600 tremolo 14 60 fade 0.1 1.4 0.3 vol 0.7
fx fail.wav       synth 0.3 sawtooth 392 fade 0 0.3 0.05 vol 0.4 : synth 0.3 sawtooth 330 fade 0 0.3 0.05 vol 0.4 : synth 0.6 sawtooth 262 fade 0 0.6 0.3 vol 0.4
fx complete.wav   synth 0.15 sine 523 vol 0.5 : synth 0.15 sine 659 vol 0.5 : synth 0.15 sine 784 vol 0.5 : synth 0.5 sine 1047 fade 0 0.5 0.3 vol 0.5
fx checkpoint.wav synth 0.12 sine 880 vol 0.5 : synth 0.25 sine 1320 fade 0 0.25 0.15 vol 0.5
fx arrival.wav    synth 0.18 triangle 659 vol 0.6 : synth 0.18 triangle 784 vol 0.6 : synth 0.45 triangle 988 fade 0 0.45 0.3 vol 0.6
# A telephone's double ring and a pause: the call panel loops it while a call waits.
fx ring.wav       synth 0.4 sine 440 sine mix 480 tremolo 20 80 pad 0 0.2 repeat 1 pad 0 1.6 vol 0.5
fx low_fuel.wav   synth 0.14 square 988 fade 0 0.14 0.03 vol 0.3 : synth 0.06 sine 20 vol 0 : synth 0.14 square 988 fade 0 0.14 0.03 vol 0.3 : synth 0.06 sine 20 vol 0 : synth 0.3 square 740 fade 0 0.3 0.15 vol 0.3
say waiting.wav   en-us+f3 "Hello! I am waiting for you at the stop. Please hurry."
say where_to.wav  en-us+f3 "Hi there. Where do you want to go? Let me tell you."
say take_me_1.wav en-us+m3 "Take me to the bus stop near the park, please."
say take_me_2.wav en-gb+f2 "Could you take me to the next stop, please?"
say take_me_3.wav en-us+m1 "To the stop downtown, and please drive carefully."
say take_me_4.wav en-gb+m2 "Take me to the stop by the station. I am in a hurry."
rm -f /tmp/curbside-say.wav
