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

// An arm is [hand, degrees towards the chest from upright, lift of the elbow, degrees of swing].
const resting = ["fist", 82, 0, 0]

// tilt and drop place the head; nod, shake and hop are how far the figure moves on each beat of `beat` ms.
const gestures = {
    rest: {left: resting, right: resting, beat: 1600, shake: 1},
    ponder: {left: resting, right: ["fist", 38, 30, 2], tilt: 5, drop: 6, beat: 1200, shake: 1},
    drum: {left: ["open", 76, 0, 5], right: resting, tilt: -4, beat: 260},
    doze: {left: ["open", 24, 34, 0], right: resting, tilt: -10, drop: 14, beat: 1500, nod: 5},
    wave: {left: resting, right: ["open", 2, 24, 13], beat: 480, shake: 4},
    nod: {left: resting, right: resting, beat: 240, nod: 9},
    point: {left: resting, right: ["point", 2, 26, 9], tilt: -5, drop: -4, beat: 220},
    rub: {left: ["open", 60, 4, 6], right: ["open", 60, 4, -6], drop: 8, beat: 150},
    punch: {left: resting, right: ["fist", -4, 44, 8], tilt: -6, drop: -6, beat: 190, hop: 8},
    cheer: {left: ["open", -10, 46, 9], right: ["open", -10, 46, 9], drop: -8, beat: 230, hop: 14, shake: 3},
    shake: {left: resting, right: resting, drop: 6, beat: 200, shake: 5},
    shrug: {left: ["open", -20, 14, 4], right: ["open", -20, 14, 4], tilt: 7, drop: 16, beat: 500},
    clutch: {left: ["open", 17, 50, 2], right: ["open", 17, 50, 2], drop: 4, beat: 130, shake: 2},
    fume: {left: ["fist", 14, 12, 7], right: ["fist", 14, 12, -7], drop: 12, beat: 110, hop: 3},
    slump: {left: ["fist", 27, 22, 0], right: resting, tilt: -9, drop: 22, beat: 900, nod: 5}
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
