StandardPopup {
    emblem: Emblem { art: "icons/gift"; pictureName: "iconGift"; radiant: true }
    extra: Amount { visible: caption !== "" }
}
