StandardPopup {}
