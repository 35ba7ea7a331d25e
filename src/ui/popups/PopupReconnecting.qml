import Kit

// Waits for the server over an online table, which the player may still leave. The wait may last minutes: its coin
// turns for a while after it shows and whenever the player stirs, and then rests.
StandardPopup {
    emblem: Spinner {
        id: coin
        objectName: "coin"

        spinning: turning.running

        Lively { id: turning; active: coin.visible }
    }
}
