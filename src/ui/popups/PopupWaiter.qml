import Kit

// Stays until its owner hides it.
StandardPopup {
    buttonCount: 0
    emblem: Spinner {}
}
