.pragma library

// What the house adverts say, and the character who says it.
const all = [
    { table: "premium1", headline: "Advert_Master_Headline", line: "Advert_Master_Line" },
    { table: "premium2", headline: "Advert_Child_Headline", line: "Advert_Child_Line" },
    { table: "premium3", headline: "Advert_Cat_Headline", line: "Advert_Cat_Line" }
]

function at(turn) {
    return all[turn % all.length]
}
