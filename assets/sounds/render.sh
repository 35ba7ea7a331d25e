#!/bin/sh
# Renders one sound recipe to a 16-bit mono WAV file, the same bytes every time.
# Usage: render.sh SOX RECIPE OUTPUT
#
# A recipe is a list of these commands:
#   at SECONDS DB INSTRUMENT ARGUMENTS...   one layer, played by an instrument of instruments.sh
#   room PERCENT                            reverberation
#   loop SECONDS                            makes a seamless loop of that length
#   softer DB                               for sounds that repeat quickly or play under others
set -eu
export LC_ALL=C

sox_program=$1
recipe=$2
output=$3

loudness=-23 # dB RMS of every sound's loudest 50 ms
ceiling=-4   # dB that no peak exceeds
headroom=-20 # dB at which a layer peaks, so that the mix cannot clip

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=0
reverberance=0
loop_seconds=
softening=0

run() { "$sox_program" -R -V1 "$@"; }

# Instruments call this with their sox effects, which may blend up to four oscillators into the first channel.
layer() {
  layers=$((layers + 1))
  run -r 44100 -c 4 -n -c 1 "$work/layer$layers.sox" "$@" remix 1 gain -n $((headroom + layer_gain)) pad "$layer_start"
}

at() {
  layer_start=$1
  layer_gain=$2
  shift 2
  "$@"
}
room() { reverberance=$1; }
loop() { loop_seconds=$1; }
softer() { softening=$1; }

mix() {
  run -r 44100 -c 1 -n "$work/layer0.sox" trim 0 0.01 # sox mixes no fewer than two files
  run -m "$work"/layer*.sox "$work/mix.sox" gain -n -12 highpass 50 pad 0 1
  if [ "$reverberance" -gt 0 ]; then
    run "$work/mix.sox" "$work/wet.sox" reverb "$reverberance" 60 40 0 0 -5
    mv "$work/wet.sox" "$work/mix.sox"
  fi
}

# What rings on past the end is laid over the start, where it would sound on the next round.
close_loop() {
  run "$work/mix.sox" "$work/head.sox" trim 0 "$loop_seconds"
  run "$work/mix.sox" "$work/tail.sox" trim "$loop_seconds" "$loop_seconds"
  run -m "$work/head.sox" "$work/tail.sox" "$work/sound.sox"
}

trim_tail() {
  run "$work/mix.sox" "$work/sound.sox" reverse silence 1 1s -58d fade t 0.01 reverse
}

# The padding lets the meter settle before a short sound begins.
levelling_gain() {
  run "$work/sound.sox" -n pad 0.3 0.1 stats 2>&1 |
    awk -v loudness=$((loudness - softening)) -v ceiling=$ceiling '
      /^Pk lev dB/ { limit = ceiling - $4 }
      /^RMS Pk dB/ { gain = loudness - $4 }
      END { print (gain < limit ? gain : limit) }'
}

. "$(dirname "$0")/instruments.sh"
. "$recipe"
mix
if [ -n "$loop_seconds" ]; then close_loop; else trim_tail; fi
run -D "$work/sound.sox" -b 16 "$output" gain "$(levelling_gain)"
