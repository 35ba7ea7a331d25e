StandardPopup {
    id: popup

    emblem: Emblem { art: popup.pictures.length > 0 ? popup.pictures[0] : "" }
}
