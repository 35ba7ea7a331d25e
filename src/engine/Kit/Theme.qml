pragma Singleton
import QtQuick

// The colours, type and measures of every view: a card table in an osteria in the evening.
QtObject {
    readonly property color felt: "#17704A"
    readonly property color feltDark: "#0A3A26"
    readonly property color walnut: "#4A2C18"
    readonly property color walnutLight: "#6B4226"
    readonly property color walnutEdge: "#2B180C"
    readonly property color parchment: "#F6EBD2"
    readonly property color parchmentLight: "#FFF9EA"
    readonly property color parchmentDark: "#E6D4AC"
    readonly property color parchmentEdge: "#C4A971"
    readonly property color ink: "#2A1D12"
    readonly property color inkSoft: "#66503A"
    readonly property color gold: "#F2B632"
    readonly property color goldLight: "#FFD873"
    readonly property color goldLip: "#B97A12"
    readonly property color terracotta: "#C8452D"
    readonly property color terracottaLip: "#8A2A19"
    readonly property color sky: "#3AA7E0"
    readonly property color shade: "#B3120A04"
    /// The ring round the control that the keyboard's focus is on, and round the card that the arrows select.
    readonly property color focusRing: "#2E8FE6"
    readonly property int ringWidth: 4

    readonly property string titleFont: "Vollkorn"
    readonly property string textFont: "Lato"
    readonly property string iconFont: "Material Icons"
    readonly property int small: 14
    readonly property int body: 17
    readonly property int large: 20
    readonly property int title: 26

    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int radius: 14
    /// The least that a control measures each way.
    readonly property int touch: 44
    /// How far the cap that names a control's key reaches out above it, or below it: it sits on the control's edge, so
    /// that the kit's usual spacing (`margin`) keeps it clear of the text and frames around.
    readonly property int keyCapRoom: 14
    readonly property int keyCapHeight: 24
    readonly property int topBarHeight: 64
    readonly property int bannerHeight: 50
    /// What a banner takes of the bottom edge right now; the banner sets it.
    property int bottomInset: 0
    /// Content is no wider than this, even on a tablet.
    readonly property int column: 480

    readonly property int quick: 80
    readonly property int arrive: 200
}
