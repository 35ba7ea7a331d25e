.pragma library

// A face is three pictures and, for strong feelings, a mark that floats beside the head.
const faces = {
    calm: {brows: "calm", eyes: "open", mouth: "smile"},
    studying: {brows: "sly", eyes: "down", mouth: "pout"},
    glancing: {brows: "raised", eyes: "aside", mouth: "smile"},
    dozing: {brows: "calm", eyes: "closed", mouth: "pout", mark: "sleep"},
    humming: {brows: "raised", eyes: "happy", mouth: "u", mark: "notes"},
    pleased: {brows: "raised", eyes: "happy", mouth: "smile"},
    delighted: {brows: "raised", eyes: "open", mouth: "grin", mark: "sparkles"},
    laughing: {brows: "raised", eyes: "happy", mouth: "grin", mark: "sparkles"},
    proud: {brows: "raised", eyes: "closed", mouth: "smirk", mark: "sparkles"},
    sly: {brows: "sly", eyes: "half", mouth: "smirk"},
    winking: {brows: "sly", eyes: "wink", mouth: "grin"},
    worried: {brows: "worried", eyes: "aside", mouth: "pout", mark: "sweat"},
    shocked: {brows: "raised", eyes: "wide", mouth: "gasp", mark: "sweat"},
    cross: {brows: "cross", eyes: "half", mouth: "grit", mark: "steam"},
    sulky: {brows: "cross", eyes: "aside", mouth: "frown"},
    sad: {brows: "worried", eyes: "teary", mouth: "frown"}
}

// An arm: which hand it shows, how far its elbow is from the middle and from the top of the stage, its degrees from
// upright towards the chest, and the degrees it swings on each beat.
function arm(hand, out, down, angle, swing) {
    return {hand: hand, out: out, down: down, angle: angle, swing: swing}
}

const resting = arm("fist", 166, 552, 86, 0)

// `tilt` and `drop` place the head; `nod`, `shake` and `hop` are how far the figure moves on each beat of `beat` ms.
const gestures = {
    rest: {left: resting, right: resting, beat: 1600, shake: 1},
    ponder: {left: resting, right: arm("fist", 128, 540, 38, 2), tilt: 5, drop: 6, beat: 1200, shake: 1},
    drum: {left: arm("open", 180, 552, 76, 5), right: resting, tilt: -4, beat: 260},
    doze: {left: arm("fist", 160, 510, 22, 0), right: resting, tilt: -10, drop: 14, beat: 1500, nod: 5},
    wave: {left: resting, right: arm("open", 200, 510, -2, 11), beat: 480, shake: 4},
    nod: {left: resting, right: resting, beat: 240, nod: 9},
    point: {left: resting, right: arm("point", 200, 510, -2, 8), tilt: -5, drop: -4, beat: 220},
    rub: {left: arm("open", 150, 552, 56, 6), right: arm("open", 150, 552, 56, -6), drop: 8, beat: 150},
    punch: {left: resting, right: arm("fist", 216, 440, -4, 8), tilt: -6, drop: -6, beat: 190, hop: 8},
    cheer: {left: arm("open", 210, 456, -3, 8), right: arm("open", 210, 456, -3, 8), drop: -6, beat: 230, hop: 12,
            shake: 3},
    shake: {left: resting, right: resting, drop: 6, beat: 200, shake: 5},
    shrug: {left: arm("open", 160, 546, -22, 4), right: arm("open", 160, 546, -22, 4), tilt: 7, drop: 16, beat: 500},
    clutch: {left: arm("open", 184, 474, 17, 2), right: arm("open", 184, 474, 17, 2), drop: 4, beat: 130, shake: 2},
    fume: {left: arm("fist", 176, 544, 12, 7), right: arm("fist", 176, 544, 12, -7), drop: 12, beat: 110, hop: 3},
    slump: {left: arm("fist", 164, 520, 22, 0), right: resting, tilt: -9, drop: 22, beat: 900, nod: 5}
}

// The variants of each reaction, as [face, gesture]. Idles 5 and 6 follow a victory and a defeat.
const triumph = [["laughing", "cheer"], ["winking", "punch"], ["proud", "point"]]
const gain = [["delighted", "rub"], ["sly", "point"], ["pleased", "punch"]]
const smallGain = [["pleased", "nod"], ["sly", "rub"], ["winking", "nod"]]
const disaster = [["shocked", "clutch"], ["cross", "fume"], ["sad", "shake"]]
const loss = [["worried", "shake"], ["sulky", "fume"], ["shocked", "shrug"]]
const smallLoss = [["sulky", "shrug"], ["worried", "ponder"], ["sulky", "drum"]]
const reactions = {
    Idle: [["calm", "rest"], ["studying", "ponder"], ["humming", "wave"], ["glancing", "drum"], ["dozing", "doze"],
           ["pleased", "wave"], ["sad", "slump"]],
    Victory: triumph, Defeated: [["sad", "slump"], ["sad", "clutch"]],
    Taken7Bello: triumph, Lost7Bello: disaster,
    ScopaFatta: triumph, ScopaSubita: disaster,
    Taken7: smallGain, Lost7: smallLoss,
    PresaMultiplaTaken: gain, PresaMultiplaLost: loss,
    Min20Taken: triumph, Min20Lost: disaster,
    Min10Taken: gain, Min10Lost: loss,
    Min6Taken: smallGain, Min6Lost: smallLoss
}

// The gesture that goes with a sentence spoken with each face.
const speech = {
    laughing: "cheer", delighted: "rub", proud: "point", sly: "point", pleased: "nod",
    shocked: "clutch", cross: "fume", worried: "shrug", sulky: "shrug", sad: "slump"
}

function reacting(reaction, variant) {
    const variants = reactions[reaction] ?? reactions.Idle
    const chosen = variants[Math.max(0, variant) % variants.length]
    return {face: faces[chosen[0]], gesture: gestures[chosen[1]]}
}

function speaking(expression) {
    return {face: faces[expression] ?? faces.calm, gesture: gestures[speech[expression]] ?? gestures.rest}
}
