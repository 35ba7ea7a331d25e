import Kit

Tile {
    width: parent.cellWidth
    height: parent.cellHeight
}
