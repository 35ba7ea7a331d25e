// Its button sends an invitation, so it has a cross to leave by, which runs no action.
StandardPopup {
    cancelIndex: 1
    closable: true
    emblem: Emblem { art: "icons/friends"; radiant: true }
}
