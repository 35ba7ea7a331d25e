# The instruments of the sound recipes. Lengths are in seconds, pitches in hertz or note names such as G4.

product() { awk "BEGIN { print $1 * $2 }"; }

# paper LENGTH PITCH: a card sliding over cloth.
paper() {
  layer synth "$1" pinknoise gain -6 bandpass "$2" 0.8q lowpass 7000 \
    fade h "$(product "$1" 0.35)" "$1" "$(product "$1" 0.6)"
}

# snap PITCH: the edge of a card, a catch or a crumb.
snap() { layer synth 0.09 whitenoise gain -6 bandpass "$1" 1.5q lowpass 8000 fade l 0 0.09 0.09 fade t 0.001; }

# knock PITCH: wood, or felt when low.
knock() { ring 0.2 "$1" 2.3; }

# ring LENGTH PITCH RATIO: a struck body with one overtone, RATIO times its pitch.
ring() {
  layer synth "$1" sine "$2" sine "$(product "$2" "$3")" remix 1v0.6,2v0.2 fade l 0 "$1" "$1" fade t 0.002
}

# coin PITCH: a small disc, whose overtones are out of tune with each other.
coin() {
  layer synth 0.6 sine "$1" sine "$(product "$1" 1.51)" sine "$(product "$1" 2.32)" sine "$(product "$1" 2.35)" \
    remix 1v0.4,2v0.25,3v0.1,4v0.1 fade l 0 0.6 0.6 fade t 0.001
}

# bell NOTE: a glockenspiel bar.
bell() { layer synth 1.6 sine "$1" triangle "$1" remix 1v0.5,2v0.3 fade l 0 1.6 1.6 fade t 0.002; }

# pluck LENGTH NOTE: a guitar string.
pluck() { layer synth "$1" pluck "$2" gain -6 lowpass 2800 fade t 0.003 "$1" "$(product "$1" 0.85)"; }

# mandolin LENGTH NOTE: a held note, picked quickly.
mandolin() {
  layer synth 0.08 pluck "$2" gain -6 fade t 0.003 0.08 0.03 repeat 24 lowpass 3200 \
    fade t 0 "$1" "$(product "$1" 0.7)"
}

# glide LENGTH FROM TO: a soft whistle or pop.
glide() { layer synth "$1" sine "$2/$3" fade h 0.006 "$1" "$(product "$1" 0.8)"; }

# creak LENGTH FROM TO: a hinge, catching FROM to TO times a second.
creak() { layer synth "$1" sawtooth "$2/$3" gain -12 bandpass 750 3q fade h 0.05 "$1" 0.1; }

# rumble LENGTH: far thunder.
rumble() {
  layer synth "$1" brownnoise gain -6 lowpass 420 tremolo 7 45 tremolo 2.3 30 \
    fade t 0.06 "$1" "$(product "$1" 0.9)"
}
