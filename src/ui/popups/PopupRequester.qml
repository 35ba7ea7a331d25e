// Which answer is the harmless one differs from question to question: set `cancelIndex` to let the back key give it.
StandardPopup {
    cancelIndex: -1
    buttonCount: 2
}
