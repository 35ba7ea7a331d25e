import Engine

// Art by name ("icons/coin"), or a picture that C++ has set. Its natural size is half its pixels.
// fill: Picture.Fit, Picture.Crop or Picture.Stretch (with caps); also tint, grey and radius.
PictureItem {}
